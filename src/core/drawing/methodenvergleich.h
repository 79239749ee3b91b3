// How far Arnold and McLean's approximation of the discharging hopper lies
// from the solved radial stress field: the wall-stress factor F of both at
// the limit angle the program's flow check allows, over PHIX for a few
// PHIE, as numbers and as a plot.
#pragma once

#include <optional>
#include <vector>

#include "engine/zustand.h"
#include "leinwand.h"

namespace quarvel {

// F of the approximation over F of the field, minus 1, for a hopper of wall
// angle theta (angles in degrees); none where the field does not exist.
std::optional<double> methodenabweichung(Querschnitt art, double theta_grad, double phie_grad, double phix_grad);

// Where over every wall angle up to the flow check's limit (the cone's with
// its safety margin) the approximation lies farthest above and below the
// field: the deviations and their angles [deg]. None where no hopper gives
// mass flow (PHIX above PHIE - 3 deg, or no conical limit), or where the
// field is missing at an angle.
struct Abweichungsbereich {
  double groesste = 0.0, theta_groesste = 0.0;
  double kleinste = 0.0, theta_kleinste = 0.0;
};
std::optional<Abweichungsbereich> abweichungsbereich(Querschnitt art, double phie_grad, double phix_grad);

struct Vergleichspunkt {
  double phix_grad = 0.0;
  double theta_grad = 0.0;           // the program's limit angle at this PHIX
  std::optional<double> abweichung;  // at that angle
};
struct Vergleichskurve {
  Querschnitt art = Querschnitt::kreis;
  double phie_grad = 0.0;
  std::vector<Vergleichspunkt> punkte;
};

// For PHIX from phix_von to phix_bis in steps of 1 degree, up to PHIE - 3
// degrees (above it no hopper gives mass flow), at the limit angle of the
// flow check (the cone's with its safety margin).
Vergleichskurve vergleichskurve(Querschnitt art, double phie_grad, double phix_von, double phix_bis);

// The curves in percent over PHIX: cones solid, wedges dashed, one colour
// per PHIE, with axes, grid and legend, in the target rectangle.
void methodenvergleich_zeichnen(Leinwand& l, const Rechteck& ziel, const std::vector<Vergleichskurve>& kurven,
                                const Schrift& schrift);

}  // namespace quarvel
