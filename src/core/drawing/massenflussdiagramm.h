// The mass-flow chart: how far a hopper is from the mass-flow limit, and
// which wall friction would tip it into funnel flow. For the silo's bulk
// solid (PHIE) it draws the limit hopper angle over the hopper's wall
// friction angle PHIX, the mass-flow region below that curve and below the
// line PHIX = PHIE - phix_abstand_grad, thin grey curves of a few other PHIE
// for orientation, and the silo's hopper as a marker labelled with its flow
// mode.
//
// Axes as in the classic design charts: the wall inclination theta against
// the vertical runs to the right (0 to 60 degrees), PHIX upwards (0 to PHIE).
// Every limit value comes from the engine's flow-mode check
// (fliessart_berechnen); nothing here restates its formulas.
//
// Curve of the silo's own hopper kind (circular cross-section: conical,
// rectangular: wedge) thick, the other kind thin and dashed for comparison;
// the orientation curves and the shaded region belong to the silo's kind.
#pragma once

#include <optional>

#include "engine/trichter.h"
#include "engine/zustand.h"
#include "leinwand.h"

namespace quarvel {

inline constexpr double massenfluss_theta_max = 60.0;  // right end of the theta axis [deg]
// PHIE of the grey orientation curves [deg].
inline constexpr double orientierungs_phie[] = {30.0, 40.0, 50.0, 60.0};

// The pens of the chart's lines, also for the tests that look for them. The
// comparison curve is dashed by the chart itself, in pieces of this pen.
namespace massenflussstift {
inline constexpr Stift eigene_art{farbe::dunkelblau, 3, Linienart::durchgezogen};
inline constexpr Stift andere_art{farbe::dunkelblau, 1, Linienart::durchgezogen};
inline constexpr Stift orientierung{Farbe{150, 150, 150}, 1, Linienart::durchgezogen};
inline constexpr Stift phix_grenze{farbe::rot, 2, Linienart::gestrichelt};
// The cone's limit of the solved radial stress field, dotted by the chart.
inline constexpr Stift radialfeld{Farbe{128, 0, 128}, 2, Linienart::durchgezogen};
}  // namespace massenflussstift
inline constexpr Farbe massenfluss_flaeche{200, 238, 200};  // the shaded mass-flow region

// The hopper formulas a cross-section gets, as the check decides them: kreis
// for the conical hopper, rechteck (wedge) for every other value.
inline Querschnitt trichterart(Querschnitt q) {
  return q == Querschnitt::kreis ? Querschnitt::kreis : Querschnitt::rechteck;
}

// The silo's hopper as the chart shows it. In the discharge state the flow
// mode is the one the main window reports (the state's coefficients, set by
// the run cycle); in the filling state the engine runs no check, so it is
// computed here on a copy of the coefficients: what the hopper would give on
// discharge.
struct Massenflusslage {
  bool trichter = false;  // the silo has a hopper
  bool entleeren = false;
  Querschnitt art = Querschnitt::rechteck;  // kreis or rechteck, after trichterart
  double theta_grad = 0.0, phie_grad = 0.0, phix_grad = 0.0;
  Fliessart fliessart;                   // limit angle and flow mode at the hopper's angles
  std::optional<double> phix_kipp_grad;  // phix_kippwinkel (engine/trichter.h) at the hopper's theta
};
Massenflusslage massenflusslage(const Berechnungszustand& z);

// Chart coordinates (degrees) to target units.
struct Massenflussskala {
  Rechteck feld;          // the plot area; theta 0 at its left, PHIX 0 at its bottom edge
  double phix_max = 1.0;  // PHIX at the top edge [deg]

  // Rounded to the nearest; points far outside are clamped as koordinate does.
  int x(double theta_grad) const;
  int y(double phix_grad) const;
};

struct Massenflussvorgaben {
  Rechteck ziel;    // painted white first
  Schrift schrift;  // name and height of every text; colours and weight are set here
  int sprache = 0;  // 0 German, 1 English
  char dezimaltrenner = '.';
};

// What was drawn where, for the tests and a caller that points at the chart.
struct Massenflussbild {
  Massenflussskala skala;
  Massenflusslage lage;
  bool marke = false;  // the hopper's marker was drawn at (marke_x, marke_y)
  int marke_x = 0, marke_y = 0;
};

// Draws the whole chart into v.ziel. Layout from the top: the title (hopper
// kind and PHIE), two lines on the distance to the limit (the limit angle at
// the hopper's PHIX, the tipping PHIX at its theta) and, in the filling
// state, a note that the flow mode applies on discharge; the plot; below it
// the theta axis title and the legend, which wraps to the width. Without a
// hopper the plot says so where the marker would be. A target too small for
// a plot (below about 12 font heights) is only painted white. Draws nothing
// outside the target, also for a PHIE that is 0 or not finite (then the PHIX
// axis runs to 1 degree and no curve of the silo is drawn).
Massenflussbild massenflussdiagramm_zeichnen(Leinwand& l, const Berechnungszustand& z, const Massenflussvorgaben& v);

}  // namespace quarvel
