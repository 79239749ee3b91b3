#include "zahlenformat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace quarvel {
namespace {

constexpr int stellen = 8;  // significant digits of both formats

// A finite value rounded once to 8 significant digits: sign, the digits
// d0 d1 ... d7 (d0 != 0 unless the value is zero) and the decimal exponent of d0.
struct Gerundet {
  bool negativ = false;
  std::string ziffern;
  int exponent = 0;
};

Gerundet runden(double wert) {
  // "-d.ddddddde-ddd" fits comfortably in 32 characters.
  std::array<char, 32> puffer{};
  const auto [ende, fehler] =
      std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::scientific, stellen - 1);
  (void)fehler;  // cannot fail: the buffer holds the longest form
  std::string_view s(puffer.data(), static_cast<std::size_t>(ende - puffer.data()));

  Gerundet g;
  if (s.front() == '-') {
    g.negativ = true;
    s.remove_prefix(1);
  }
  const std::size_t e = s.find('e');
  for (const char c : s.substr(0, e))
    if (c != '.') g.ziffern += c;
  std::string_view exp = s.substr(e + 1);
  if (exp.front() == '+') exp.remove_prefix(1);  // from_chars takes '-' but not '+'
  std::from_chars(exp.data(), exp.data() + exp.size(), g.exponent);
  if (g.ziffern.find_first_not_of('0') == std::string::npos) g.negativ = false;  // zero has no sign
  return g;
}

// Drops trailing zeros; a string of zeros only becomes empty.
void trailing_zeros_weg(std::string& ziffern) {
  const std::size_t letzte = ziffern.find_last_not_of('0');
  ziffern.erase(letzte == std::string::npos ? 0 : letzte + 1);
}

// Only for values other than zero, so the leading digit is not zero.
std::string wissenschaftlich(Gerundet g, char trenner) {
  trailing_zeros_weg(g.ziffern);
  std::string r = g.negativ ? "-" : "";
  r += g.ziffern.front();
  if (g.ziffern.size() > 1) {
    r += trenner;
    r.append(g.ziffern, 1);
  }
  r += g.exponent < 0 ? "E-" : "E+";
  r += std::to_string(std::abs(g.exponent));
  return r;
}

// Fixed notation straight from the 8 digits, trailing zeros dropped.
std::string allgemein_fest(Gerundet g, char trenner) {
  std::string r = g.negativ ? "-" : "";
  if (g.exponent >= 0) {
    // The integer part has exponent+1 <= 8 digits, all of them among the 8.
    const auto ganz = static_cast<std::size_t>(g.exponent + 1);
    r.append(g.ziffern, 0, ganz);
    std::string rest = g.ziffern.substr(ganz);
    trailing_zeros_weg(rest);
    if (!rest.empty()) {
      r += trenner;
      r += rest;
    }
  } else {  // 0.00001 <= |value| < 1: leading zeros, then the digits
    std::string ziffern = g.ziffern;
    trailing_zeros_weg(ziffern);
    r += '0';
    r += trenner;
    r.append(static_cast<std::size_t>(-g.exponent - 1), '0');
    r += ziffern;
  }
  return r;
}

}  // namespace

std::string kurzzahl(double wert) {
  if (!std::isfinite(wert)) return {};
  std::array<char, 32> puffer{};  // the shortest form of any double fits
  const auto [ende, fehler] = std::fabs(wert) < 1e15 ? std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert)
                                                     : std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert,
                                                                     std::chars_format::scientific);
  (void)fehler;
  return std::string(puffer.data(), ende);
}

std::string zahl_stellen(double wert, int stellen, char dezimaltrenner) {
  if (!std::isfinite(wert)) return "-";
  // Rounded through its decimal text, so that 10.33 comes back as the double
  // nearest 10.33 and zahl_allgemein writes no stray digits.
  std::array<char, 40> puffer{};
  const int nach = std::clamp(stellen, 1, 8) - 1;
  const auto geschrieben =
      std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::scientific, nach);
  double gerundet = wert;
  std::from_chars(puffer.data(), geschrieben.ptr, gerundet, std::chars_format::scientific);
  return zahl_allgemein(gerundet, dezimaltrenner);
}

std::string zahl_allgemein(double wert, char dezimaltrenner) {
  if (!std::isfinite(wert)) return "-";
  const Gerundet g = runden(wert);
  // Zero comes back with exponent 0 and takes the fixed branch.
  if (g.exponent >= stellen || g.exponent < -5) return wissenschaftlich(g, dezimaltrenner);
  return allgemein_fest(g, dezimaltrenner);
}

std::string zahl_fest(double wert, int nachkommastellen, char dezimaltrenner) {
  if (!std::isfinite(wert)) return "-";
  const Gerundet g = runden(wert);
  if (g.exponent >= stellen) return wissenschaftlich(g, dezimaltrenner);

  // The decimals that still carry one of the 8 significant digits. Rounding the
  // value once, directly to them, avoids the double rounding a detour over the
  // 8 digits would cause. With exponent <= 7 the carry of that rounding cannot
  // reach a ninth integer digit: at exponent 7 no decimals are kept, which is
  // the 8-digit rounding itself, and below that one more digit still fits.
  const int verlangt = std::max(nachkommastellen, 0);
  const int genutzt = std::min(verlangt, stellen - 1 - g.exponent);
  // Longest text: sign, 9 integer digits, point and at most 7 + 324 decimals.
  std::array<char, 352> puffer{};
  const auto [ende, fehler] =
      std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed, genutzt);
  (void)fehler;  // cannot fail: the buffer holds the longest form
  std::string r(puffer.data(), ende);

  if (r.front() == '-' && r.find_first_not_of("-0.") == std::string::npos) r.erase(0, 1);
  if (verlangt > 0) {
    if (genutzt == 0) r += '.';
    r.append(static_cast<std::size_t>(verlangt - genutzt), '0');
    std::replace(r.begin(), r.end(), '.', dezimaltrenner);
  }
  return r;
}

}  // namespace quarvel
