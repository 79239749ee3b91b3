// The RHOB-SIGMA diagram of the value-pairs editor: the measured pairs of the
// working copy as small squares and the fitted curve through them, green
// where measurements back it (smallest to largest measured SIGMA) and red
// where it is extrapolated (down to a tenth of the smallest SIGMA, up to 1.5
// times the largest). Drawn on any Leinwand, so the tests can check it as
// geometry.
//
// Ranges: SIGMA from -xmax/9 to xmax = 1.2 * largest SIGMA (a tenth of the
// width lies left of SIGMA = 0), RHOB from 0 at 93 % of the height up to
// 1.5 * the RHOB of the pair with the largest SIGMA at the top edge.
#pragma once

#include <optional>

#include "diagramm.h"
#include "engine/zustand.h"
#include "leinwand.h"

namespace quarvel {

// Grid step of an axis that runs up to v: a whole number that puts about 3 to
// 8 lines into the axis. The power of ten comes from round(ln(v)/2.3 - 0.5);
// more than 8 steps double it, fewer than 3 halve it (rounded, ties to even).
// 6000 -> 1000, 1050 -> 500, 900 -> 200. The step never falls below 1: an
// axis shorter than 3 (where the rule would give 0 and a grid loop would
// never advance) gets lines at the whole numbers inside it, if any.
// Returns 0 for v that is not a finite positive number (no grid).
double dichte_gitterschritt(double v);

// Draws the diagram anew into `ziel` (first filled white) from a fitted
// density: pairs 1..anzahl_wertepaare, sorted by ascending SIGMA as the
// editor leaves them, and its curve. Tick labels and
// axis titles use `schrift` in grey; every grid line is labelled where its
// label does not run into a title or another label. `mit_kurve` false leaves the curve out
// (the editor does so when the fit failed and its coefficients do not belong
// to these pairs).
//
// The mapping (the same as the stress diagram's, RHOB taking the place of
// the height) is returned; with fewer than two pairs nothing at all is drawn
// and the result is empty. Ranges that give no usable scale (a largest SIGMA
// or RHOB that is 0, negative, not finite or beyond 1e300) are drawn as if
// that value were 1, so nothing divides by 0 and every grid loop ends.
std::optional<Diagrammskala> dichtediagramm_zeichnen(Leinwand& l, const Dichteanpassung& a, const Rechteck& ziel,
                                                     const Schrift& schrift, bool mit_kurve = true);

}  // namespace quarvel
