// The reason a calculation is not valid, as the user reads it.
#pragma once

#include <string_view>

#include "engine/zustand.h"
#include "tkonst.h"

namespace quarvel {

// Empty for Rechenfehler::keiner; sprache 0 German, 1 English.
std::string_view rechenfehler_text(Rechenfehler f, int sprache);

// The short message of a result that is not valid in the window and the
// report: the reason itself where the user can tell what went wrong from it,
// else the general message.
const Textpaar& ungueltig_meldung(Rechenfehler f);

}  // namespace quarvel
