// The outcome of a file operation (parameter file, result file): what went
// wrong, where, and the operating system's error number where there is one.
// The core raises no messages; fehlertext() turns a record into the complete
// text a window or the batch command shows.
#pragma once

#include <string>

namespace quarvel {

enum class Dateifehlerart {
  keiner,
  oeffnen,                // the file cannot be opened for reading (code = errno)
  lesen,                  // reading failed part-way (code = errno)
  zahl_ungueltig,         // a field is no number of its kind (integer/real)
  zu_viele_paare,         // more value pairs than the state has room for
  schichtzahl_ungueltig,  // slices per section outside 1..n_schicht_max
  nicht_endlich,          // a number that is not finite (inf, nan, overflow)
  code_unbekannt,         // a fit type the program does not know (not 0..3)
  wert_unzulaessig,       // a code or flag outside 0..hoechstwert
  keine_datei,            // not a regular file (FIFO, device, socket)
  zu_gross,               // larger than any parameter file can be
  leer,                   // nothing but blanks and line ends
  endet_frueh,            // ends before the filling height; zeile is its last line
  abgeschnitten,          // ends inside the field's line, without a line end: cut off
  wert_fehlt,             // the field's line holds no value for it, but the file goes on
  schreiben,              // the file cannot be created or written (code = errno)
  ziel_keine_datei,       // the target is no regular file (see dateiart); never opened
  ordner_gesperrt,        // no file may be created in the folder (code = errno)
  ziel_ist_eingabe,       // the target is the parameter file in use (another name or link of it); never opened
  zeile_ungueltig,        // a line of the keyed part that is no key = value (or a bad version line)
  schluessel_doppelt,     // a key given twice; hoechstwert is the line of the first
  wort_unbekannt,         // a key's value it does not take; ordner lists those it takes
  schluesselteil_offen,   // the keyed part has no end line: cut off
};

// What a target that is no regular file is instead.
enum class Dateiart { ordner, geraet, fifo, socket };

struct Dateifehler {
  Dateifehlerart art = Dateifehlerart::keiner;
  int code = 0;                          // operating-system error number where there is one (errno), else 0
  std::string datei;                     // path
  int zeile = 0;                         // 1-based line of the file, 0 when not about a line
  std::string feld;                      // field name as a user knows it, e.g. "RHOMIN", "value pair 3 SIGMA"
  Dateiart dateiart = Dateiart::ordner;  // for ziel_keine_datei
  std::string ordner;                    // for ordner_gesperrt: the folder that refused; wort_unbekannt: the values
  long long hoechstwert = 0;             // for wert_unzulaessig: the largest value the field may hold
  bool ok() const { return art == Dateifehlerart::keiner; }
};

// A fault of the file at pfad, with the system's error number where there is one.
inline Dateifehler dateifehler(Dateifehlerart art, const std::string& pfad, int code = 0) {
  Dateifehler f;
  f.art = art;
  f.code = code;
  f.datei = pfad;
  return f;
}

// The number a failed open reports as "Error N": the operating system's error
// number where the system refused (open, read), else the errno that names the
// fault: EFBIG for a file too large to be a parameter file, EINVAL for a file
// that is none or whose content is wrong. 0 for art keiner.
int fehlernummer(const Dateifehler& f);

// The complete message in German (sprache 0) or English (any other), naming the
// file, the line and the field where known; empty for art keiner.
std::string fehlertext(const Dateifehler& f, int sprache);

// The warning for a key of a parameter file's keyed part that the program
// does not know, naming the file, the line and the key.
std::string unbekannter_schluessel_text(const std::string& datei, int zeile, const std::string& schluessel,
                                        int sprache);

}  // namespace quarvel
