#include "radialfeld.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace quarvel {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Beyond this many steps an integration gives up: a field that needs them
// is no field (the step size has collapsed on a singularity).
constexpr int schritte_hoechstens = 20000;
// s(0) is sought down to a few times this fraction of its upper bound:
// below it the field near the axis hugs the characteristic direction and is
// no longer resolved in a bounded number of steps, and its wall stress no
// longer changes.
constexpr double s0_kleinster_anteil = 1e-6;

// How closely a solved field must meet the wall condition [rad of beta].
// Where it exists it meets it to round-off of the integration (1e-10 and
// better); only near the limit, where beta at the wall changes by degrees
// over the last digits of s(0), is it met less closely.
constexpr double wandbedingung_toleranz = 1e-4;

using Vektor = std::array<double, 2>;  // s, beta

// The right-hand side of the field's equations. A, B, C, D are sigma_r,
// sigma_th, tau_rth and sigma_ph over rho g r; RB and RC what equilibrium
// demands of B' and C'. False where the equations break down: s not
// positive, or beta on the characteristic direction (cos 2beta = -sin PHIE),
// where the system for s' and beta' is singular.
struct Gleichungen {
  double m;  // 1 cone, 0 wedge
  double k;  // sin PHIE

  bool operator()(double th, const Vektor& y, Vektor& dy) const {
    const double s = y[0];
    const double c = std::cos(2.0 * y[1]);
    const double sn = std::sin(2.0 * y[1]);
    const double nenner = c + k;
    if (!(s > 0.0) || !(nenner > 1e-12) || !std::isfinite(s)) return false;
    const double a = s * (1.0 - k * c);
    const double b = s * (1.0 + k * c);
    const double cc = -s * k * sn;
    const double d = s * (1.0 + k);
    double rb = 0.0;
    double rc = 0.0;
    if (th == 0.0) {
      // On the axis C and B - D vanish; C cot(theta) tends to C'(0), which
      // the r equation then gives: C'(0) (1 + m) = RC without that term.
      rb = 0.0;
      rc = (-1.0 - (2.0 + m) * a + b + m * d) / (1.0 + m);
    } else {
      const double cot = std::cos(th) / std::sin(th);
      rb = std::sin(th) - (3.0 + m) * cc - m * (b - d) * cot;
      rc = -std::cos(th) - (2.0 + m) * a + b + m * d - m * cc * cot;
    }
    dy[0] = (c * rb - sn * rc) / nenner;
    dy[1] = -((1.0 + k * c) * rc + k * sn * rb) / (2.0 * s * k * nenner);
    return std::isfinite(dy[0]) && std::isfinite(dy[1]);
  }
};

