// Hopper coefficients of the slice equation and the flow-mode check.
//
// In the hopper the vertical stress gradient is g*rho - (trichter_n/h +
// stirnwand_k) * SIGMAV, h the distance from the (virtual) apex, and the wall
// normal stress is trichter_koeff * SIGMAV. Filling after Motzkus; discharge
// after Arnold and McLean on Jenike's radial stress field, valid only while the
// hopper gives mass flow.
#pragma once

#include <optional>

#include "radialfeld.h"
#include "zustand.h"

namespace quarvel {

// Filling-state coefficients (Motzkus).
void trichter_fuellen(const Parameter& p, Trichterkoeffizienten& koeff, Ergebnis& erg);
// Discharge-state coefficients, then the flow-mode check. Made from the
// wall-stress factor F of Arnold and McLean's approximation, or, with the
// method radialfeld in p, from F of the solved radial stress field; where
// that field does not exist the result is not valid (radialfeld_fehlt) and
// the approximation's coefficients stand. With a field store the field is
// taken from it (solved only for a hopper it does not hold), else solved.
void trichter_entleeren(const Parameter& p, Trichterkoeffizienten& koeff, Ergebnis& erg,
                        Radialfeldspeicher* feldspeicher = nullptr);

// Arnold and McLean's wall-stress factor F = sigma_w / (rho g r) of a hopper
// of wall angle theta for PHIE phie and PHIX phix (radians).
double naeherung_F(Querschnitt querschnitt, double theta, double phie, double phix);

// Both methods for the hopper of p: the approximation's F and the solved
// field, and for a cone with mit_grenzwinkel how far the field reaches (a few
// milliseconds, about 10 below PHIE 30 deg: only where it is shown).
struct Trichtervergleich {
  double F_naeherung = 0.0;
  Radialfeld feld;
  std::optional<Feldgrenze> feldgrenze;
};
Trichtervergleich trichter_vergleichen(const Parameter& p, bool mit_grenzwinkel);

// The hopper exponent of the solved radial field: 1 for the cone, 0 for the
// wedge (plane flow).
inline int radialfeld_m(Querschnitt querschnitt) { return querschnitt == Querschnitt::kreis ? 1 : 0; }

// Mass flow needs PHIE to exceed the hopper's PHIX by more than this [deg].
inline constexpr double phix_abstand_grad = 3.0;
// Safety margin subtracted from the conical limit angle [deg]; the wedge limit
// comes from a fitted curve and keeps none.
inline constexpr double kegel_sicherheitsabstand_grad = 2.0;

struct Fliessart {
  double theta_grenz = 0.0;  // limit hopper angle [deg]
  bool massenfluss = false;
  bool definiert = true;  // false: the conical limit does not exist (PHIE < arcsin 1/3)
};

// Mass-flow limit of a conical (Querschnitt::kreis) or wedge-shaped hopper
// of wall angle theta for PHIE phie and hopper PHIX phix, all in radians.
Fliessart fliessart_berechnen(Querschnitt querschnitt, double theta, double phie, double phix);
// The same, stored into theta_grenz and massenfluss of the state. The result
// validity is left alone: the silo sketch runs this check on entries that are
// not yet taken over.
Fliessart fliessart_pruefen(Trichterkoeffizienten& koeff, Querschnitt querschnitt, double theta, double phie,
                            double phix);

// The PHIX [deg] at which a hopper of this kind and wall angle theta [deg]
// tips from mass flow into funnel flow for PHIE phie [deg]: mass flow for
// every PHIX below it, funnel flow from it on. The mass-flow limit along the
// PHIX axis of the mass-flow chart, found by bisection on the check's own
// decision (mass flow ends only once as PHIX grows: the limit angle falls
// with PHIX), to within 1e-6 degrees. Empty when even PHIX = 0 gives funnel
// flow, or the angles are not finite.
std::optional<double> phix_kippwinkel(Querschnitt art, double theta_grad, double phie_grad);

}  // namespace quarvel
