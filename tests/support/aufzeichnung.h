// A canvas that draws nothing and records every call, for tests that assert
// what a drawing routine draws: which lines, where, with which pen, and which
// texts with which font. Texts are measured with a fixed metric so that the
// positions of right-aligned and centred texts are reproducible:
//   width  = Round(0.6 * font height * number of characters),
//   height = font height,
// counting characters as UTF-8 code points.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/leinwand.h"

namespace quarvel {

enum class Zeichenart : std::uint8_t { fuellen, bewegen, linie, rechteck, text };

// One recorded call. Coordinates by kind:
// - fuellen, rechteck: (x1, y1) top-left, (x2, y2) = (x1 + width, y1 + height);
// - bewegen: (x2, y2) the new current point, (x1, y1) the old one;
// - linie: from (x1, y1) to (x2, y2);
// - text: (x1, y1) top-left, (x2, y2) bottom-right as measured.
// The pen, brush and font are those in force at the time of the call.
struct Zeichnung {
  Zeichenart art = Zeichenart::linie;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  Stift stift;
  Schrift schrift;
  Farbe pinsel = farbe::weiss;
  std::optional<Farbe> fuellung;  // fuellen, and rechteck when filled
  Texthintergrund hintergrund = Texthintergrund::deckend;
};

class AufzeichnendeLeinwand final : public Leinwand {
 public:
  void rechteck_fuellen(const Rechteck& r, Farbe f) override { flaeche(Zeichenart::fuellen, r, f); }
  void stift_setzen(const Stift& s) override { stift_ = s; }
  void pinsel_setzen(Farbe f) override { pinsel_ = f; }
  void schrift_setzen(const Schrift& s) override { schrift_ = s; }
  void bewege_zu(int x, int y) override { strecke(Zeichenart::bewegen, x, y); }
  void linie_zu(int x, int y) override { strecke(Zeichenart::linie, x, y); }
  void rechteck(const Rechteck& r, std::optional<Farbe> fuellung) override {
    flaeche(Zeichenart::rechteck, r, fuellung);
  }
  void text_aus(int x, int y, std::string_view text, Texthintergrund hintergrund) override;
  int text_breite(std::string_view text) override;
  int text_hoehe(std::string_view text) override;

  const std::vector<Zeichnung>& zeichnungen() const { return zeichnungen_; }
  // The recorded calls of one kind, in drawing order.
  std::vector<Zeichnung> nur(Zeichenart art) const;
  // The lines drawn with a pen of this colour, in drawing order.
  std::vector<Zeichnung> linien(Farbe farbe) const;
  // The first text drawn with exactly this content, if any.
  std::optional<Zeichnung> text(std::string_view inhalt) const;
  // Every pair of texts whose boxes meet, as "a" / "b"; empty when none do.
  std::vector<std::string> ueberlappende_texte() const;

 private:
  Zeichnung neu(Zeichenart art) const;
  void flaeche(Zeichenart art, const Rechteck& r, std::optional<Farbe> f);
  // From the current point to (x, y), which becomes the current point.
  void strecke(Zeichenart art, int x, int y);

  std::vector<Zeichnung> zeichnungen_;
  Stift stift_;
  Schrift schrift_;
  Farbe pinsel_ = farbe::weiss;
  int x_ = 0, y_ = 0;
};

}  // namespace quarvel
