/*
 * Maps calculation states and fault codes to catalogue texts. Most functions return the wording in
 * the requested language, while ungueltig_meldung and ergebnis_warnungen hand out catalogue
 * entries, leaving the language to the caller. One fault can therefore have two wordings: a
 * detailed reason from rechenfehler_text and a short message from ungueltig_meldung.
 */
#include "rechenfehlertext.h"

#include "tkonst.h"
#include "vorlage.h"

namespace quarvel {

// Any value other than radialfeld is named as the approximation.
std::string_view trichtermethode_text(Trichtermethode m, int sprache) {
  return text(m == Trichtermethode::radialfeld ? tkonst::methode_radialfeld : tkonst::methode_naeherung, sprache);
}

std::string zustandstext(const Berechnungszustand& z, int sprache) {
  const Parameter& p = z.parameter;
  const std::string_view zustand =
      text(p.fuellen ? tkonst::status_fuellzustand : tkonst::status_entleerungszustand, sprache);
  // Where the method has no effect, the state stands alone, for example "Filling". Otherwise both
  // names go into the template, as in "Discharging, hopper: approximation".
  if (!trichtermethode_wirkt(p)) return std::string(zustand);
  return einsetzen(text(tkonst::zustand_mit_methode, sprache),
                   {zustand, trichtermethode_text(z.parameter.trichtermethode, sprache)});
}

std::string_view rechenfehler_text(Rechenfehler f, int sprache) {
  switch (f) {
    case Rechenfehler::keiner: return {};
    case Rechenfehler::schichtzahl_ungueltig: return text(tkonst::rechenfehler_schichtzahl, sprache);
    // Shares its wording with check code 21 of the parameter form.
    case Rechenfehler::wertepaare_fehlen: return text(tkonst::meldung_21, sprache);
    case Rechenfehler::querschnitt_null: return text(tkonst::rechenfehler_querschnitt_null, sprache);
    case Rechenfehler::trichter_entartet: return text(tkonst::rechenfehler_trichter_entartet, sprache);
    case Rechenfehler::fliessart_undefiniert: return text(tkonst::rechenfehler_fliessart_undefiniert, sprache);
    case Rechenfehler::nicht_endlich: return text(tkonst::rechenfehler_nicht_endlich, sprache);
    case Rechenfehler::schicht_instabil: return text(tkonst::meldung_schichten_instabil, sprache);
    case Rechenfehler::negativ: return text(tkonst::meldung_negativ, sprache);
    case Rechenfehler::dichte_unmoeglich: return text(tkonst::meldung_dichte_unmoeglich, sprache);
    case Rechenfehler::radialfeld_fehlt: return text(tkonst::rechenfehler_radialfeld_fehlt, sprache);
    case Rechenfehler::dichte_zu_gering: return text(tkonst::meldung_dichte_zu_gering, sprache);
  }
  // Reached only by a value outside the cases above, which then reads as no fault. A new
  // enumerator needs its own case here.
  return {};
}

std::string_view radialfeld_grund_text(Radialfeldgrund g, int sprache) {
  switch (g) {
    case Radialfeldgrund::keiner: return {};
    case Radialfeldgrund::eingabe_ungueltig: return text(tkonst::radialfeld_eingabe_ungueltig, sprache);
    case Radialfeldgrund::phix_zu_gross: return text(tkonst::radialfeld_phix_zu_gross, sprache);
    // Same sentence as for Rechenfehler::radialfeld_fehlt, so both routes explain a missing field
    // alike.
    case Radialfeldgrund::existiert_nicht: return text(tkonst::rechenfehler_radialfeld_fehlt, sprache);
  }
  return {};
}

const Text& ungueltig_meldung(Rechenfehler f) {
  switch (f) {
    case Rechenfehler::schicht_instabil: return tkonst::meldung_schichten_instabil;
    case Rechenfehler::negativ: return tkonst::meldung_negativ;
    case Rechenfehler::dichte_unmoeglich: return tkonst::meldung_dichte_unmoeglich;
    case Rechenfehler::dichte_zu_gering: return tkonst::meldung_dichte_zu_gering;
    case Rechenfehler::radialfeld_fehlt: return tkonst::meldung_radialfeld_fehlt;
    // Takes the remaining faults, such as querschnitt_null, whose details come from
    // rechenfehler_text. It also takes keiner, so call this only for a result known to be invalid.
    default: return tkonst::meldung_ungueltig;
  }
}

// The pointers refer to catalogue constants with static lifetime, so the caller owns nothing. An
// empty list means no warning.
std::vector<const Text*> ergebnis_warnungen(const Berechnungszustand& z) {
  std::vector<const Text*> w;
  if (z.ergebnis.sigma_zu_gross) w.push_back(&tkonst::meldung_messbereich);
  const Parameter& p = z.parameter;
  // The missing angle alone is not enough: a circular silo or one without a hopper gives no
  // warning, even with the flag set.
  if (p.phix_stirnwand_fehlt && !ist_kreis(p.querschnitt) && p.trichterja)
    w.push_back(&tkonst::meldung_stirnwand_fehlt);
  return w;
}

}  // namespace quarvel
