#include "checks/formularregeln.h"

#include "text/tkonst.h"

namespace quarvel {

Freigaben freigaben(const Formulareintraege& e) {
  Freigaben f;
  f.rhomin = e.dichte != Dichtemodell::angepasst;
  f.rhomax = f.sigma0 = e.dichte == Dichtemodell::funktion;
  f.wertepaare = e.dichte == Dichtemodell::angepasst;
  f.k_wert = e.k_wahl == k_wert;
  f.boeschwinkel = e.oberflaeche == oberflaeche_kegel;
  f.auflast = e.oberflaeche == oberflaeche_auflast;
  f.laenge = f.phix_stirnwand = e.querschnitt != querschnitt_kreis;
  f.h_schaft = f.phix_schaft = e.schaftja;
  f.vertunten = f.theta = f.auslauf = f.phix_trichter = e.trichterja;
  f.h_unten = f.phix_unten = e.vertunten;
  return f;
}

Formulareintraege teile_koppeln(Formulareintraege e, Siloteil geaendert) {
  if (geaendert == Siloteil::trichter && !e.trichterja) {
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
  if (weg == Schliessweg::abbruch) geaendert = false;
  if (meldung != Meldung::keine && geaendert) return {false, geaendert};
  if (weg == Schliessweg::uebernahme) return {true, geaendert};
  return {true, s.geaendert_beim_zeigen || s.uebernahme_gespeichert};
}

}  // namespace quarvel
