// The pen and the font of one drawing: the font keeps its name and height,
// and a text changes only its colour or weight; a line takes a pen of its
// colour, width and style. The diagrams and the printed pages draw through
// it rather than keeping a font of their own beside the canvas.
#pragma once

#include <utility>

#include "leinwand.h"

namespace quarvel {

class Zeichenstil {
 public:
  // The font is set on the canvas with the first colour or weight.
  Zeichenstil(Leinwand& l, Schrift schrift) : l_(l), schrift_(std::move(schrift)) {}

  void schriftfarbe(Farbe f) {
    schrift_.farbe = f;
    l_.schrift_setzen(schrift_);
  }
  void fett(bool an) {
    schrift_.fett = an;
    l_.schrift_setzen(schrift_);
  }
  void stift(Farbe f, int breite = 1, Linienart art = Linienart::durchgezogen) {
    l_.stift_setzen(Stift{f, breite, art});
  }
  Leinwand& leinwand() { return l_; }

 private:
  Leinwand& l_;
  Schrift schrift_;
};

}  // namespace quarvel
