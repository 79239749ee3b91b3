#include "kennwerte.h"

#include <cmath>

#include "engine/siloraum.h"
#include "engine/trichter.h"
#include "files/ergebnisdatei.h"

namespace quarvel {

Kennwerte kennwerte_berechnen(const Berechnungszustand& z, Kennwertumfang umfang) {
  const Parameter& p = z.parameter;
  Kennwerte k;

  // The silo as the form reads it, so that its calculated fields and this
  // record are one computation on the same numbers.
  const Siloraum raum = siloraum(p);
  const Kegel kegel = p.kegelja ? kegel_im_silo(raum, p.fuellhoehe, std::tan(p.boeschwinkel)) : Kegel{};
  k.silohoehe = raum.hoehe();
  k.trichterhoehe = raum.h_t;
  k.fuellhoehe = p.fuellhoehe;
  k.fuellhoehe_ohne_kegel = p.fuellhoehe - kegel.h_k;
  k.volumen_silo = silovolumen(raum);
  k.volumen_schuettgut = schuettgutvolumen(raum, k.fuellhoehe_ohne_kegel, p.kegelja ? &kegel : nullptr);

  k.masse = z.ergebnis.masse;
  k.rhob_mittel = k.volumen_schuettgut > 0.0 ? k.masse / k.volumen_schuettgut : 0.0;
  k.sigmav_auslauf = sigmav_auslauf(z);
  const std::int32_t ende = z.schichten.i_ende;
  if (ende >= 0 && ende < feldlaenge)
    k.sigmaw_auslauf = static_cast<double>(z.schichten.sigmaw[static_cast<std::size_t>(ende)]);
  const Wandspannungsspitze spitze = groesste_wandspannung(z);
  k.sigmaw_max = spitze.sigmaw;
  k.z_sigmaw_max = spitze.z;

  k.ergebnis_gueltig = z.ergebnis.ergebnis_gueltig;
  k.rechenfehler = z.ergebnis.rechenfehler;
  k.kernfluss = kernfluss_gemeldet(z);
  k.sigma_zu_gross = z.ergebnis.sigma_zu_gross;

  if (!p.trichterja) return k;
  const bool entleeren = !p.fuellen;
  if (entleeren) k.fliessmodus = z.koeffizienten.massenfluss ? Fliessmodus::massenfluss : Fliessmodus::kernfluss;
  // The chart's two axes: theta against its limit at this PHIX, PHIX against
  // its limit at this theta. The check's own decision, in its degrees.
  const Fliessart fa = fliessart_berechnen(p.querschnitt, p.theta, p.phie, p.phix_trichter);
  k.fliessgrenze_definiert = fa.definiert;
  k.massenfluss_beim_entleeren = fa.massenfluss;
  const double theta_grad = rad_zu_grad(p.theta);
  if (fa.definiert) {
    k.theta_grenz = fa.theta_grenz;
    k.theta_abstand = fa.theta_grenz - theta_grad;
  }
  k.phix_grenz = phix_kippwinkel(p.querschnitt, theta_grad, rad_zu_grad(p.phie));
  if (k.phix_grenz) k.phix_abstand = *k.phix_grenz - rad_zu_grad(p.phix_trichter);

  if (!entleeren) return k;
  k.F = z.koeffizienten.F;
  if (umfang.beide_methoden) {
    const Trichtervergleich v = trichter_vergleichen(p, false);
    k.F_naeherung = v.F_naeherung;
    if (v.feld.existiert) k.F_radialfeld = v.feld.F;
    k.radialfeld_grund = v.feld.grund;
  }
  return k;
}

}  // namespace quarvel
