#include "rechenfehlertext.h"

#include "tkonst.h"

namespace quarvel {

std::string_view rechenfehler_text(Rechenfehler f, int sprache) {
  const auto t = [&](std::string_view de, std::string_view en) { return sprache == 0 ? de : en; };
  switch (f) {
    case Rechenfehler::keiner: return {};
    case Rechenfehler::schichtzahl_ungueltig:
      return t("Ungültige Schichtzahl: nichts berechnet.", "Invalid number of slices: nothing computed.");
    case Rechenfehler::wertepaare_fehlen: return text(tkonst::meldung_21, sprache);
    case Rechenfehler::querschnitt_null:
      return t("Querschnitt null in einem gefüllten Abschnitt.", "Zero cross-section in a filled section.");
    case Rechenfehler::trichter_entartet:
      return t("Trichterkoeffizienten nicht bestimmt.", "Hopper coefficients undefined.");
    case Rechenfehler::fliessart_undefiniert:
      return t("Massenflussgrenze des Kegeltrichters nicht bestimmt (PHIE zu klein).",
               "Mass-flow limit of the conical hopper undefined (PHIE too small).");
    case Rechenfehler::nicht_endlich:
      return t("Eine Spannung oder Masse ist nicht endlich.", "A stress or mass is not finite.");
    case Rechenfehler::schicht_instabil: return text(tkonst::meldung_schichten_instabil, sprache);
    case Rechenfehler::negativ: return text(tkonst::meldung_negativ, sprache);
    case Rechenfehler::dichte_unmoeglich: return text(tkonst::meldung_dichte_unmoeglich, sprache);
  }
  return {};
}

const Text& ungueltig_meldung(Rechenfehler f) {
  switch (f) {
    case Rechenfehler::schicht_instabil: return tkonst::meldung_schichten_instabil;
    case Rechenfehler::negativ: return tkonst::meldung_negativ;
    case Rechenfehler::dichte_unmoeglich: return tkonst::meldung_dichte_unmoeglich;
    default: return tkonst::meldung_ungueltig;
  }
}

std::vector<const Text*> ergebnis_warnungen(const Berechnungszustand& z) {
  std::vector<const Text*> w;
  if (z.ergebnis.sigma_zu_gross) w.push_back(&tkonst::meldung_messbereich);
  const Parameter& p = z.parameter;
  if (p.phix_stirnwand_fehlt && !ist_kreis(p.querschnitt) && p.trichterja)
    w.push_back(&tkonst::meldung_stirnwand_fehlt);
  return w;
}

}  // namespace quarvel
