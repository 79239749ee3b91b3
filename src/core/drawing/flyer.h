// The example the program shows of itself: the default parameter set,
// calculated, as a silo sketch and a stress diagram (the book window), and the
// one-page flyer around the two (the PDF flyers made at build time).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/zustand.h"
#include "leinwand.h"

namespace quarvel {

// Loads the default parameter set into z and runs the calculation on it, as
// the main window's first run does.
void beispiel_berechnen(Berechnungszustand& z);

// The silo sketch of the parameters held in z (as the parameter form would
// draw them), into ziel. Runs the sketch's live check, which writes only the
// flow-mode result of z.
void beispielskizze_zeichnen(Leinwand& l, Berechnungszustand& z, const Rechteck& ziel, const Schrift& schrift);

// Greedy line breaking at blanks for the current font of l: every line fits
// into `breite` target units, except a single word wider than that, which
// stands alone on its line. Runs of blanks count as one; an empty text gives
// no line.
std::vector<std::string> zeilen_umbrechen(Leinwand& l, std::string_view text, int breite);

// The flyer page: A4 portrait in units of 0.1 mm (2100 x 2970), origin at the
// top-left corner of the sheet.
inline constexpr int flyer_seitenbreite = 2100;
inline constexpr int flyer_seitenhoehe = 2970;

struct Flyervorgaben {
  int sprache = 0;  // 0 German, 1 English
  std::string schriftname = "Liberation Sans";
  std::string fusszeile;  // program, version and copyright
};

// Where the parts of the page landed, for the tests.
struct Flyerseite {
  int text_unten = 0;      // lower edge of the last paragraph
  Rechteck skizze;         // the silo sketch
  Rechteck diagramm;       // the stress diagram
  int fusszeile_oben = 0;  // upper edge of the footer
};

// Draws the flyer of a calculated example state (beispiel_berechnen): title,
// what the program computes and how, its inputs and outputs, that it is not
// for the structural design of silos, the sketch and the diagram with their
// captions, and the footer. Every text lies within the margins of 18 mm.
Flyerseite flyer_zeichnen(Leinwand& l, Berechnungszustand& z, const Flyervorgaben& v);

}  // namespace quarvel
