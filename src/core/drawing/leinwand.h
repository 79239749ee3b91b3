// A small drawing surface of our own: the few operations the diagrams, the
// table printout and the sketches use. The program implements it on its
// painter (screen and printer), the tests on a recording canvas, so that the
// drawing code stays free of any window library and can be checked as
// geometry.
//
// Coordinates are whole units of the target, x to the right and y downwards
// from the target's top-left corner: pixels on the screen, whatever unit the
// printout sets up on the page (there: 0.1 mm). Font heights are given in the
// same units, so one drawing routine serves screen and page alike; a caller
// that thinks in points converts with its device resolution first.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

// A target coordinate from a computed position: rounded to the nearest, ties
// to even, and kept well inside int (so that adding a corner or a text width
// never overflows); NaN, a fault upstream, lands on 0.
inline int koordinate(double v) {
  constexpr double grenze = 1e9;
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -grenze, grenze)));
}

struct Farbe {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(const Farbe&, const Farbe&) = default;
};

namespace farbe {
inline constexpr Farbe schwarz{0, 0, 0};
inline constexpr Farbe weiss{255, 255, 255};
inline constexpr Farbe rot{255, 0, 0};
inline constexpr Farbe gruen{0, 128, 0};
inline constexpr Farbe blau{0, 0, 255};
inline constexpr Farbe grau{128, 128, 128};
inline constexpr Farbe silber{192, 192, 192};
inline constexpr Farbe gelb{255, 255, 0};
inline constexpr Farbe dunkelrot{128, 0, 0};
inline constexpr Farbe dunkelblau{0, 0, 128};
}  // namespace farbe

enum class Linienart : std::uint8_t {
  durchgezogen,
  gestrichelt,
  gepunktet,
  strich_punkt,
  strich_punkt_punkt,
};

struct Stift {
  Farbe farbe = farbe::schwarz;
  int breite = 1;  // line width in target units; 1 is the thinnest line
  Linienart art = Linienart::durchgezogen;
  friend bool operator==(const Stift&, const Stift&) = default;
};

struct Schrift {
  std::string name = "Arial";
  int hoehe = 11;  // character height in target units (pixels on the screen)
  Farbe farbe = farbe::schwarz;
  bool fett = false;
  friend bool operator==(const Schrift&, const Schrift&) = default;
};

// left, top, width, height in target units; width and height may be 0.
struct Rechteck {
  int links = 0, oben = 0, breite = 0, hoehe = 0;
  friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

// Whether two rectangles share area; rectangles that only touch do not.
inline bool ueberlappt(const Rechteck& a, const Rechteck& b) {
  return a.links < b.links + b.breite && b.links < a.links + a.breite && a.oben < b.oben + b.hoehe &&
         b.oben < a.oben + a.hoehe;
}

enum class Texthintergrund : std::uint8_t {
  deckend,       // the text's box is filled with the brush colour first
  durchsichtig,  // only the glyphs are drawn
};

class Leinwand {
 public:
  virtual ~Leinwand() = default;

  // Fills r with colour f; pen and brush stay as they are.
  virtual void rechteck_fuellen(const Rechteck& r, Farbe f) = 0;

  virtual void stift_setzen(const Stift& s) = 0;
  // Brush colour: the background of opaque text.
  virtual void pinsel_setzen(Farbe f) = 0;
  // Name, height, colour and weight of the text that follows.
  virtual void schrift_setzen(const Schrift& s) = 0;

  // The current point; linie_zu draws from it to (x, y) with the pen and
  // makes (x, y) the current point.
  virtual void bewege_zu(int x, int y) = 0;
  virtual void linie_zu(int x, int y) = 0;

  // Outline with the current pen, filled with `fuellung` when given.
  virtual void rechteck(const Rechteck& r, std::optional<Farbe> fuellung) = 0;

  // Text (UTF-8) with its top-left corner at (x, y).
  virtual void text_aus(int x, int y, std::string_view text, Texthintergrund hintergrund) = 0;
  // Size of a text in the current font, in target units.
  virtual int text_breite(std::string_view text) = 0;
  virtual int text_hoehe(std::string_view text) = 0;
};

}  // namespace quarvel
