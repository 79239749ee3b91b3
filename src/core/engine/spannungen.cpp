#include "spannungen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dichte.h"

namespace quarvel {

namespace {

using real = long double;
constexpr double pi = std::numbers::pi;

bool dichte_angepasst(const Parameter& p) { return p.dichtemodell == Dichtemodell::angepasst; }

// Density of the slices of one section, as a function of the section's mean
// vertical stress SIGMAV: the curve is taken at c * SIGMAV (c > 0, the factor of
// the major principal stress), and the fitted curve raises a flag beyond the
// largest measured stress. Every value is the closed form of the curve: the
// two evaluations per slice are the larger part of the run time, but a factor
// carried from slice to slice drifts from it by more than the rounding of one
// evaluation.
class Dichte {
 public:
  explicit Dichte(const Parameter& p)
      : kurve_(Dichtekurve::aus_zustand(p)),
        pruefen_(dichte_angepasst(p)),
        sigma_max_(p.anpassung.werte_sigma[static_cast<std::size_t>(p.anpassung.anzahl_wertepaare)]) {}

  void abschnitt(double c) { c_ = c; }

  // RHOB at the section's SIGMAV s. The flag compares the very stress the
  // curve is taken at: SIGMAV against SIGMA_max / c would round differently.
  double operator()(double s) {
    const double sigma = c_ * s;
    if (pruefen_ && sigma > sigma_max_) ueberschritten_ = true;
    return kurve_(sigma);
  }
  bool ueberschritten() const { return ueberschritten_; }