// One step of Dormand and Prince's embedded 5(4) pair: the fifth-order state
// after h and the difference to the fourth-order one.
bool dp_schritt(const Gleichungen& f, double t, const Vektor& y, double h, Vektor& y5, Vektor& fehler) {
  static constexpr double a21 = 1.0 / 5.0;
  static constexpr double a31 = 3.0 / 40.0, a32 = 9.0 / 40.0;
  static constexpr double a41 = 44.0 / 45.0, a42 = -56.0 / 15.0, a43 = 32.0 / 9.0;
  static constexpr double a51 = 19372.0 / 6561.0, a52 = -25360.0 / 2187.0, a53 = 64448.0 / 6561.0, a54 = -212.0 / 729.0;
  static constexpr double a61 = 9017.0 / 3168.0, a62 = -355.0 / 33.0, a63 = 46732.0 / 5247.0, a64 = 49.0 / 176.0,
                          a65 = -5103.0 / 18656.0;
  static constexpr double b1 = 35.0 / 384.0, b3 = 500.0 / 1113.0, b4 = 125.0 / 192.0, b5 = -2187.0 / 6784.0,
                          b6 = 11.0 / 84.0;
  static constexpr double e1 = 71.0 / 57600.0, e3 = -71.0 / 16695.0, e4 = 71.0 / 1920.0, e5 = -17253.0 / 339200.0,
                          e6 = 22.0 / 525.0, e7 = -1.0 / 40.0;
  Vektor k1, k2, k3, k4, k5, k6, k7, z;
  const auto stufe = [&](Vektor& ziel, double dt, auto... summanden) {
    for (std::size_t i = 0; i < 2; ++i) z[i] = y[i] + h * (... + (summanden.first * (*summanden.second)[i]));
    return f(t + dt * h, z, ziel);
  };
  if (!f(t, y, k1)) return false;
  if (!stufe(k2, 1.0 / 5.0, std::pair{a21, &k1})) return false;
  if (!stufe(k3, 3.0 / 10.0, std::pair{a31, &k1}, std::pair{a32, &k2})) return false;
  if (!stufe(k4, 4.0 / 5.0, std::pair{a41, &k1}, std::pair{a42, &k2}, std::pair{a43, &k3})) return false;
  if (!stufe(k5, 8.0 / 9.0, std::pair{a51, &k1}, std::pair{a52, &k2}, std::pair{a53, &k3}, std::pair{a54, &k4}))
    return false;
  if (!stufe(k6, 1.0, std::pair{a61, &k1}, std::pair{a62, &k2}, std::pair{a63, &k3}, std::pair{a64, &k4},
             std::pair{a65, &k5}))
    return false;
  for (std::size_t i = 0; i < 2; ++i) {
    y5[i] = y[i] + h * (b1 * k1[i] + b3 * k3[i] + b4 * k4[i] + b5 * k5[i] + b6 * k6[i]);
  }
  if (!f(t + h, y5, k7)) return false;
  for (std::size_t i = 0; i < 2; ++i) {
    fehler[i] = h * (e1 * k1[i] + e3 * k3[i] + e4 * k4[i] + e5 * k5[i] + e6 * k6[i] + e7 * k7[i]);
  }
  return true;
}

// Integrates from the axis (s = s0, beta = 0) to theta_ende with adaptive
// steps. `nach_schritt(t0, y0, t1, y1)` sees every accepted step and may end
// the integration by returning false. The state reached, or none where the
// equations broke down first.
struct Lauf {
  bool ok = false;
  double theta = 0.0;
  Vektor y{};
};

template <class Beobachter>
Lauf integrieren(const Gleichungen& f, double s0, double theta_ende, double tol, Beobachter&& nach_schritt) {
  Lauf lauf;
  double t = 0.0;
  Vektor y{s0, 0.0};
  double h = std::min(theta_ende, std::max(1e-3 * s0, 1e-9));
  for (int n = 0; n < schritte_hoechstens; ++n) {
    if (t >= theta_ende) {
      lauf.ok = true;
      break;
    }
    h = std::min(h, theta_ende - t);
    Vektor y5, fehler;
    double mass = 0.0;
    if (dp_schritt(f, t, y, h, y5, fehler)) {
      for (std::size_t i = 0; i < 2; ++i) {
        mass = std::max(mass, std::abs(fehler[i]) / (tol + tol * std::abs(y5[i])));
      }
    } else {
      mass = nan;  // the step reached where the equations fail: shorten it
    }
    if (mass <= 1.0) {
      const double t_neu = t + h == theta_ende || theta_ende - (t + h) < 1e-15 ? theta_ende : t + h;
      const bool weiter = nach_schritt(t, y, t_neu, y5);
      t = t_neu;
      y = y5;
      if (!weiter) {
        lauf.ok = true;
        break;
      }
      h *= std::min(5.0, 0.9 * std::pow(std::max(mass, 1e-10), -0.2));
    } else {
      h *= std::isfinite(mass) ? std::max(0.1, 0.9 * std::pow(mass, -0.25)) : 0.25;
      if (h < 1e-14) break;  // stuck on a singularity
    }
  }
  // The last step allowed may be the one that arrives.
  lauf.ok = lauf.ok || t >= theta_ende;
  lauf.theta = t;
  lauf.y = y;
  return lauf;
}

