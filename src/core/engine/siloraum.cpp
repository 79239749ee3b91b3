/*
 * Reduces the parameters to one set of section heights and widths, from which the heap and the
 * volumes are computed. Volumes add up from the outlet: lower section, hopper frustum, upper
 * section. The solid's volume follows the same order and stops in the section that holds its
 * surface.
 */
#include "siloraum.h"

#include <numbers>

namespace quarvel {

Siloraum siloraum(const Parameter& p) {
  Geometrie g;
  querschnitt_ableiten(p, g);
  Siloraum s;
  s.kreis = ist_kreis(p.querschnitt);
  s.trichter = p.trichterja;
  s.d = p.durchmesser;
  s.l = p.laenge;
  s.a = p.auslauf;
  s.t = g.tan_theta;
  s.h_u = p.vertunten && p.h_unten > 0.0 ? p.h_unten : 0.0;
  s.h_t = g.h_trichter;
  s.h_s = p.schaftja ? p.h_schaft : 0.0;
  return s;
}

Kegel kegel_im_silo(const Siloraum& s, double f, double tan_phir) {
  return kegel_berechnen(s.kreis, s.trichter, s.d, s.l, s.a, s.t, s.h_u, s.top(), f, tan_phir);
}

double trichtervolumen(bool kreis, double l, double a, double w, double h) {
  // For w = a the round form becomes h * pi * a * a / 4, a cylinder; the wedge takes the mean
  // width times l.
  return kreis ? h * std::numbers::pi * (w * w + w * a + a * a) / 12.0 : l * h * (a + w) / 2.0;
}

double silovolumen(const Siloraum& s) {
  return s.h_u * querschnittsflaeche(s.kreis, s.a, s.l) + s.h_s * querschnittsflaeche(s.kreis, s.d, s.l) +
         trichtervolumen(s.kreis, s.l, s.a, s.d, s.h_t);
}

double schuettgutvolumen(const Siloraum& s, double z0, const Kegel* kegel) {
  const double flaeche_u = querschnittsflaeche(s.kreis, s.a, s.l);
  const double v_kegel = kegel != nullptr ? kegel->v_k : 0.0;
  if (z0 <= s.h_u) return z0 * flaeche_u + v_kegel;
  double v = s.h_u * flaeche_u + v_kegel;
  // A surface exactly at the hopper top takes the other branch, where the upper section adds 0.
  if (z0 < s.top()) {
    // The surface lies in the hopper: its width there is the heap's foot or
    // the hopper width at z0.
    const double breite = kegel != nullptr ? kegel->b : 2.0 * s.t * (z0 - s.h_u) + s.a;
    v += trichtervolumen(s.kreis, s.l, s.a, breite, z0 - s.h_u);
  } else {
    v += trichtervolumen(s.kreis, s.l, s.a, s.d, s.h_t) + (z0 - s.top()) * querschnittsflaeche(s.kreis, s.d, s.l);
  }
  return v;
}

}  // namespace quarvel
