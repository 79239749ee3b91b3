// A drawing as an SVG file, written by our own canvas: the vector picture
// the "Save as…" of a diagram and the clipboard give. One target unit is one
// CSS pixel (1/96 inch), so the picture keeps the screen's size on paper.
//
// Texts are measured with Arial's advance widths, as the report measures
// them: the layout is the one a viewer with Arial or Liberation Sans shows.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "leinwand.h"

namespace quarvel {

// The whole file, UTF-8: a view box of breite × hoehe units on white, the
// title in <title>, then what `zeichnen` draws into Rechteck{0, 0, breite,
// hoehe}. Texts that are not valid UTF-8 (a file name from a foreign code
// page) get U+FFFD for each bad byte, so the file stays well-formed XML.
std::string svg_zeichnen(const std::function<void(Leinwand&, const Rechteck&)>& zeichnen, int breite, int hoehe,
                         std::string_view titel);

}  // namespace quarvel