// beta where the wall friction meets the yield locus; NaN for PHIX >= PHIE.
double beta_wand_von(double k, double phix) {
  const double q = std::sin(phix) / k;
  return q <= 1.0 ? 0.5 * (phix + std::asin(q)) : nan;
}

// s on the axis below which beta' > 0 there (the field turns its principal
// stresses away from the axis); 0 where every s does.
double s_achse(double m, double k) {
  const double n = (3.0 + 2.0 * m) * k - 1.0;
  return n > 0.0 ? 1.0 / n : 0.0;
}

struct Schuss {
  const Gleichungen& f;
  double theta;
  double beta_w;
  double tol;
  // beta at the wall minus its wall value; above zero where the field broke
  // down before the wall with beta above its wall value (it ran into the
  // characteristic, where beta exceeds every wall value; with a small s(0)
  // the steps may give out a little before it), NaN where it broke down
  // otherwise.
  double operator()(double s0) const {
    const Lauf l = integrieren(f, s0, theta, tol, [](double, const Vektor&, double, const Vektor&) { return true; });
    if (l.ok) return l.y[1] - beta_w;
    return l.y[1] > beta_w && l.y[0] > 0.0 ? pi : nan;
  }
};

// Brent's method on a bracket [a, b] with g(a) >= 0 > g(b).
double nullstelle(const Schuss& g, double a, double ga, double b, double gb) {
  double c = a, gc = ga, d = b - a, e = d;
  for (int i = 0; i < 200; ++i) {
    if ((gb > 0.0) == (gc > 0.0)) {
      c = a;
      gc = ga;
      d = e = b - a;
    }
    if (std::abs(gc) < std::abs(gb)) {
      a = b;
      b = c;
      c = a;
      ga = gb;
      gb = gc;
      gc = ga;
    }
    const double tol = std::numeric_limits<double>::epsilon() * std::abs(b);
    const double mitte = 0.5 * (c - b);
    if (std::abs(mitte) <= tol || gb == 0.0) return b;
    if (std::abs(e) >= tol && std::abs(ga) > std::abs(gb)) {
      double p, q;
      const double s = gb / ga;
      if (a == c) {
        p = 2.0 * mitte * s;
        q = 1.0 - s;
      } else {
        const double qq = ga / gc, r = gb / gc;
        p = s * (2.0 * mitte * qq * (qq - r) - (b - a) * (r - 1.0));
        q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0) q = -q;
      p = std::abs(p);
      if (2.0 * p < std::min(3.0 * mitte * q - std::abs(tol * q), std::abs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = mitte;
        e = d;
      }
    } else {
      d = mitte;
      e = d;
    }
    a = b;
    ga = gb;
    b += std::abs(d) > tol ? d : std::copysign(tol, mitte);
    gb = g(b);
    if (!std::isfinite(gb)) gb = pi;  // treat a breakdown as beta too large: keeps the bracket shrinking
  }
  return b;
}

// Golden-section search for the largest value of f on [a, b] (f unimodal
// there), ending early once `genug` accepts a sample. The best sample seen.
struct Probe {
  double x = 0.0, wert = -std::numeric_limits<double>::infinity();
};

template <class Funktion, class Genug>
Probe goldener_schnitt(double a, double b, int schritte, double breite, const Funktion& f, const Genug& genug) {
  constexpr double gold = 0.6180339887498949;
  Probe p1{b - gold * (b - a), 0.0}, p2{a + gold * (b - a), 0.0};
  p1.wert = f(p1.x);
  p2.wert = f(p2.x);
  for (int i = 0; i < schritte && b - a > breite && !genug(p1) && !genug(p2); ++i) {
    if (!(p1.wert > p2.wert)) {
      a = p1.x;
      p1 = p2;
      p2.x = a + gold * (b - a);
      p2.wert = f(p2.x);
    } else {
      b = p2.x;
      p2 = p1;
      p1.x = b - gold * (b - a);
      p1.wert = f(p1.x);
    }
  }
  if (genug(p2)) return p2;
  return p1.wert > p2.wert || genug(p1) ? p1 : p2;
}

// A bracket [unten, oben] of the wanted s(0): g(unten) >= 0 > g(oben).
struct Klammer {
  double unten, g_unten, oben, g_oben;
};

// Where beta at the wall rises above its wall value only in a narrow band of
// s(0) (near a largest wall angle), the samples may all lie below it: golden
// section on log s(0) over [a, b] for a sample that reaches it.
std::optional<Probe> band_suchen(const Schuss& g, double a, double b) {
  const auto ueber = [](const Probe& p) { return p.wert >= 0.0; };
  const Probe p = goldener_schnitt(
      std::log(a), std::log(b), 30, 1e-12, [&](double x) { return g(std::exp(x)); }, ueber);
  if (!ueber(p)) return std::nullopt;
  return Probe{std::exp(p.x), p.wert};
}

// Walks s(0) down from `oben` (g < 0 there) through the samples `proben`
// (descending; the last one's g is g_letzte where known, else NaN), and gives
// the first bracket met from above: the first sample with g >= 0, or (with
// `baender`) a band above a sample where g, still below zero, has a local
// maximum. With the bracket the sample above its upper end (NaN at the
// start).
struct Fund {
  Klammer klammer;
  double s_darueber;
  double g_darueber;
};

std::optional<Fund> abwaerts(const Schuss& g, double oben, double g_oben, const std::vector<double>& proben,
                             double g_letzte, bool baender = true) {
  double s_vor = oben, g_vor = g_oben;    // the sample above
  double s_vorvor = nan, g_vorvor = nan;  // and the one above that
  for (std::size_t i = 0; i < proben.size(); ++i) {
    const double s = proben[i];
    const double gs = i + 1 == proben.size() && !std::isnan(g_letzte) ? g_letzte : g(s);
    if (gs >= 0.0) return Fund{{s, gs, s_vor, g_vor}, s_vorvor, g_vorvor};
    if (std::isnan(gs)) continue;  // broke down otherwise: no end of a bracket
    if (baender && std::isfinite(g_vorvor) && g_vor > g_vorvor && g_vor > gs) {
      if (const auto p = band_suchen(g, s, s_vorvor)) return Fund{{p->x, p->wert, s_vorvor, g_vorvor}, nan, nan};
    }
    s_vorvor = s_vor;
    g_vorvor = g_vor;
    s_vor = s;
    g_vor = gs;
  }
  return std::nullopt;
}

// n samples below `oben` down to `unten`, evenly on a log scale.
void proben_anhaengen(std::vector<double>& proben, double oben, double unten, int n) {
  for (int i = 1; i <= n; ++i)
    proben.push_back(i == n ? unten : oben * std::pow(unten / oben, static_cast<double>(i) / n));
}

std::optional<Klammer> klammer_suchen(const Schuss& g) {
  // The wanted s(0) is the largest with the wall condition: from above, where
  // beta stays below its wall value, walk s(0) down until it no longer does.
  double oben = s_achse(g.f.m, g.f.k) > 0.0 ? 2.0 * s_achse(g.f.m, g.f.k) : 1.0;
  double g_oben = g(oben);
  for (int i = 0; i < 40 && !(g_oben < 0.0); ++i) g_oben = g(oben *= 4.0);
  if (!(g_oben < 0.0)) {
    return std::nullopt;
  }
  // Over the first three decades in steps of about 2^(1/2): beta at the wall
  // can rise above its wall value and fall back within a factor of 2 of s(0)
  // (several fields fit the cone), and the first meeting from above is
  // wanted. Below, the fields approach those of a vanishing s(0), and each
  // costs more steps: factors of 4 down to a few 1e-6 of the top, without
  // looking for bands between them.
  std::vector<double> proben;
  proben_anhaengen(proben, oben, oben * 1e-3, 20);
  std::optional<Fund> grob = abwaerts(g, oben, g_oben, proben, nan);
  if (!grob) {
    const double s = proben.back();
    proben.clear();
    proben_anhaengen(proben, s, oben * 4.0 * s0_kleinster_anteil, 4);
    grob = abwaerts(g, s, g(s), proben, nan, false);
  }
  if (!grob) return std::nullopt;
  // A narrower band may lie between the two samples above the one found:
  // walk them again in finer steps.
  const Klammer& kl = grob->klammer;
  const bool zwei = std::isfinite(grob->g_darueber);
  proben.clear();
  proben_anhaengen(proben, zwei ? grob->s_darueber : kl.oben, kl.unten, zwei ? 8 : 4);
  const std::optional<Fund> fein =
      abwaerts(g, zwei ? grob->s_darueber : kl.oben, zwei ? grob->g_darueber : kl.g_oben, proben, kl.g_unten);
  return fein ? fein->klammer : kl;
}

bool eingaben_gueltig(double theta, double phie, double phix) {
  return phie > 0.0 && phie < pi / 2.0 && phix >= 0.0 && phix < pi / 2.0 && theta > 0.0 && theta < pi / 2.0;
}

}  // namespace

