/*
 * Each function works from its arguments and stores nothing, so the caller must keep the returned
 * entries or mark. Coupling the boxes has to precede working out the enabled controls, which
 * depend on the hopper box. The modified mark passes through the change rule, the caption and the
 * close decision.
 */
#include "checks/formularregeln.h"

#include "text/tkonst.h"

namespace quarvel {

Freigaben freigaben(const Formulareintraege& e) {
  Freigaben f;
  for (const Eingabe& feld : eingabefelder()) {
    // A row with keines would wrap the index far past the array.
    f.felder[static_cast<std::size_t>(feld.feld) - 1] = freigegeben(feld.freigabe, e);
  }
  f.wertepaare = e.dichte == Dichtemodell::angepasst;
  f.vertunten = e.trichterja;
  f.trichtermethode = e.trichterja && e.spannungszustand == zustand_entleeren;
  return f;
}

Formulareintraege teile_koppeln(Formulareintraege e, Siloteil geaendert) {
  if (geaendert == Siloteil::trichter && !e.trichterja) {
    // Ticking the hopper again does not restore this box.
    e.vertunten = false;
    e.schaftja = true;
  }
  if (geaendert == Siloteil::schaft && !e.schaftja) e.trichterja = true;
  return e;
}

std::string formulartitel(int sprache, std::string_view parameterdatei, bool geaendert) {
  if (!geaendert) return std::string(text(tkonst::parameter_titel, sprache));
  if (parameterdatei.empty()) {
    return std::string(text(tkonst::parameter_titel, sprache)) + "    " +
           std::string(text(tkonst::caption_geaendert, sprache));
  }
  std::string t(text(tkonst::parameter_titel_datei, sprache));
  t += parameterdatei;
  t += "]    ";
  t += text(tkonst::caption_geaendert, sprache);
  return t;
}

bool geaendert_nach_aenderung(const Formularsitzung& s, bool geaendert) { return geaendert || !s.unberuehrt; }

Schliessentscheid schliessen_anfragen(const Formularsitzung& s, Schliessweg weg, Meldung meldung, bool geaendert) {
  // Clearing the mark here only gets Cancel past the pending-code test; the last line works out
  // the mark returned.
  if (weg == Schliessweg::abbruch) geaendert = false;
  if (meldung != Meldung::keine && geaendert) return {false, geaendert};
  if (weg == Schliessweg::uebernahme) return {true, geaendert};
  return {true, s.geaendert_beim_zeigen || s.uebernahme_gespeichert};
}

}  // namespace quarvel