 private:
  Dichtekurve kurve_;
  bool pruefen_;
  double sigma_max_;
  double c_ = 1;
  bool ueberschritten_ = false;
};

// Sum of everything a section wrote. A NaN or an infinity anywhere makes it
// non-finite (an overflow of the sum alone only costs a needless full scan),
// so the full scan above runs only when something went wrong. Beside it the
// smallest stress or density written, which must not fall below 0, and the
// smallest and largest density, which must lie within rhob_mindestwert and
// rhob_hoechstwert.
struct Pruefsumme {
  double summe = 0;
  double kleinster = 0;
  double duennster = HUGE_VAL;
  double dichtester = 0;
  void add(double x) { summe += x; }
  void unten(double x) { kleinster = std::min(kleinster, x); }
  void dichte(double rho_min, double rho_max) {
    duennster = std::min(duennster, rho_min);
    dichtester = std::max(dichtester, rho_max);
  }
  bool endlich() const { return std::isfinite(summe); }
  bool negativ() const { return kleinster < 0; }
  bool zu_duenn() const { return duennster < rhob_mindestwert; }
  bool zu_dicht() const { return dichtester > rhob_hoechstwert; }
};

// Integrates the slices erste..letzte of one section from the stress at the
// bottom of slice erste-1. Each step is a predictor-corrector step: the density
// is taken at s_rho_faktor * SIGMAV at the start and at the predicted end of
// the slice, and the gradient F(s, rho) = g*rho - abbau(i)*s is averaged over
// both. The chain of steps runs in double precision in registers (the slices
// are stored in extended precision); its terms are grouped so that only the
// density waits on the stress before it.
template <class Abbau, class Querschnitt>
void abschnitt_integrieren(Schichten& sch, Ergebnis& erg, Dichte& dichte, Pruefsumme& pruefsumme, int erste, int letzte,
                           real dz_genau, double s_rho_faktor, Abbau abbau, double wandfaktor,
                           Querschnitt querschnitt) {
  dichte.abschnitt(s_rho_faktor);
  const double dz = static_cast<double>(dz_genau);
  const double halb_dz = dz / 2;
  const double dz_g = dz * g_erde;
  const double halb_dz_g = halb_dz * g_erde;
  double s = static_cast<double>(sch.sigmav[erste - 1]);
  double masse = 0;
  double summe = 0;
  double kleinster = 0;
  double duennster = HUGE_VAL;
  double dichtester = 0;
  double groesste_stufe = 0;
  for (int i = erste; i <= letzte; ++i) {
    const double k = abbau(i);
    groesste_stufe = std::max(groesste_stufe, dz * k);
    const double rho1 = dichte(s);
    const double f1 = g_erde * rho1 - k * s;
    const double s_stern = (s - dz * k * s) + dz_g * rho1;  // s + dz*f1
    const double rest = s + halb_dz * (f1 - k * s_stern);
    const double rho2 = dichte(s_stern);
    s = rest + halb_dz_g * rho2;  // s + dz*(f1 + f2)/2
    const double rho = (rho1 + rho2) / 2;
    const double sw = wandfaktor * s;
    sch.dz[i] = dz_genau;
    sch.rhob[i] = rho;
    sch.sigmav[i] = s;
    sch.sigmaw[i] = sw;
    masse += rho * dz * querschnitt(i);
    summe += s + sw;
    kleinster = std::min({kleinster, s, sw, rho});
    duennster = std::min(duennster, rho);
    dichtester = std::max(dichtester, rho);
  }
  erg.masse += masse;
  pruefsumme.add(summe + dz);
  pruefsumme.unten(kleinster);
  pruefsumme.dichte(duennster, dichtester);
  // The step takes the distance of SIGMAV from its local end value
  // g*rho/abbau times 1 - a + a^2/2, a = dz*abbau: beyond a = 2 it grows
  // from slice to slice, and the profile is the step's, not the silo's. The
  // slices stay as computed (a finer slicing would change every stored
  // result); the run is marked instead.
  if (groesste_stufe > 2) als_ungueltig_markieren(erg, Rechenfehler::schicht_instabil);
}

// Weight of the heap, built up in 100 horizontal layers from the apex so that
// each layer's density follows the weight of the layers above it.
void schuettkegel(const Parameter& p, const Geometrie& g, Schichten& sch, Ergebnis& erg, Pruefsumme& pruefsumme) {
  const double d = g.d_oberflaeche;
  const double h = g.h_kegel;
  const double grundflaeche = querschnittsflaeche(ist_kreis(p.querschnitt), d, p.laenge);
  if (!(grundflaeche > 0.0)) {
    als_ungueltig_markieren(erg, Rechenfehler::querschnitt_null);
    return;
  }
  // Obelisk: w the shorter side, l the longer one (the ridge runs along it).
  const double w = p.laenge > d ? d : p.laenge;
  const double l = p.laenge > d ? p.laenge : d;
  auto a_von = [&](double f) {
    return ist_kreis(p.querschnitt) ? pi * (f * d) * (f * d) / 4.0 : (f * w) * (f * w + l - w);
  };
  auto v_von = [&](double f) {
    return ist_kreis(p.querschnitt) ? pi * (f * d) * (f * d) * (f * h) / 12.0
                                    : (f * w) * (f * h) / 6.0 * (2.0 * (f * w + l - w) + (l - w));
  };
  double masse = 0.0;
  for (int j = 1; j <= 100; ++j) {
    const double f = j / 100.0;
    const double f_vorher = (j - 1) / 100.0;
    const double s = g_erde * masse / a_von(f);
    const double rho = rhob_sigma(p, s);
    pruefsumme.dichte(rho, rho);
    masse += rho * (v_von(f) - v_von(f_vorher));
  }
  erg.masse += masse;
  sch.sigmav[0] = g_erde * masse / grundflaeche;
}

// Replaces whatever is not finite by 0 and marks the result not valid, so that
// no consumer ever shows or writes a NaN or an infinity as a number.
void endlich_machen(Schichten& sch, Ergebnis& erg) {
  bool endlich = std::isfinite(erg.masse);
  if (!endlich) erg.masse = 0.0;
  const int ende = sch.n_gesamt;
  for (Schichtfeld* feld : {&sch.sigmav, &sch.sigmaw, &sch.dz, &sch.rhob, &sch.h_trichter_z}) {
    for (int i = 0; i <= ende; ++i) {
      if (!std::isfinite((*feld)[i])) {
        (*feld)[i] = 0.0L;
        endlich = false;
      }
    }
  }
  if (!endlich) als_ungueltig_markieren(erg, Rechenfehler::nicht_endlich);
}

}  // namespace

void spannungen_berechnen(const Parameter& p, const Geometrie& g, const Trichterkoeffizienten& koeff, Schichten& sch,
                          Ergebnis& erg) {
  erg.masse = 0.0;
  erg.sigma_zu_gross = false;
  // The slice counts come from berechnung_vorbereiten; re-check them here as
  // the last guard of the array bounds.
  if (!schichtzahl_gueltig(p.n_schicht) || sch.n_schaft != p.n_schicht || sch.n_trichter != p.n_schicht ||
      sch.n_unten != p.n_schicht) {
    als_ungueltig_markieren(erg, Rechenfehler::schichtzahl_ungueltig);
    return;
  }
  if (dichte_angepasst(p) && (p.anpassung.anzahl_wertepaare < 2 || p.anpassung.anzahl_wertepaare > max_wertepaare)) {
    als_ungueltig_markieren(erg, Rechenfehler::wertepaare_fehlen);
    return;
  }

  const double ht = g.h_trichter;
  const double h_k = g.h_kegel;
  const int n_s = sch.n_schaft;
  const int n_t = sch.n_trichter;
  const int n_u = sch.n_unten;

  Dichte dichte(p);
  Pruefsumme pruefsumme;
  if (p.kegelja) {
    schuettkegel(p, g, sch, erg, pruefsumme);
  } else {
    sch.sigmav[0] = p.auflast;
  }

  // Vertical section above the hopper (Janssen).
  if (p.schaftja && p.h_unten + ht + h_k < p.fuellhoehe) {
    if (!(g.flaeche > 0.0)) {
      als_ungueltig_markieren(erg, Rechenfehler::querschnitt_null);
    } else {
      const real dz = (static_cast<real>(g.fuellhoehe_uk) - ht - p.h_unten) / n_s;
      const double abbau = p.lambda * std::tan(p.phix_schaft) * g.umfang / g.flaeche;
      const double flaeche = g.flaeche;
      abschnitt_integrieren(
          sch, erg, dichte, pruefsumme, 1, n_s, dz, 1, [abbau](int) { return abbau; }, p.lambda,
          [flaeche](int) { return flaeche; });
    }
  } else {
    sch.sigmav[n_s] = sch.sigmav[0];
  }

  // Hopper.
  if (p.trichterja && p.h_unten + h_k < p.fuellhoehe) {
    const bool voll = p.h_unten + ht + h_k <= p.fuellhoehe;
    const double h0 = voll ? g.h_spitze_oben : 0.5 * g.d_oberflaeche / g.tan_theta;
    if (!(h0 > 0.0) || !std::isfinite(h0)) {
      // A hopper (or surface) of width 0 has no slices to carry the load.
      als_ungueltig_markieren(erg, Rechenfehler::querschnitt_null);
    } else {
      // In the discharge state the density follows the major principal
      // stress, (1 + sin PHIE)/(1 - sin PHIE) times the mean vertical stress.
      const double c = p.fuellen ? 1.0 : (1 + std::sin(p.phie)) / (1 - std::sin(p.phie));
      // The filled height of the hopper from the heights themselves: h0 minus
      // the apex distance of the outlet cancels for a steep hopper, whose
      // apex lies far below the outlet.
      const real hoehe = voll ? static_cast<real>(ht) : static_cast<real>(g.fuellhoehe_uk) - p.h_unten;
      const real dz = hoehe / n_t;
      // h: distance of the top of the slice from the apex, used in both stages.
      for (int m = 1; m <= n_t; ++m) sch.h_trichter_z[n_s + m] = h0 - hoehe * (m - 1) / n_t;
      const double n_trichter = koeff.trichter_n;
      const double k_stirn = koeff.stirnwand_k;
      const double tan_theta = g.tan_theta;
      const double laenge = p.laenge;
      const bool kreis = ist_kreis(p.querschnitt);
      abschnitt_integrieren(
          sch, erg, dichte, pruefsumme, n_s + 1, n_s + n_t, dz, c,
          [&sch, n_trichter, k_stirn](int i) {
            return n_trichter / static_cast<double>(sch.h_trichter_z[i]) + k_stirn;
          },
          koeff.trichter_koeff,
          [&sch, tan_theta, laenge, kreis](int i) {
            // Cross-section at the top of the slice.
            const double breite = 2 * static_cast<double>(sch.h_trichter_z[i]) * tan_theta;
            return querschnittsflaeche(kreis, breite, laenge);
          });
      pruefsumme.add(h0);
    }
  } else {
    // Nothing in the hopper: the section below starts at the stress with which
    // the section above ended (which is the surface stress whenever a hopper
    // exists but holds nothing).
    sch.sigmav[n_s + n_t] = sch.sigmav[n_s];
  }

  // Vertical section below the hopper (Janssen on the outlet cross-section).
  if (p.vertunten) {
    if (!(g.flaeche_unten > 0.0)) {
      als_ungueltig_markieren(erg, Rechenfehler::querschnitt_null);
    } else {
      const real hu = p.h_unten + h_k <= p.fuellhoehe ? p.h_unten : p.fuellhoehe - h_k;
      const real dz = hu / n_u;
      const double abbau = p.lambda * std::tan(p.phix_unten) * g.umfang_unten / g.flaeche_unten;
      const int erste = n_s + n_t + 1;
      const int letzte = n_s + n_t + n_u;
      const double flaeche = g.flaeche_unten;
      abschnitt_integrieren(
          sch, erg, dichte, pruefsumme, erste, letzte, dz, 1, [abbau](int) { return abbau; }, p.lambda,
          [flaeche](int) { return flaeche; });
    }
  }

  erg.sigma_zu_gross = dichte.ueberschritten();
  // The densities enter the mass, so a finite mass vouches for them.
  pruefsumme.add(static_cast<double>(sch.sigmav[0]));
  pruefsumme.unten(static_cast<double>(sch.sigmav[0]));
  if (!pruefsumme.endlich() || !std::isfinite(erg.masse)) endlich_machen(sch, erg);
  // A fitted curve taken far outside its pairs may run below 0 (a falling
  // logarithm, the line through the first two pairs); so does a surcharge
  // below 0. An overflow, which ends in -inf as often as in +inf, has been
  // named above.
  if (pruefsumme.negativ()) als_ungueltig_markieren(erg, Rechenfehler::negativ);
  // The line through two pairs taken far beyond them grows without bound:
  // (100 Pa, 2400) and (200 Pa, 2500) give the default silo some 1e41 kg,
  // finite and positive, with densities no solid has.
  if (pruefsumme.zu_dicht()) als_ungueltig_markieren(erg, Rechenfehler::dichte_unmoeglich);
  // A curve through pairs of (nearly) zero density gives a silo of (nearly)
  // no mass and no stress, finite and not negative, and no bulk solid.
  if (pruefsumme.zu_duenn()) als_ungueltig_markieren(erg, Rechenfehler::dichte_zu_gering);
}

}  // namespace quarvel