Radialfeld radialfeld_loesen(int m, double theta, double phie, double phix, double toleranz) {
  Radialfeld r;
  if (!eingaben_gueltig(theta, phie, phix) || (m != 0 && m != 1) || !(toleranz > 0.0)) {
    r.grund = Radialfeldgrund::eingabe_ungueltig;
    return r;
  }
  const double k = std::sin(phie);
  const double beta_w = beta_wand_von(k, phix);
  if (!(phix < phie) || !std::isfinite(beta_w)) {
    r.grund = Radialfeldgrund::phix_zu_gross;
    return r;
  }
  const Gleichungen f{static_cast<double>(m), k};
  // The search runs on a coarser integration, which decides the same bracket
  // at a fraction of the steps; the root itself is found on the fine one.
  const Schuss grob{f, theta, beta_w, std::max(toleranz, 1e-7)};
  const Schuss g{f, theta, beta_w, toleranz};
  std::optional<Klammer> kl = klammer_suchen(grob);
  if (kl) {
    kl->g_unten = g(kl->unten);
    kl->g_oben = g(kl->oben);
    if (!(kl->g_unten >= 0.0 && kl->g_oben < 0.0)) kl = klammer_suchen(g);
  }
  if (!kl) {
    r.grund = Radialfeldgrund::existiert_nicht;
    return r;
  }
  const double s0 = nullstelle(g, kl->unten, kl->g_unten, kl->oben, kl->g_oben);
  const Lauf l = integrieren(f, s0, theta, toleranz, [](double, const Vektor&, double, const Vektor&) { return true; });
  // The bracket may hold no root but the jump where fields start to run into
  // the characteristic before the wall (beyond the limit angle): the search
  // ends on it with beta far from its wall value.
  if (!l.ok || !(std::abs(l.y[1] - beta_w) <= wandbedingung_toleranz)) {
    r.grund = Radialfeldgrund::existiert_nicht;
    return r;
  }
  const double s = l.y[0];
  const double beta = l.y[1];
  const double c = std::cos(2.0 * beta);
  const double a_r = s * (1.0 - k * c);
  const double b_th = s * (1.0 + k * c);
  const double c_rth = -s * k * std::sin(2.0 * beta);
  const double ct = std::cos(theta), st = std::sin(theta);
  const double sigma_z = a_r * ct * ct + b_th * st * st - 2.0 * c_rth * st * ct;
  r.s0 = s0;
  r.s_wand = s;
  r.beta_wand = beta;
  r.F = b_th;
  r.sigmaw_sigmav = b_th / sigma_z;
  if (!std::isfinite(r.F) || !std::isfinite(r.sigmaw_sigmav) || !(r.F > 0.0) || !(sigma_z > 0.0)) {
    r = Radialfeld{};
    r.grund = Radialfeldgrund::existiert_nicht;
    return r;
  }
  r.existiert = true;
  return r;
}

