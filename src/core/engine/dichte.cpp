#include "dichte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarvel {

namespace {

// 1 - exp(-x), the share of RHOMAX - RHOMIN reached, to within an ulp: expm1
// keeps it exact for small x, where 1 - exp(-x) would cancel. From x = ln 2
// on exp(-x) <= 1/2 and the difference is exact to the rounding of exp, and
// exp takes about half the time of expm1.
double zuwachsanteil(double x) {
  if (x >= std::numbers::ln2) return 1.0 - std::exp(-x);
  return -std::expm1(-x);
}

// Density rising from rmin at zero stress towards rmax. A characteristic
// stress of 0 (an unfitted curve) would give 0/0 at zero stress: rmin then.
double saettigung(double s, double rmin, double rmax, double s0) {
  if (s0 == 0.0) return rmin;
  return rmin + (rmax - rmin) * zuwachsanteil(s / s0);
}

double interpolation(double s, std::int32_t n, const Paarfeld& x, const Paarfeld& y) {
  // The pairs are the curve: at least two are needed; fewer cannot occur after
  // a take-over but may stand in a file.
  if (n > max_wertepaare) n = max_wertepaare;
  if (n <= 0) return 0.0;
  if (n == 1) return y[1];
  int i = 1;
  while (i <= n && !(s < x[i])) ++i;
  if (i == 1) i = 2;      // extrapolate below the first pair
  if (i == n + 1) i = n;  // extrapolate above the last pair
  const double dx = x[i] - x[i - 1];
  if (dx == 0.0) return y[i];  // two pairs at one SIGMA: no slope to follow
  return y[i - 1] + (s - x[i - 1]) * (y[i] - y[i - 1]) / dx;
}

const Paarfeld& spalte(const Arbeitskopie& a, int nr) {
  switch (nr) {
    case 1: return a.anpassung.werte_sigma;
    case 2: return a.anpassung.werte_rhob;
    case 3: return a.werte_ln_sigma;
    default: return a.werte_y;
  }
}

}  // namespace

Dichtekurve Dichtekurve::aus_zustand(const Parameter& p) {
  Dichtekurve k = aus_anpassung(p.anpassung);
  k.modell_ = p.dichtemodell;
  k.rhomin_ = p.rhomin;
  k.rhomax_ = p.rhomax;
  k.rho_lin_ = p.rho_lin;
  k.sigma0_ = p.sigma0;
  return k;
}

Dichtekurve Dichtekurve::aus_anpassung(const Dichteanpassung& a) {
  Dichtekurve k;
  k.anpassart_ = a.anpassart;
  k.n_ = a.anzahl_wertepaare;
  k.x_ = &a.werte_sigma;
  k.y_ = &a.werte_rhob;
  k.fit_b_ = a.fit_b;
  k.fit_m_ = a.fit_m;
  k.fit_rhomin_ = a.fit_rhomin;
  k.fit_rhomax_ = a.fit_rhomax;
  k.fit_sigma0_ = a.fit_sigma0;
  return k;
}

double Dichtekurve::operator()(double s) const {
  if (!(s >= 0.0)) s = 0.0;
  switch (modell_) {
    case Dichtemodell::konstant: return rhomin_;
    case Dichtemodell::funktion:
      if (sigma0_ < sigma0_kleinst) return rhomin_ + rho_lin_ * s;
      return rhomin_ + rho_lin_ * s + (rhomax_ - rhomin_) * zuwachsanteil(s / sigma0_);
    case Dichtemodell::angepasst: break;
  }
  switch (anpassart_) {
    case Anpassart::linear: return fit_m_ * s + fit_b_;
    case Anpassart::logarithmisch: return fit_m_ * std::log(s < 1.0 ? 1.0 : s) + fit_b_;
    case Anpassart::exponentiell: return saettigung(s, fit_rhomin_, fit_rhomax_, fit_sigma0_);
    case Anpassart::interpolation: return interpolation(s, n_, *x_, *y_);
    default: return 0.0;
  }
}

double rhob_sigma(const Parameter& p, double sigma) { return Dichtekurve::aus_zustand(p)(sigma); }

double rhob_sigma_kopie(const Arbeitskopie& a, double sigma) { return Dichtekurve::aus_anpassung(a.anpassung)(sigma); }

