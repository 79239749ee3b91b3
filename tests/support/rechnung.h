// A computed state for the tests of what is drawn or shown from it.
#pragma once

#include <memory>

#include "engine/zustand.h"

namespace quarvel::testhilfe {

// The default silo changed by `anpassen`, derived and computed as the run
// cycle does it. Defined with the diagram tests.
std::unique_ptr<Berechnungszustand> berechnet(void (*anpassen)(Berechnungszustand&));

}  // namespace quarvel::testhilfe
