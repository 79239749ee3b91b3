// The width of a text in Arial (and the metric-compatible Liberation Sans)
// from the font's advance widths, without a font at hand: the report lays
// itself out twice, once only to count its pages, and a line break decided
// by this measure falls on the same word in both passes and on every
// machine.
#pragma once

#include <string_view>

namespace quarvel {

// Width of the UTF-8 text at a font height of `hoehe` (the em), rounded up.
// Latin-1 letters take their base letter's width; other characters outside
// Latin-1 count as a wide letter. Kerning is ignored; it only narrows a line.
int arial_textbreite(std::string_view text, int hoehe, bool fett = false);

}  // namespace quarvel
