// Numbers as the user reads them: in result tables, labels and printouts.
// Locale-independent (built on std::to_chars); the caller passes the decimal
// separator, so the windows can pass the user's and files pass none at all.
//
// Common to both formats:
// - rounding to the nearest, ties to even, of the exact binary value;
// - "-0" never appears: negative zero and negative values that round to zero
//   are written without a sign;
// - the separator passed in replaces the decimal point, also in the mantissa
//   of scientific notation;
// - scientific notation is mantissa, "E", sign and exponent without padding,
//   the mantissa with at most 8 significant digits and trailing zeros dropped:
//   1.2345679E+10, 1E+10, 1.5E-7;
// - a value that is not finite (a fault upstream; it should never get here)
//   is written as "-" rather than as "nan" or "inf".
#pragma once

#include <string>

namespace quarvel {
// Fixed notation with at most 8 significant digits and `nachkommastellen` decimals
// (rounded to that precision and padded with zeros to the decimals); a value with more
// than 8 digits before the decimal point is written in scientific notation.
// Examples: (123456.789, 3) -> "123456.790", (0.4, 2) -> "0.40", (2.5, 0) -> "2",
// (12345678901.0, 2) -> "1.2345679E+10". A negative count of decimals counts as 0.
std::string zahl_fest(double wert, int nachkommastellen, char dezimaltrenner = '.');
// General format: the shortest of fixed or scientific notation with at most 8 significant digits.
// Fixed notation is used while the value, rounded to 8 significant digits, has at most
// 8 digits before the decimal point and is at least 0.00001 in magnitude (or is zero);
// trailing zeros and a bare decimal point are dropped: 0.4 -> "0.4", 2400 -> "2400",
// 1.5e-7 -> "1.5E-7", 123456789 -> "1.2345679E+8".
std::string zahl_allgemein(double wert, char dezimaltrenner = '.');
// A derived value to `stellen` significant digits (1 to 8; others are held
// there), written as zahl_allgemein writes it, trailing zeros dropped:
// (10.3301270, 5) -> "10.33", (123456.7, 5) -> "123460", (0.4, 5) -> "0.4",
// (1.23456e-7, 5) -> "1.2346E-7".
std::string zahl_stellen(double wert, int stellen, char dezimaltrenner = '.');
// For files other programs read (CSV, JSON): the shortest text that reads
// back to exactly `wert`, as std::to_chars writes it ("2400.4", "0.025",
// "1e-07"), but in exponent form from 1e15 in magnitude, where the plain
// form would run to as many as 309 digits ("1.7976931348623157e+308");
// empty when the value is not finite. Only an invalid run reaches such
// values.
std::string kurzzahl(double wert);
// The mass of the contents [kg] as the contents field shows it: two decimals
// below 1000 kg, none above.
inline std::string masse_text(double masse, char dezimaltrenner = '.') {
  return zahl_fest(masse, masse < 1000.0 ? 2 : 0, dezimaltrenner);
}
}  // namespace quarvel
