// The fitted density curve of the value-pairs editor as a user reads it: the
// equation of the chosen kind with its coefficients put in, and R².
#pragma once

#include <string>

#include "engine/zustand.h"

namespace quarvel {

// Two lines: the equation in the notation of the fit choices, SIGMA in Pa and
// RHOB in kg/m3, coefficients to 5 significant digits ("RHOB =
// 0.012346*SIGMA + 1312.4"), then "R² = 0.98741" (R² to 4 decimals, the line left out
// where it is not defined). Interpolation has no coefficients: one line says
// so. Call it for a curve that was fitted to its own pairs.
std::string anpassung_gleichung(const Dichteanpassung& a, int sprache, char dezimaltrenner = '.');

}  // namespace quarvel
