// The legend of the stress diagrams, on the screen and on paper: which curves
// it names, in which colour and line, and where the names and the samples of
// the lines go. The screen diagram and the printed diagram page both draw
// theirs here, each in the arrangement that suits its room.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "diagramm.h"
#include "leinwand.h"
#include "zeichenstil.h"

namespace quarvel {

// One curve of the legend: its name, drawn in the colour of its pen, and the
// pen for the sample of its line.
struct Legendeneintrag {
  std::string_view name;
  Stift stift;
};

// The entries of the curve sets: of each set SIGMAV (black, breite_v) then
// SIGMAW (blue, breite_w), in the set's line style, so that a sample looks
// like its curve.
std::vector<Legendeneintrag> legendeneintraege(const std::vector<Kurvensatz>& saetze, int breite_v, int breite_w);

enum class Legendenform : std::uint8_t {
  // The names only, right to left from x: each starts where the names up to
  // it, two blanks apart, would start as one text ending at x.
  text,
  // One line from x: each name after a sample of its line three digits
  // long and a blank, the entries two blanks apart.
  zeile,
  // A column per curve set (SIGMAV and SIGMAW entries in pairs), SIGMAW
  // above SIGMAV, each sample line from left of its name to the column's
  // sample start.
  spalten,
};

struct Legendenspalte {
  int text = 0;    // left end of the names
  int muster = 0;  // where the samples end on the left
};

struct Legendenlage {
  Legendenform form = Legendenform::text;
  int oben = 0;  // top of the names (spalten: of the first row)
  int x = 0;     // text: right end of the names; zeile: left end of the line
  // spalten only: one per curve set, the row pitch, the samples' depth below
  // the top of their names and their gap to the names.
  std::vector<Legendenspalte> spalten;
  int zeilenabstand = 0;
  int muster_tiefe = 0;
  int muster_luecke = 0;
};

// Width of a legend of form text or zeile in the current font.
int legendenbreite(Leinwand& l, std::span<const Legendeneintrag> eintraege, Legendenform form);

// Draws the legend with opaque names in the font of `stil` and returns the
// boxes of the names, in drawing order. The sets of the form spalten are
// drawn from the last, so that the first set's column lies on top.
std::vector<Rechteck> legende_zeichnen(Zeichenstil& stil, std::span<const Legendeneintrag> eintraege,
                                       const Legendenlage& lage);

}  // namespace quarvel
