// Hopper coefficients of the slice equation and the flow-mode check.
//
// In the hopper the vertical stress gradient is g*rho - (trichter_n/h +
// stirnwand_k) * SIGMAV, h the distance from the (virtual) apex, and the wall
// normal stress is trichter_koeff * SIGMAV. Filling after Motzkus; discharge
// after Arnold and McLean on Jenike's radial stress field, valid only while the
// hopper gives mass flow.
#pragma once

#include "zustand.h"

namespace quarvel {

// Filling-state coefficients (Motzkus).
void trichter_fuellen(const Parameter& p, Trichterkoeffizienten& koeff, Ergebnis& erg);
// Discharge-state coefficients (Arnold and McLean), then the flow-mode check.
void trichter_entleeren(const Parameter& p, Trichterkoeffizienten& koeff, Ergebnis& erg);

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

}  // namespace quarvel
