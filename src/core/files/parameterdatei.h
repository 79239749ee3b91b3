// The parameter file (*.par): one complete parameter set, one value per line
// in a fixed order, CR LF line ends, reals in a fixed 23-character form.
//
// Reading is all or nothing: the file is parsed into a temporary set and only
// a file that was read to the end without error changes the state. Then the
// whole working geometry is derived from the new values and the message code
// of the parameter check is reset. Each field stands on its own line, with
// blanks or tabs before it and anything after it; the two values of a pair
// share a line. Only the end-wall angle, the last field, may be missing
// (older files end after the filling height): it reads as 0 and
// Parameter::phix_stirnwand_fehlt is set. A file that ends before is refused
// naming its last line; a field's line without a value while the file goes
// on (an empty line) is an error naming that line and the field, since
// skipping it would shift every later field by one. A field that is present
// but no number of its kind is an error naming the line and the field.
// Blank lines before the first field and after the last are ignored.
//
// After the filler lines comes the keyed part, which a reader of the
// positional lines never reaches (it stops after the end-wall angle):
//
//   [Quarvel 1]
//   hopper_method = radial
//   [end]
//
// one `key = value` a line in UTF-8 (blanks around both allowed, blank lines
// ignored) between a version line and an end line. Everything between the
// end-wall angle and the version line is filler and not read. A key the
// program does not know is kept (Parameterzusatz) and written back on
// saving; a line that is no key = value, a key given twice, a value the key
// does not take, a last line without its line end and a part without its
// end line are file errors naming the line. A file without the part (every
// file written before it existed) reads every key as the default set's
// value.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dateifehler.h"
#include "engine/zustand.h"

namespace quarvel {

// A real file has about 100 lines; anything larger is not a parameter file
// and is refused (art zu_gross) before it is read whole.
inline constexpr std::size_t parameterdatei_hoechstgroesse = std::size_t{1} << 20;

// A key of the keyed part that this version does not know: kept as read and
// written back on saving, so that a file from a newer version loses nothing.
struct Fremdschluessel {
  std::string schluessel, wert;
  int zeile = 0;  // where it was read
  bool operator==(const Fremdschluessel&) const = default;
};

// What a parameter file holds beyond the parameter set. It belongs to the
// file, not to the calculation: the caller keeps it beside the file name.
struct Parameterzusatz {
  int version = 0;  // of the keyed part; 0 without one
  std::vector<Fremdschluessel> unbekannt;
  bool operator==(const Parameterzusatz&) const = default;
};

// Reads the file at pfad into z. An unopenable file gives art oeffnen with
// errno in code; a FIFO or device art keine_datei, without opening it.
// Nothing in z changes unless the result is ok().
// What the file holds beyond the set goes into *zusatz, if given.
Dateifehler parameter_lesen(Berechnungszustand& z, const std::string& pfad, Parameterzusatz* zusatz = nullptr);
// The same from text in memory; dateiname only names the source in errors.
Dateifehler parameter_aus_text(Berechnungszustand& z, std::string_view inhalt, const std::string& dateiname,
                               Parameterzusatz* zusatz = nullptr);

// Writes the parameter set of z to pfad through a temporary file, so that a
// failed save leaves an existing file untouched. A real field that is not
// finite is refused (art nicht_endlich) before anything is written, since
// the file could not be read back. The keys a read file held and this
// version does not know are written back from *zusatz.
Dateifehler parameter_schreiben(const Berechnungszustand& z, const std::string& pfad,
                                const Parameterzusatz* zusatz = nullptr);
// The file's text for z, byte for byte.
std::string parameter_als_text(const Berechnungszustand& z, const Parameterzusatz* zusatz = nullptr);

// One real in the file's 23-character form: sign position (blank or "-"),
// d.dddddddddddddd, "E", exponent sign, four exponent digits; 15 significant
// digits, rounded. Independent of the process locale.
std::string real23(long double x);

}  // namespace quarvel
