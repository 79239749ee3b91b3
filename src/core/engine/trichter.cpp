#include "trichter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "radialfeld.h"

namespace quarvel {

namespace {

constexpr double pi = std::numbers::pi;

double quadrat(double x) { return x * x; }

// Friction of the two vertical end walls of a wedge hopper, spread over its
// length; conical hoppers have none. A wedge of length 0 has no cross-section.
void stirnwand_setzen(const Parameter& p, Trichterkoeffizienten& koeff, Ergebnis& erg) {
  koeff.stirnwand_k = 0.0;
  if (ist_kreis(p.querschnitt)) return;
  if (p.laenge == 0.0) {
    als_ungueltig_markieren(erg, Rechenfehler::querschnitt_null);
    return;
  }
  koeff.stirnwand_k = 2.0 * p.lambda * std::tan(p.phix_stirnwand) / p.laenge;
}

// What both stress states of the hopper start from: the hopper exponent m,
// PHIX of the inclined walls, PHIE, the wall angle theta and the wall
// friction coefficient tan PHIX. The end walls are set on the way.
struct Trichteranfang {
  double m, ex, e, t, mu;
};

Trichteranfang trichter_beginnen(const Parameter& p, Trichterkoeffizienten& koeff, Ergebnis& erg) {
  stirnwand_setzen(p, koeff, erg);
  return {kegelexponent(p.querschnitt), p.phix_trichter, p.phie, p.theta, std::tan(p.phix_trichter)};
}

bool koeffizienten_endlich(const Trichterkoeffizienten& koeff) {
  return std::isfinite(koeff.trichter_n) && std::isfinite(koeff.trichter_koeff) && std::isfinite(koeff.stirnwand_k);
}

}  // namespace

void trichter_fuellen(const Parameter& p, Trichterkoeffizienten& koeff, Ergebnis& erg) {
  const auto [m, ex, e, t, mu] = trichter_beginnen(p, koeff, erg);
  const double c = std::tan(pi / 2.0 - t);

  const double sx = quadrat(std::sin(ex));
  const double se = quadrat(std::sin(e));
  const double w = std::sqrt((1.0 - sx) * (se - sx));
  const double kw = ((1.0 - sx) - w) / (w + 1.0 + sx);  // wall stress ratio

  const double nenner_a = c * (c * mu + 1.0);
  const double a = ((c - mu) - (mu * mu + 1.0 - quadrat(c - mu)) * mu * kw) / nenner_a;

  // Above the limit angle the wall stress ratio itself is used for the Mohr
  // transformation.
  const double tg = pi / 2.0 - std::asin(std::sin(ex) / std::sin(e));
  const double lam = t < tg ? a : kw;

  koeff.trichter_koeff = (1.0 + lam) / 2.0 - std::cos(2.0 * t) * (1.0 - lam) / 2.0 + mu * kw * std::sin(2.0 * t);
  koeff.trichter_n = (m + 1.0) * mu * kw * c;

  if ((t < tg && nenner_a == 0.0) || !koeffizienten_endlich(koeff)) {
    als_ungueltig_markieren(erg, Rechenfehler::trichter_entartet);
  }
}

double naeherung_F(Querschnitt querschnitt, double t, double e, double ex) {
  const double m = kegelexponent(querschnitt);
  const double sin_e = std::sin(e);
  const double beta = (ex + std::asin(std::sin(ex) / sin_e)) / 2.0;
  const double x = std::pow(2.0, m) * sin_e / (1.0 - sin_e) * (std::sin(2.0 * beta + t) / std::sin(t) + 1.0);
  const double bt = beta + t;
  double y = 0.0;
  if (querschnitt == Querschnitt::kreis) {
    y = (2.0 * (1.0 - std::cos(bt)) * std::sin(t) + std::sin(beta) * quadrat(std::sin(bt))) /
        ((1.0 - sin_e) * std::pow(std::sin(bt), 3));
  } else {
    y = (bt * std::sin(t) + std::sin(beta) * std::sin(bt)) / ((1.0 - sin_e) * quadrat(std::sin(bt)));
  }
  // X = 1 divides by zero: an infinite F, which the caller reports.
  return (1.0 + sin_e * std::cos(2.0 * beta)) * y / (x - 1.0);
}

void trichter_entleeren(const Parameter& p, Trichterkoeffizienten& koeff, Ergebnis& erg,
                        Radialfeldspeicher* feldspeicher) {
  const auto [m, ex, e, t, mu] = trichter_beginnen(p, koeff, erg);
  double f = naeherung_F(p.querschnitt, t, e, ex);
  if (p.trichtermethode == Trichtermethode::radialfeld) {
    const int feld_m = radialfeld_m(p.querschnitt);
    const Radialfeld feld =
        feldspeicher != nullptr ? feldspeicher->loesen(feld_m, t, e, ex) : radialfeld_loesen(feld_m, t, e, ex);
    if (feld.existiert) {
      f = feld.F;
    } else {
      als_ungueltig_markieren(erg, Rechenfehler::radialfeld_fehlt);
    }
  }
  koeff.F = f;

  double s = 0.0;
  if (p.querschnitt == Querschnitt::kreis) {
    s = ((mu + std::tan(t)) * f / std::sin(t) - 0.5) * ((pi / 12.0) / std::tan(t)) / (pi / 4.0);
  } else {
    s = ((mu + std::tan(t)) * f / std::sin(t) - 1.0) * 0.25 / std::tan(t);
  }

  koeff.trichter_koeff = f / (2.0 * std::sin(t)) / s;
  koeff.trichter_n = (m + 1.0) * ((mu / std::tan(t) + 1.0) * koeff.trichter_koeff - 1.0);

  if (!std::isfinite(f) || s == 0.0 || !koeffizienten_endlich(koeff)) {
    als_ungueltig_markieren(erg, Rechenfehler::trichter_entartet);
  }

  if (!fliessart_pruefen(koeff, p.querschnitt, t, e, ex).definiert) {
    als_ungueltig_markieren(erg, Rechenfehler::fliessart_undefiniert);
  }
}

Trichtervergleich trichter_vergleichen(const Parameter& p, bool mit_grenzwinkel) {
  Trichtervergleich v;
  v.F_naeherung = naeherung_F(p.querschnitt, p.theta, p.phie, p.phix_trichter);
  v.feld = radialfeld_loesen(radialfeld_m(p.querschnitt), p.theta, p.phie, p.phix_trichter);
  if (mit_grenzwinkel && p.querschnitt == Querschnitt::kreis) {
    v.feldgrenze = radialfeld_grenzwinkel(p.phie, p.phix_trichter);
  }
  return v;
}

Fliessart fliessart_berechnen(Querschnitt querschnitt, double theta, double phie, double phix) {
  const double t_grad = rad_zu_grad(theta);
  const double e_grad = rad_zu_grad(phie);
  const double ex_grad = rad_zu_grad(phix);
  Fliessart ergebnis;
  if (querschnitt == Querschnitt::kreis) {
    const double arg = (1.0 - std::sin(phie)) / (2.0 * std::sin(phie));
    if (!(arg >= -1.0 && arg <= 1.0)) {
      // Below PHIE = arcsin(1/3) the conical boundary has no solution: report
      // no limit angle and no mass flow rather than a number that is not one.
      ergebnis.theta_grenz = 0.0;
      ergebnis.massenfluss = false;
      ergebnis.definiert = false;
      return ergebnis;
    }
    ergebnis.theta_grenz =
        90.0 - 0.5 * (rad_zu_grad(std::acos(arg)) + ex_grad + rad_zu_grad(std::asin(std::sin(phix) / std::sin(phie))));
    ergebnis.theta_grenz -= kegel_sicherheitsabstand_grad;
  } else {
    const double e_exp = 10.8 * phie / pi;  // 0.06 * PHIE in degrees
    ergebnis.theta_grenz =
        (std::atan((50.0 - e_grad) / 7.73) / 15.07 + 60.5) * (1.0 - ex_grad / (0.131 * std::exp(e_exp) + 42.3));
  }
  if (!std::isfinite(ergebnis.theta_grenz)) {
    ergebnis.theta_grenz = 0.0;
    ergebnis.definiert = false;
  }
  // The angles arrive in radians converted from degrees; a difference of
  // exactly phix_abstand_grad, or a hopper angle equal to the limit, must not turn into
  // mass flow through the rounding of that conversion.
  constexpr double rundung = 1e-9;
  ergebnis.massenfluss =
      ergebnis.definiert && t_grad < ergebnis.theta_grenz - rundung && (e_grad - ex_grad > phix_abstand_grad + rundung);
  return ergebnis;
}

Fliessart fliessart_pruefen(Trichterkoeffizienten& koeff, Querschnitt querschnitt, double theta, double phie,
                            double phix) {
  const Fliessart fa = fliessart_berechnen(querschnitt, theta, phie, phix);
  koeff.theta_grenz = fa.theta_grenz;
  koeff.massenfluss = fa.massenfluss;
  return fa;
}

std::optional<double> phix_kippwinkel(Querschnitt art, double theta_grad, double phie_grad) {
  if (!std::isfinite(theta_grad) || !std::isfinite(phie_grad)) return std::nullopt;
  auto massenfluss = [&](double phix) {
    return fliessart_berechnen(art, grad_zu_rad(theta_grad), grad_zu_rad(phie_grad), grad_zu_rad(phix)).massenfluss;
  };
  if (!massenfluss(0.0)) return std::nullopt;
  // Mass flow at `unten`, funnel flow at `oben`: PHIX = PHIE never gives
  // mass flow (the 3-degree rule).
  constexpr int bisektionsschritte = 60;
  double unten = 0.0, oben = std::max(phie_grad, 0.0);
  for (int i = 0; i < bisektionsschritte && oben - unten > 1e-6; ++i) {
    const double mitte = 0.5 * (unten + oben);
    (massenfluss(mitte) ? unten : oben) = mitte;
  }
  return oben;
}

}  // namespace quarvel
