// The result of a run as one JSON object for scripts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/zustand.h"
#include "studie/studie.h"

namespace quarvel {

// gueltig with grund (the reasons, empty when valid), warnungen (messages of
// a result that still holds, such as the exceeded RHOB data range), the
// stress state computed (zustand: "fill" or "discharge"), the flow mode, the flags, masse, sigmav_outlet (SIGMAV at
// i_ende), the shown slice range and the rows of the result file, rounded as in the file. One key a line, each row on a
// line of its own. In the discharge state with a hopper, radialfeld compares
// the hopper's methods: F of the solved radial stress field (null where it
// does not exist, with grund in the language `sprache`), F_naeherung of the
// approximation, methode (the one the stresses were computed with:
// "naeherung" or "radial") and, for a cone, theta_grenz_feld, the field's
// limit angle in degrees, "ohne_grenze" where the field fits every wall angle
// or "kein_feld" where it fits none (PHIX >= PHIE). kennwerte holds the
// run's characteristic values (Kennwerte) with the unit in each key's name,
// every key always there, null where a value does not apply.
std::string ergebnis_json(const Berechnungszustand& z, std::string_view grund,
                          const std::vector<std::string_view>& warnungen, int sprache);

// The points of a parameter study as one JSON array, one object a line with
// the keys of the CSV (the input's field name first); a refused point has
// null for its numbers and flags.
std::string studie_json(const Studieneingabe& e, std::span<const Studienpunkt> punkte, int sprache);

}  // namespace quarvel
