// Bulk density models: constant, exponential function of stress, and curves
// fitted to measured (SIGMA, RHOB) pairs.
#pragma once

#include <optional>

#include "zustand.h"

namespace quarvel {

// The smallest SIGMA0 [Pa] the density function takes as entered: below it
// the function is RHOMIN plus its linear term alone. The parameter checks
// refuse a smaller SIGMA0, so no result is computed with another curve than
// the one entered.
inline constexpr double sigma0_kleinst = 1e-5;

// A density curve taken from the state (or from the editor's working copy)
// once, so that the integration does not re-read the state for each of its
// thousands of evaluations. It refers to the pair arrays of the state it was
// made from and must not outlive it.
class Dichtekurve {
 public:
  static Dichtekurve aus_zustand(const Parameter& p);
  // The fitted curve alone, as the value-pair editor draws it.
  static Dichtekurve aus_anpassung(const Dichteanpassung& a);
  // RHOB [kg/m3] at the stress s [Pa]; a negative (or NaN) stress counts as 0.
  double operator()(double s) const;

 private:
  Dichtemodell modell_ = Dichtemodell::angepasst;
  double rhomin_ = 0.0, rhomax_ = 0.0, rho_lin_ = 0.0, sigma0_ = 0.0;
  Anpassart anpassart_ = Anpassart::linear;
  std::int32_t n_ = 0;
  const Paarfeld* x_ = nullptr;
  const Paarfeld* y_ = nullptr;
  double fit_b_ = 0.0, fit_m_ = 0.0, fit_rhomin_ = 0.0, fit_rhomax_ = 0.0, fit_sigma0_ = 0.0;
};

// RHOB [kg/m3] at the stress sigma [Pa] from the state's density model.
// A negative (or NaN) stress counts as 0.
double rhob_sigma(const Parameter& p, double sigma);
// RHOB on the curve of the value-pair editor's working copy (fitted kinds only).
double rhob_sigma_kopie(const Arbeitskopie& a, double sigma);

// Least-squares line of work column b over work column a (1 SIGMA, 2 RHOB,
// 3 ln SIGMA, 4 transformed RHOB of the exponential fit); rows whose column-a
// value is 0 are left out. Stores the working copy's fit_m, fit_b and fit_fehler.
// Returns false when the line is not determined (fewer than two distinct x),
// and then stores slope 0 through the mean of y.
bool regression(Arbeitskopie& a, int spalte_a, int spalte_b);

enum class Anpassung {
  ok,
  zu_wenige_paare,          // fewer than two pairs
  logarithmus_undefiniert,  // a SIGMA <= 0 for the logarithmic curve, or a RHOB
                            // not below the starting RHOMAX of the exponential fit
  nicht_bestimmt,           // the pairs do not determine a line (equal SIGMA)
  keine_saettigung,         // exponential: the residual kept falling up to the
                            // search bound; the pairs do not level off
};

// Fits the curve of the working copy's kind to its pairs 1..anzahl_wertepaare
// (sorted by ascending SIGMA, no zeros).
// Nothing but the work columns is changed unless the result is ok or
// keine_saettigung (see the definition for what is stored then).
Anpassung anpassung_berechnen(Arbeitskopie& a);

// Coefficient of determination of a fitted curve over its pairs
// 1..anzahl_wertepaare: R² = 1 - SS_res / SS_tot, with the residuals
// RHOB - curve(SIGMA) and SS_tot the spread of RHOB about its mean. Empty
// with fewer than two pairs, and where every RHOB is the same (nothing to
// explain). It may be negative: a curve worse than the mean.
std::optional<double> bestimmtheitsmass(const Dichteanpassung& a);

// Upper bound of the passes of the exponential fit's RHOMAX search: R grows by
// 0.1 % a pass, so this lets RHOMAX reach about 1000 times the largest
// measured RHOB, far beyond any real bulk solid.
inline constexpr int max_rhomax_schritte = 6920;

}  // namespace quarvel