std::optional<Feldwert> radialfeld_bei(int m, double phie, double s0, double theta, double toleranz) {
  if (!(phie > 0.0 && phie < pi / 2.0) || !(theta >= 0.0 && theta < pi / 2.0) || !(s0 > 0.0)) return std::nullopt;
  const Gleichungen f{static_cast<double>(m), std::sin(phie)};
  const Lauf l = integrieren(f, s0, theta, toleranz, [](double, const Vektor&, double, const Vektor&) { return true; });
  if (!l.ok) return std::nullopt;
  return Feldwert{l.y[0], l.y[1]};
}

namespace {

// What the field with one s(0), integrated from the axis towards 90 deg,
// says about the cones it fits.
struct Wandtreffer {
  double theta = -1.0;  // the largest angle at which beta meets its wall value; -1 where it never does
  bool durch = false;   // reached 90 deg without breaking down on the characteristic
  bool offen = false;   // and ended there with beta above its wall value
};

constexpr double wandtreffer_toleranz = 1e-10;

Wandtreffer wandtreffer(const Gleichungen& f, double beta_w, double s0) {
  const double ende = pi / 2.0 - 1e-9;
  // The last step across the wall value, kept to locate the meeting after
  // the integration.
  struct Schritt {
    double t0 = -1.0, t1 = 0.0;
    Vektor y0{};
  } letzter;
  const Lauf l =
      integrieren(f, s0, ende, wandtreffer_toleranz, [&](double t0, const Vektor& y0, double t1, const Vektor& y1) {
        if ((y0[1] >= beta_w) != (y1[1] >= beta_w)) letzter = {t0, t1, y0};
        return true;
      });
  Wandtreffer w;
  w.durch = l.ok;
  w.offen = l.ok && l.y[1] > beta_w;
  if (letzter.t0 >= 0.0) {
    // The meeting inside that step, by bisection on sub-steps from its start.
    const bool vorher = letzter.y0[1] >= beta_w;
    double lo = letzter.t0, hi = letzter.t1;
    for (int i = 0; i < 50 && hi - lo > 1e-13; ++i) {
      const double mitte = 0.5 * (lo + hi);
      Vektor y5, fehler;
      if (!dp_schritt(f, letzter.t0, letzter.y0, mitte - letzter.t0, y5, fehler)) break;
      ((y5[1] >= beta_w) == vorher ? lo : hi) = mitte;
    }
    w.theta = 0.5 * (lo + hi);
  }
  return w;
}

bool laeuft_durch(const Gleichungen& f, double s0) {
  return integrieren(f, s0, pi / 2.0 - 1e-9, wandtreffer_toleranz,
                     [](double, const Vektor&, double, const Vektor&) { return true; })
      .ok;
}

// The range of s(0) the limit is sought over, on a log scale. Above
// s_achse beta turns away from its wall value at once. Without such a bound
// (sin PHIE <= 1/5) beta rises towards the characteristic for every s(0),
// and the fields reach furthest as s(0) grows (gravity then no longer
// matters): up to 1e6, where the wall angle has settled to 1e-3 deg.
struct Bereich {
  double x_min, x_max;
  int proben;
};

Bereich grenzbereich(double k) {
  const double s = s_achse(1.0, k);
  if (s > 0.0 && s < 1e6) return {std::log(s * s0_kleinster_anteil), std::log(s), 24};
  return {std::log(1e-6), std::log(1e6), 48};
}

// Below PHIE 30 deg fields with a small s(0) run into the characteristic;
// from the s(0) where they just miss it, fields reach further the closer
// s(0) comes to it. That s(0) depends on PHIE alone, so a caller that asks
// for several PHIX keeps it.
struct Beruehrung {
  bool gesucht = false;
  std::optional<double> s0;
};

// It lies between the highest sample `unten` that breaks down and the one
// above it: bisection to round-off. None where it lies below 1e-3 of the
// range's top: PHIE just below 30 deg, where the fields there hug the
// characteristic from the axis on, cost thousands of steps each, and fit
// cones of about the closed-form limit, short of the largest wall angle found
// above them.
std::optional<double> beruehrung_suchen(const Gleichungen& f, const Bereich& b, double unten) {
  double oben = unten * std::exp((b.x_max - b.x_min) / b.proben);
  if (oben < std::exp(b.x_max) * 1e-3) return std::nullopt;
  for (int i = 0; i < 200 && oben - unten > 2.0 * std::numeric_limits<double>::epsilon() * oben; ++i) {
    const double mitte = 0.5 * (unten + oben);
    (laeuft_durch(f, mitte) ? oben : unten) = mitte;
  }
  return oben;
}

Feldgrenze grenze_suchen(const Gleichungen& f, double beta_w, const Bereich& b, Beruehrung& beruehrung) {
  // The limit is the largest wall angle that any s(0) fits. A field that runs
  // through to 90 deg with beta above its wall value has neighbours that fit
  // every wall up to 90 deg: those between it and a larger s(0) whose field
  // runs through and ends below, if no field between them breaks down. The
  // top of the range is taken for that one.
  double bester = -1.0, bester_x = 0.0;
  bool offen = false;
  // A coarse scan over s(0) on a log scale, then golden section around the
  // best sample.
  const double schritt = (b.x_max - b.x_min) / b.proben;
  std::optional<double> hoechster_bruch;  // the highest sample that broke down
  Wandtreffer oberster;
  for (int i = 0; i <= b.proben; ++i) {
    const double x = b.x_min + schritt * i;
    const Wandtreffer w = wandtreffer(f, beta_w, std::exp(x));
    if (!w.durch) {
      hoechster_bruch = std::exp(x);
      offen = false;  // a field below a breakdown has no such neighbours
    }
    offen = offen || w.offen;
    if (w.theta > bester) {
      bester = w.theta;
      bester_x = x;
    }
    oberster = w;
  }
  const bool endet_darunter = oberster.durch && !oberster.offen;
  offen = offen && endet_darunter;
  if (offen) return {Feldgrenzart::ohne_grenze, 0.0};
  const auto probe = [&](double s0) {
    const Wandtreffer w = wandtreffer(f, beta_w, s0);
    offen = offen || (w.offen && endet_darunter);
    return w.theta;
  };
  if (bester > 0.0) {
    const Probe p = goldener_schnitt(
        bester_x - schritt, std::min(bester_x + schritt, b.x_max), 40, 1e-6,
        [&](double x) { return probe(std::exp(x)); }, [](const Probe&) { return false; });
    bester = std::max(bester, p.wert);
  }
  if (!beruehrung.gesucht) {
    if (hoechster_bruch && *hoechster_bruch < std::exp(b.x_max)) {
      beruehrung.s0 = beruehrung_suchen(f, b, *hoechster_bruch);
    }
    beruehrung.gesucht = true;
  }
  // Towards the s(0) where fields meet the characteristic: 10 % above it,
  // 1 %, ... down to round-off. Each decade moves the wall angle by more,
  // and at last a step of s(0) in its last digit by more than the solver can
  // meet the wall condition with: the samples count only while that step
  // moves it by less than `aufloesung`. A field that runs through to 90 deg
  // with beta above its wall value counts as fitting every wall angle if the
  // meeting, on the slope of the decade before, passed 90 deg at such a
  // step.
  if (beruehrung.s0) {
    constexpr double aufloesung = 3e-5;  // [rad]
    const double s_stern = *beruehrung.s0;
    const double ulp = (std::nextafter(s_stern, 2.0 * s_stern) - s_stern) / s_stern;
    const double ln10 = std::log(10.0);
    double w_vor = nan, steigung = nan;  // the previous sample's wall angle, and its rise over the decade before it
    for (double anteil = 0.1; !offen; anteil /= 10.0) {
      const double s0 = s_stern * (1.0 + anteil);
      if (s0 == s_stern) break;
      const Wandtreffer w = wandtreffer(f, beta_w, s0);
      if (!w.durch) break;
      if (w.offen) {
        // The fraction of this decade at which the meeting passed 90 deg.
        const double teil =
            std::isfinite(steigung) && steigung > 0.0 ? std::clamp((pi / 2.0 - w_vor) / steigung, 0.0, 1.0) : 0.0;
        const double schritt90 =
            std::isfinite(steigung) ? steigung / ln10 * ulp / (anteil * 10.0 * std::pow(10.0, -teil)) : 0.0;
        offen = endet_darunter && schritt90 <= aufloesung;
        break;
      }
      if (std::isfinite(w_vor)) {
        steigung = w.theta - w_vor;
        if (std::abs(steigung) / ln10 * ulp / anteil > aufloesung) break;
      }
      bester = std::max(bester, w.theta);
      w_vor = w.theta;
    }
  }
  if (offen) return {Feldgrenzart::ohne_grenze, 0.0};
  if (!(bester > 0.0) || !std::isfinite(bester)) return {};
  return {Feldgrenzart::grenzwinkel, bester};
}

}  // namespace

