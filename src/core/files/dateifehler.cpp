/*
 * Turns a Dateifehler record into the one-line message a user reads, and into a single error
 * number. The message is built in steps: the kind of fault becomes a phrase, the system's wording
 * is added if there is an errno, and a template chosen by whether line and field are known puts
 * path and place around it. Wording comes from the text catalogue in the requested language, while
 * the system's part does not follow that choice. The functions keep no state and only read the
 * record, so they can be called in any order.
 */
#include "dateifehler.h"

#include <cerrno>
#include <string_view>
#include <system_error>

#include "checks/eingaben.h"
#include "engine/zustand.h"
#include "text/tkonst.h"
#include "text/vorlage.h"

namespace quarvel {
namespace {

// Dateifehler::feld carries the English name of a parameter file's field (it
// is also what the batch command prints); the message shows it in its
// language. A name the catalogue does not know is shown as it is.
std::string feld_in_sprache(const std::string& feld, int sprache) {
  for (const Eingabe& e : eingaben()) {
    // Only an exact match counts. An entry without a catalogue text is skipped, so its field falls
    // through to the end and keeps its English name.
    if (e.dateiname_text != nullptr && feld == e.dateiname) return std::string(text(*e.dateiname_text, sprache));
  }
  constexpr std::string_view paar = "value pair ";
  // paar ends in a blank, so "value pair 3 SIGMA" leaves "3 SIGMA" to be put into the translated
  // phrase.
  if (feld.starts_with(paar)) return einsetzen(text(tkonst::dateifeld_wertepaar, sprache), {feld.substr(paar.size())});
  return feld;
}

// What went wrong, without the place.
std::string art_text(const Dateifehler& f, int sprache) {
  const auto t = [sprache](const Text& eintrag) { return std::string(text(eintrag, sprache)); };
  switch (f.art) {
    case Dateifehlerart::keiner: return {};
    case Dateifehlerart::oeffnen: return t(tkonst::dateifehler_oeffnen);
    case Dateifehlerart::lesen: return t(tkonst::dateifehler_lesen);
    case Dateifehlerart::zahl_ungueltig: return t(tkonst::dateifehler_zahl_ungueltig);
    case Dateifehlerart::zu_viele_paare:
      // Printed from the constant, so the message follows when the limit changes.
      return einsetzen(t(tkonst::dateifehler_zu_viele_paare), {std::to_string(max_wertepaare)});
    case Dateifehlerart::schichtzahl_ungueltig:
      return einsetzen(t(tkonst::dateifehler_schichtzahl), {std::to_string(n_schicht_max)});
    case Dateifehlerart::nicht_endlich: return t(tkonst::dateifehler_nicht_endlich);  // underflow reads as 0
    case Dateifehlerart::code_unbekannt: return std::string(text(tkonst::dateifehler_anpassart, sprache));
    case Dateifehlerart::wert_unzulaessig:
      return einsetzen(t(tkonst::dateifehler_wert_unzulaessig), {std::to_string(f.hoechstwert)});
    case Dateifehlerart::keine_datei: return std::string(text(tkonst::dateifehler_keine_datei, sprache));
    case Dateifehlerart::zu_gross: return std::string(text(tkonst::dateifehler_zu_gross, sprache));
    case Dateifehlerart::leer: return std::string(text(tkonst::dateifehler_leer, sprache));
    case Dateifehlerart::endet_frueh: return std::string(text(tkonst::dateifehler_endet_frueh, sprache));
    case Dateifehlerart::abgeschnitten: return t(tkonst::dateifehler_abgeschnitten);
    case Dateifehlerart::wert_fehlt: return std::string(text(tkonst::dateifehler_wert_fehlt, sprache));
    case Dateifehlerart::schreiben: return t(tkonst::dateifehler_schreiben);
    case Dateifehlerart::ziel_keine_datei: {
      // This t is a catalogue entry and hides the lambda t above, which is why text() is called
      // directly here. Whatever is not a folder, FIFO or socket is described as a device.
      const Text& t = f.dateiart == Dateiart::ordner   ? tkonst::dateiart_ordner
                      : f.dateiart == Dateiart::fifo   ? tkonst::dateiart_fifo
                      : f.dateiart == Dateiart::socket ? tkonst::dateiart_socket
                                                       : tkonst::dateiart_geraet;
      return std::string(text(t, sprache)) + std::string(text(tkonst::meldung_keine_datei, sprache));
    }
    case Dateifehlerart::ordner_gesperrt:
      return std::string(text(tkonst::meldung_ordner_gesperrt, sprache)) + " \"" + f.ordner + "\"";
    case Dateifehlerart::ziel_ist_eingabe: return std::string(text(tkonst::dateifehler_ziel_ist_eingabe, sprache));
    case Dateifehlerart::zeile_ungueltig: return t(tkonst::dateifehler_zeile_ungueltig);
    case Dateifehlerart::schluessel_doppelt:
      return einsetzen(t(tkonst::dateifehler_schluessel_doppelt), {std::to_string(f.hoechstwert)});
    case Dateifehlerart::wort_unbekannt: return einsetzen(t(tkonst::dateifehler_wort_unbekannt), {f.ordner});
    case Dateifehlerart::schluesselteil_offen: return t(tkonst::dateifehler_schluesselteil_offen);
  }
  // Each enumerator returns inside the switch, so only a value outside the enum gets here. Without
  // a default label, a compiler can warn when a new enumerator has no case.
  return {};
}

// The path as it can be shown on one line: a control character in a name
// would break the message or play tricks on a terminal.
std::string sichtbar(std::string_view pfad) {
  std::string s;
  for (const char c : pfad) {
    // char may be signed: a UTF-8 byte such as 0xC3 would then be negative, pass the test below
    // 0x20 and be escaped. As unsigned it is copied unchanged, so umlauts stay readable.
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
      // High half first, then low: ESC (0x1B) gives the digits 1 and B, shown as \x1B.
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
  // Needed although art_text is empty for keiner: the templates below would still wrap the path in
  // a message.
  if (f.ok()) return {};
  std::string was = art_text(f, sprache);
  // The codes are errno values, hence generic_category; on Windows system_category would read them
  // as Windows error codes.
  if (f.code != 0) {
    // The system's own wording, with the number for anyone who has to look it up.
    was += " (" + std::generic_category().message(f.code) + ", errno " + std::to_string(f.code) + ")";
  }
  const std::string datei = sichtbar(f.datei), zeile = std::to_string(f.zeile);
  if (f.feld.empty()) {
    if (f.zeile > 0) return einsetzen(text(tkonst::dateifehler_in_zeile, sprache), {datei, zeile, was});
    return einsetzen(text(tkonst::dateifehler_in_datei, sprache), {datei, was});
  }
  const std::string feld = feld_in_sprache(f.feld, sprache);
  if (f.zeile > 0) return einsetzen(text(tkonst::dateifehler_in_feld, sprache), {datei, zeile, feld, was});
  return einsetzen(text(tkonst::dateifehler_in_datei_feld, sprache), {datei, feld, was});
}

std::string unbekannter_schluessel_text(const std::string& datei, int zeile, const std::string& schluessel,
                                        int sprache) {
  // The key is text out of the file, so it is made visible like the path.
  return einsetzen(text(tkonst::warnung_unbekannter_schluessel, sprache),
                   {sichtbar(datei), std::to_string(zeile), sichtbar(schluessel)});
}

int fehlernummer(const Dateifehler& f) {
  if (f.ok()) return 0;
  // The system's number goes first: a folder refused with EISDIR reports that, not EINVAL. As both
  // fallbacks are nonzero, a result of 0 always means no fault.
  if (f.code != 0) return f.code;
  return f.art == Dateifehlerart::zu_gross ? EFBIG : EINVAL;
}

}  // namespace quarvel