bool regression(Arbeitskopie& a, int spalte_a, int spalte_b) {
  const int n = a.anpassung.paarzahl();
  const Paarfeld& xa = spalte(a, spalte_a);
  const Paarfeld& yb = spalte(a, spalte_b);
  int j = 0;
  double sx = 0.0, sy = 0.0, sxy = 0.0, sxx = 0.0;
  for (int k = 1; k <= n; ++k) {
    if (xa[k] == 0.0) continue;
    ++j;
    sx += xa[k];
    sy += yb[k];
    sxy += xa[k] * yb[k];
    sxx += xa[k] * xa[k];
  }
  double m = 0.0;
  double b = 0.0;
  bool bestimmt = true;
  if (n < 2) {
    // A single pair: the line through the origin.
    bestimmt = sx != 0.0;
    m = bestimmt ? sy / sx : 0.0;
  } else {
    const double nenner = j > 0 ? sxx - sx * sx / j : 0.0;
    if (j < 2 || nenner == 0.0) {
      bestimmt = false;
      b = j > 0 ? sy / j : 0.0;
    } else {
      m = (sxy - sx * sy / j) / nenner;
      b = (sy - sx * m) / j;
    }
  }
  a.anpassung.fit_m = m;
  a.anpassung.fit_b = b;
  double summe = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double r = a.werte_y[k] - (m * a.anpassung.werte_sigma[k] + b);
    summe += r * r;
  }
  a.fit_fehler = n > 0 ? summe / n : 0.0;
  return bestimmt;
}

std::optional<double> bestimmtheitsmass(const Dichteanpassung& a) {
  const int n = a.paarzahl();
  if (n < 2) return std::nullopt;
  double mittel = 0.0;
  const Paarfeld& sigma = a.werte_sigma;
  const Paarfeld& rhob = a.werte_rhob;
  for (int k = 1; k <= n; ++k) mittel += rhob[k];
  mittel /= n;
  const Dichtekurve kurve = Dichtekurve::aus_anpassung(a);
  double rest = 0.0, gesamt = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double y = rhob[k];
    const double r = y - kurve(sigma[k]);
    rest += r * r;
    gesamt += (y - mittel) * (y - mittel);
  }
  if (!(gesamt > 0.0) || !std::isfinite(rest)) return std::nullopt;
  return 1.0 - rest / gesamt;
}

Anpassung anpassung_berechnen(Arbeitskopie& a) {
  const int n = a.anpassung.paarzahl();
  if (n < 2) return Anpassung::zu_wenige_paare;
  Dichteanpassung& f = a.anpassung;
  for (int k = 1; k <= n; ++k) {
    const double s = f.werte_sigma[k];
    a.werte_ln_sigma[k] = s > 0.0 ? std::log(s) : 0.0;
  }

  switch (f.anpassart) {
    case Anpassart::linear: return regression(a, 1, 2) ? Anpassung::ok : Anpassung::nicht_bestimmt;
    case Anpassart::logarithmisch:
      for (int k = 1; k <= n; ++k) {
        if (!(f.werte_sigma[k] > 0.0)) return Anpassung::logarithmus_undefiniert;
      }
      return regression(a, 3, 2) ? Anpassung::ok : Anpassung::nicht_bestimmt;
    case Anpassart::exponentiell: break;
    default: return Anpassung::ok;  // interpolation: the pairs are the curve
  }

  // Exponential curve: for a trial RHOMAX R the pairs lie on a straight line
  // ln((R - RHOB)/R) = -SIGMA/SIGMA0 + ln((R - RHOMIN)/R). R grows from just
  // above the last RHOB until the residual of that line stops falling.
  double r = 1.001 * f.werte_rhob[n];
  if (!(r > 0.0)) return Anpassung::logarithmus_undefiniert;
  for (int k = 1; k <= n; ++k) {
    if (!(f.werte_rhob[k] < r)) return Anpassung::logarithmus_undefiniert;
  }

  double vorher = 1e9;
  f.fit_rhomax = r;
  for (int schritt = 1;; ++schritt) {
    for (int k = 1; k <= n; ++k) a.werte_y[k] = std::log((r - f.werte_rhob[k]) / r);
    if (!regression(a, 1, 4)) return Anpassung::nicht_bestimmt;
    f.fit_sigma0 = -1.0 / f.fit_m;
    f.fit_rhomin = r - std::exp(f.fit_b) * r;
    r *= 1.001;
    f.fit_rhomax = r;
    if (a.fit_fehler > vorher) return Anpassung::ok;
    vorher = a.fit_fehler;
    // Pairs that are straight or curve upwards never reach a minimum: the
    // curve of the last pass is kept (its RHOMAX is the bound) and the caller
    // learns that the data do not level off.
    if (schritt >= max_rhomax_schritte) return Anpassung::keine_saettigung;
  }
}

}  // namespace quarvel