std::optional<double> radialfeld_wandwinkel(double phie, double phix, double s0) {
  if (!eingaben_gueltig(pi / 4.0, phie, phix) || !(phix < phie) || !(s0 > 0.0)) return std::nullopt;
  const double k = std::sin(phie);
  const double beta_w = beta_wand_von(k, phix);
  if (!std::isfinite(beta_w)) return std::nullopt;
  const double w = wandtreffer(Gleichungen{1.0, k}, beta_w, s0).theta;
  return w > 0.0 ? std::optional<double>(w) : std::nullopt;
}

Feldgrenze radialfeld_grenzwinkel(double phie, double phix) {
  if (!eingaben_gueltig(pi / 4.0, phie, phix) || !(phix < phie)) return {};
  const double k = std::sin(phie);
  const double beta_w = beta_wand_von(k, phix);
  if (!std::isfinite(beta_w)) return {};
  const Gleichungen f{1.0, k};
  Beruehrung beruehrung;
  return grenze_suchen(f, beta_w, grenzbereich(k), beruehrung);
}

std::vector<Feldgrenzpunkt> radialfeld_grenzkurve(double phie, int punkte) {
  std::vector<Feldgrenzpunkt> kurve;
  if (punkte < 1 || !eingaben_gueltig(pi / 4.0, phie, 0.0)) return kurve;
  const double k = std::sin(phie);
  const Gleichungen f{1.0, k};
  const Bereich b = grenzbereich(k);
  Beruehrung beruehrung;
  for (int i = 0; i <= punkte; ++i) {
    // The last point just below PHIE, where the wall condition still has a
    // solution.
    const double phix = phie * std::min(static_cast<double>(i) / punkte, 0.999);
    const double beta_w = beta_wand_von(k, phix);
    kurve.push_back({phix, std::isfinite(beta_w) ? grenze_suchen(f, beta_w, b, beruehrung) : Feldgrenze{}});
  }
  return kurve;
}

const Radialfeld& Radialfeldspeicher::loesen(int m, double theta, double phie, double phix) {
  const Schluessel k{m, std::bit_cast<std::uint64_t>(theta), std::bit_cast<std::uint64_t>(phie),
                     std::bit_cast<std::uint64_t>(phix)};
  if (schluessel_ != k) {
    feld_ = radialfeld_loesen(m, theta, phie, phix);
    schluessel_ = k;
    ++loesungen_;
  }
  return feld_;
}

}  // namespace quarvel
