// What the user reads about a result: how it was computed, and why it is
// not valid where it is not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/radialfeld.h"
#include "engine/zustand.h"
#include "tkonst.h"

namespace quarvel {

// The stress state as the status field, the report and the printouts name
// it, with the hopper method where it enters the result ("Discharging,
// hopper: radial field"): the same file gives different discharge results
// by the two methods.
std::string zustandstext(const Berechnungszustand& z, int sprache);
// The hopper method alone ("approximation", "radial field").
std::string_view trichtermethode_text(Trichtermethode m, int sprache);

// Empty for Rechenfehler::keiner.
std::string_view rechenfehler_text(Rechenfehler f, int sprache);

// Why no radial stress field was found; empty for Radialfeldgrund::keiner.
std::string_view radialfeld_grund_text(Radialfeldgrund g, int sprache);

// The short message of a result that is not valid in the window and the
// report: the reason itself where the user can tell what went wrong from it,
// else the general message.
const Text& ungueltig_meldung(Rechenfehler f);

// What the user should know of a computed result that still holds, in the
// order every output shows it: the density beyond its measured pairs, then
// an end-wall angle the parameter file did not hold (taken as 0) where it
// acts, a rectangular silo with a hopper. Funnel flow is no warning but a
// reason the result is not valid.
std::vector<const Text*> ergebnis_warnungen(const Berechnungszustand& z);

}  // namespace quarvel
