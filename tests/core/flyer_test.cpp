// The flyer page on the recording canvas, whose text metric is wider than
// the real fonts: if the page holds together here, it holds with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "aufzeichnung.h"
#include "drawing/flyer.h"
#include "text/sprachen.h"
#include "text/tkonst.h"

namespace quarvel {
namespace {

TEST(Zeilenumbruch, JedeZeilePasstOderIstEinWort) {
  AufzeichnendeLeinwand l;
  l.schrift_setzen(Schrift{"Arial", 10});  // 6 units a character
  struct Fall {
    const char* text;
    int breite;
    std::vector<std::string> zeilen;
  } faelle[] = {
      {"", 60, {}},
      {"   ", 60, {}},
      {"ab cd ef", 29, {"ab", "cd", "ef"}},
      {"ab cd ef", 30, {"ab cd", "ef"}},  // a line may fill the width exactly
      {"ab cd ef", 40, {"ab cd", "ef"}},
      {"  ab   cd  ", 60, {"ab cd"}},
      {"abcdefghijkl x", 30, {"abcdefghijkl", "x"}},  // too long: alone on its line
  };
  for (const Fall& f : faelle) EXPECT_EQ(zeilen_umbrechen(l, f.text, f.breite), f.zeilen) << f.text;
}

TEST(Flyer, TextBleibtInDenRaendernUndVorDenBildern) {
  for (int sprache : alle_sprachen()) {
    auto z = std::make_unique<Berechnungszustand>();
    beispiel_berechnen(*z);
    AufzeichnendeLeinwand l;
    Flyervorgaben v;
    v.sprache = sprache;
    v.fusszeile = "Quarvel 1.2.3   (c) the Quarvel developers";
    const Flyerseite s = flyer_zeichnen(l, *z, v);

    const int rand = 180;
    for (const Zeichnung& t : l.nur(Zeichenart::text)) {
      EXPECT_GE(t.x1, rand) << t.text;
      EXPECT_LE(t.x2, flyer_seitenbreite - rand) << t.text;
      EXPECT_GE(t.y1, rand) << t.text;
      EXPECT_LE(t.y2, flyer_seitenhoehe - rand) << t.text;
    }
    EXPECT_LE(s.text_unten, s.skizze.oben);
    EXPECT_EQ(s.skizze.oben, s.diagramm.oben);
    EXPECT_LE(s.skizze.links + s.skizze.breite, s.diagramm.links);
    EXPECT_LE(s.skizze.oben + s.skizze.hoehe, s.fusszeile_oben);
    // The pictures keep a useful size even under this wide metric (with the
    // real font they get about 9 cm): at least 6 cm high.
    EXPECT_GE(s.skizze.hoehe, 600) << "sprache " << sprache;
    // Both pictures were drawn: the stress curves (3 x 1000 slices) and the
    // sketch's walls are there.
    EXPECT_GT(l.nur(Zeichenart::linie).size(), 2000U);
    EXPECT_TRUE(l.text(text(tkonst::position_auslauf, sprache)).has_value());
    // The page speaks the flyer's language, not English with translated
    // labels: each of its texts is translated.
    for (const Text* t : {&tkonst::flyer_untertitel, &tkonst::flyer_zweck, &tkonst::flyer_warnung}) {
      EXPECT_TRUE(uebersetzung(*t, sprache).has_value()) << t->name;
    }
  }
  // As the German flyer has always said it (the wide metric breaks the
  // subtitle after its first words).
  AufzeichnendeLeinwand l;
  auto z = std::make_unique<Berechnungszustand>();
  beispiel_berechnen(*z);
  Flyervorgaben v;
  v.sprache = 0;
  flyer_zeichnen(l, *z, v);
  const auto texte = l.nur(Zeichenart::text);
  EXPECT_TRUE(std::ranges::any_of(texte, [](const Zeichnung& t) { return t.text.starts_with("Spannungen von"); }));
}

}  // namespace
}  // namespace quarvel
