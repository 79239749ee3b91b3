// The other stress state of a calculation: filling and discharge computed
// from the same parameters, for comparing the two. The user's calculation
// stays as it is; the other state is computed on a copy the caller keeps.
#pragma once

#include <cstdint>

#include "zustand.h"

namespace quarvel {

enum class Spannungszustand : std::uint8_t { fuellen, entleeren };

// The state the parameters ask for (entleeren is always !fuellen).
inline Spannungszustand spannungszustand(const Parameter& p) {
  return p.fuellen ? Spannungszustand::fuellen : Spannungszustand::entleeren;
}
inline Spannungszustand anderer_zustand(Spannungszustand s) {
  return s == Spannungszustand::fuellen ? Spannungszustand::entleeren : Spannungszustand::fuellen;
}
// Sets both flags, so that exactly one of them holds.
inline void spannungszustand_setzen(Parameter& p, Spannungszustand s) {
  p.fuellen = s == Spannungszustand::fuellen;
  p.entleeren = !p.fuellen;
}

// Computes `quelle` in the other stress state into `ziel`: a copy of the
// whole state with the flags turned over, cleared, prepared and integrated
// as a run does it. `quelle` is only read; it needs derived geometry (as
// after a run or a parameter take-over), not a finished calculation. `ziel`
// must be another object: the state is large, so the caller allocates it
// once and passes it again for every run.
void anderen_zustand_berechnen(const Berechnungszustand& quelle, Berechnungszustand& ziel);

// The same in the same stress state with the hopper's other method
// (approximation or solved radial field), for a diagram that shows both.
void andere_methode_berechnen(const Berechnungszustand& quelle, Berechnungszustand& ziel);

}  // namespace quarvel
