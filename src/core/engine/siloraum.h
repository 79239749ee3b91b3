// Heights and volumes of the silo and of the bulk solid in it, on numbers.
//
// The parameter form shows them from its entries before any run, and the
// record of a run (Kennwerte) from the calculation state: both call these
// functions, so that the form's calculated fields and the record cannot
// disagree. Lengths m, volumes m3.
#pragma once

#include "kegel.h"
#include "zustand.h"

namespace quarvel {

// The silo's sections from the outlet up. A section that is off has height 0.
struct Siloraum {
  bool kreis = false;     // circular cross-section (else rectangular)
  bool trichter = false;  // the silo has a hopper
  double d = 0.0;         // diameter or width above the hopper [m]
  double l = 0.0;         // length of the rectangular cross-section [m]
  double a = 0.0;         // outlet diameter or width [m]
  double t = 0.0;         // tan of the hopper wall angle against the vertical
  double h_u = 0.0;       // section below the hopper [m]
  double h_t = 0.0;       // hopper [m]
  double h_s = 0.0;       // section above the hopper [m]

  double top() const { return h_u + h_t; }          // hopper top above the outlet [m]
  double hoehe() const { return h_u + h_t + h_s; }  // silo height [m]
};

// The silo the parameters describe, read as the parameter form reads them:
// the section below the hopper counts only when it is on and higher than 0,
// the one above only when it is on. Tan theta and the hopper height come
// from querschnitt_ableiten.
Siloraum siloraum(const Parameter& p);

// The heap on a filling to f [m] (apex included) at an angle of repose of
// tan tan_phir.
Kegel kegel_im_silo(const Siloraum& s, double f, double tan_phir);

// Volume of a hopper (cone or wedge frustum) of height h [m] from the outlet
// a up to the width w [m]; l the length of a wedge [m].
double trichtervolumen(bool kreis, double l, double a, double w, double h);

// Volume of the whole silo [m3].
double silovolumen(const Siloraum& s);

// Volume of the bulk solid [m3] filled to z0 [m] above the outlet (the foot
// of the heap), with the heap kegel on it, or without one (nullptr): then a
// surface inside the hopper is as wide as the hopper there.
double schuettgutvolumen(const Siloraum& s, double z0, const Kegel* kegel);

}  // namespace quarvel
