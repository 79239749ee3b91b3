// The reason a calculation is not valid, as the user reads it.
#pragma once

#include <string_view>

#include "engine/zustand.h"

namespace quarvel {

// Empty for Rechenfehler::keiner; sprache 0 German, 1 English.
std::string_view rechenfehler_text(Rechenfehler f, int sprache);

}  // namespace quarvel
