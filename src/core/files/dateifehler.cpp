#include "dateifehler.h"

#include <cerrno>
#include <string_view>
#include <system_error>

#include "engine/zustand.h"
#include "text/tkonst.h"

namespace quarvel {
namespace {

// Field names of the parameter file. Dateifehler::feld carries the English
// name (it is also what the batch command prints); the German message looks
// the name up here. A name not in the table is shown as it is.
constexpr Textpaar feldnamen[] = {
    {"Schichten je Abschnitt", "slices per section"},
    {"konstante Dichte", "constant density"},
    {"Dichtefunktion", "density function"},
    {"Anpassungsart", "fit type"},
    {"Anzahl der Wertepaare", "number of value pairs"},
    {"angepasstes RHOMIN", "fitted RHOMIN"},
    {"angepasstes RHOMAX", "fitted RHOMAX"},
    {"angepasstes SIGMA0", "fitted SIGMA0"},
    {"PHIX Schaft", "PHIX vertical section"},
    {"PHIX Trichter", "PHIX hopper"},
    {"PHIX unterer Schaft", "PHIX section below hopper"},
    {"Wahl von K", "choice of K"},
    {"Spannungszustand", "stress state"},
    {"Querschnitt", "cross-section"},
    {"Durchmesser/Breite", "diameter/width"},
    {"Länge", "length"},
    {"Trichter", "hopper"},
    {"Trichterneigung", "hopper angle"},
    {"Auslauf", "outlet"},
    {"Schaft", "vertical section"},
    {"Schafthöhe", "height of vertical section"},
    {"unterer Schaft", "section below hopper"},
    {"Höhe unterer Schaft", "height of section below hopper"},
    {"Schüttkegel", "heap"},
    {"Böschungswinkel", "angle of repose"},
    {"Auflast", "surcharge"},
    {"Füllhöhe", "filling height"},
    {"PHIX Stirnwände", "PHIX end walls"},
};

constexpr std::string_view paar_en = "value pair ";
constexpr std::string_view paar_de = "Wertepaar ";

std::string feld_in_sprache(const std::string& feld, int sprache) {
  if (sprache != 0) return feld;
  for (const Textpaar& t : feldnamen) {
    if (feld == t.en) return std::string(t.de);
  }
  if (feld.starts_with(paar_en)) return std::string(paar_de) + feld.substr(paar_en.size());
  return feld;
}

// What went wrong, without the place.
std::string art_text(const Dateifehler& f, int sprache) {
  const bool de = sprache == 0;
  switch (f.art) {
    case Dateifehlerart::keiner: return {};
    case Dateifehlerart::oeffnen: return de ? "kann nicht geöffnet werden" : "cannot be opened";
    case Dateifehlerart::lesen: return de ? "kann nicht gelesen werden" : "cannot be read";
    case Dateifehlerart::zahl_ungueltig: return de ? "keine gültige Zahl" : "not a valid number";
    case Dateifehlerart::zu_viele_paare:
      return de ? "mehr als " + std::to_string(max_wertepaare) + " Wertepaare"
                : "more than " + std::to_string(max_wertepaare) + " value pairs";
    case Dateifehlerart::schichtzahl_ungueltig:
      return de ? "Schichtzahl nicht im Bereich 1 bis " + std::to_string(n_schicht_max)
                : "number of slices not within 1 to " + std::to_string(n_schicht_max);
    case Dateifehlerart::nicht_endlich:
      return de ? "Zahl zu groß oder nicht endlich" : "number too large or not finite";  // underflow reads as 0
    case Dateifehlerart::code_unbekannt: return std::string(text(tkonst::dateifehler_anpassart, sprache));
    case Dateifehlerart::keine_datei: return std::string(text(tkonst::dateifehler_keine_datei, sprache));
    case Dateifehlerart::zu_gross: return std::string(text(tkonst::dateifehler_zu_gross, sprache));
    case Dateifehlerart::leer: return std::string(text(tkonst::dateifehler_leer, sprache));
    case Dateifehlerart::endet_frueh: return std::string(text(tkonst::dateifehler_endet_frueh, sprache));
    case Dateifehlerart::wert_fehlt: return std::string(text(tkonst::dateifehler_wert_fehlt, sprache));
    case Dateifehlerart::schreiben: return de ? "kann nicht geschrieben werden" : "cannot be written";
    case Dateifehlerart::ziel_keine_datei: {
      const Textpaar& t = f.dateiart == Dateiart::ordner   ? tkonst::dateiart_ordner
                          : f.dateiart == Dateiart::fifo   ? tkonst::dateiart_fifo
                          : f.dateiart == Dateiart::socket ? tkonst::dateiart_socket
                                                           : tkonst::dateiart_geraet;
      return std::string(text(t, sprache)) + std::string(text(tkonst::meldung_keine_datei, sprache));
    }
    case Dateifehlerart::ordner_gesperrt:
      return std::string(text(tkonst::meldung_ordner_gesperrt, sprache)) + " \"" + f.ordner + "\"";
    case Dateifehlerart::ziel_ist_eingabe: return std::string(text(tkonst::dateifehler_ziel_ist_eingabe, sprache));
  }
  return {};
}

// The path as it can be shown on one line: a control character in a name
// would break the message or play tricks on a terminal.
std::string sichtbar(std::string_view pfad) {
  std::string s;
  for (const char c : pfad) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\n') {
      s += "\\n";
    } else if (c == '\r') {
      s += "\\r";
    } else if (c == '\t') {
      s += "\\t";
    } else if (b < 0x20 || b == 0x7f) {
      constexpr char hex[] = "0123456789ABCDEF";
      s += "\\x";
      s += hex[b >> 4];
      s += hex[b & 0xf];
    } else {
      s += c;
    }
  }
  return s;
}

}  // namespace

std::string fehlertext(const Dateifehler& f, int sprache) {
  if (f.ok()) return {};
  const bool de = sprache == 0;
  std::string s = (de ? "Datei \"" : "File \"") + sichtbar(f.datei) + "\"";
  if (f.zeile > 0) s += (de ? ", Zeile " : ", line ") + std::to_string(f.zeile);
  if (!f.feld.empty()) s += (de ? ", Feld " : ", field ") + feld_in_sprache(f.feld, sprache);
  s += ": " + art_text(f, sprache);
  if (f.code != 0) {
    // The system's own wording, with the number for anyone who has to look it up.
    s += " (" + std::generic_category().message(f.code) + ", errno " + std::to_string(f.code) + ")";
  }
  s += ".";
  return s;
}

int fehlernummer(const Dateifehler& f) {
  if (f.ok()) return 0;
  if (f.code != 0) return f.code;
  return f.art == Dateifehlerart::zu_gross ? EFBIG : EINVAL;
}

}  // namespace quarvel
