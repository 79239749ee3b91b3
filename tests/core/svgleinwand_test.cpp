// The SVG file of a drawing: well-formed whatever the texts hold, numbers in
// the file's notation whatever the locale, and the geometry the screen draws.
#include "drawing/svgleinwand.h"

#include <gtest/gtest.h>

#include <clocale>
#include <regex>
#include <string>

#include "drawing/schriftmass.h"

namespace quarvel {
namespace {

std::string zeichnen(const std::function<void(Leinwand&)>& f, std::string_view titel = "t") {
  return svg_zeichnen([&](Leinwand& l, const Rechteck&) { f(l); }, 200, 100, titel);
}

int vorkommen(const std::string& in, const std::string& was) {
  int n = 0;
  for (std::size_t i = in.find(was); i != std::string::npos; i = in.find(was, i + 1)) ++n;
  return n;
}

TEST(SvgLeinwand, KopfMitAnsichtGroesseUndTitel) {
  const std::string svg = zeichnen([](Leinwand&) {}, "Diagramm <1> & \"2\"");
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"")) << svg;
  // 200 units at 96 per inch are 52.92 mm.
  EXPECT_NE(svg.find("width=\"52.92mm\" height=\"26.46mm\" viewBox=\"0 0 200 100\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<title>Diagramm &lt;1&gt; &amp; &quot;2&quot;</title>"), std::string::npos) << svg;
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

// What a text may hold never breaks the XML: markup is escaped, control
// characters XML forbids are dropped, and each byte of a broken UTF-8
// sequence (a file name from another code page) becomes U+FFFD.
TEST(SvgLeinwand, TexteBleibenWohlgeformt) {
  const struct {
    const char* name;
    std::string text;
    std::string erwartet;
  } faelle[] = {
      {"markup", "a<b>&'c'", "a&lt;b&gt;&amp;&apos;c&apos;"},
      {"valid UTF-8 kept", "Füllung σ ≤ 𝜎", "Füllung σ ≤ 𝜎"},
      {"control characters",
       std::string("a\x01\x1f"
                   "b\x7f",
                   5),
       "ab\x7f"},
      {"Latin-1 byte",
       "Sch\xfc"
       "ttgut",
       "Sch\xEF\xBF\xBDttgut"},
      {"cut sequence at the end", "x\xE2\x82", "x\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string svg = zeichnen([&](Leinwand& l) { l.text_aus(1, 2, f.text, Texthintergrund::durchsichtig); });
    EXPECT_NE(svg.find(">" + f.erwartet + "</text>"), std::string::npos) << svg;
  }
}

// Qt sets the user's locale at start; a German one must not turn the
// decimal point of coordinates into a comma.
TEST(SvgLeinwand, ZahlenUnabhaengigVomGebietsschema) {
  const std::string vorher = std::setlocale(LC_ALL, nullptr);
  bool komma = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252", "es_ES.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      komma = true;
      break;
    }
  }
  const std::string svg = zeichnen([](Leinwand& l) {
    l.stift_setzen(Stift{farbe::schwarz, 1, Linienart::durchgezogen});
    l.bewege_zu(0, 0);
    l.linie_zu(10, 0);
    l.schrift_setzen(Schrift{"Arial", 11, farbe::schwarz, false});
    l.text_aus(0, 0, "x", Texthintergrund::durchsichtig);
  });
  std::setlocale(LC_ALL, vorher.c_str());
  EXPECT_NE(svg.find("d=\"M0.5 0.5 L10.5 0.5\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<text x=\"0\" y=\"10\""), std::string::npos) << svg;
  EXPECT_FALSE(std::regex_search(svg, std::regex("[0-9],[0-9]"))) << svg;
  if (!komma) GTEST_SKIP() << "no German or Spanish locale on this machine: only the C locale was tried";
}

// A curve of many segments is one path, so that its dashes run on along it;
// the pattern is in units (SVG's does not grow with the width), and a new
// pen or a move starts a new path.
TEST(SvgLeinwand, KurveIstEinPfadMitMusterInEinheiten) {
  const std::string svg = zeichnen([](Leinwand& l) {
    l.stift_setzen(Stift{farbe::blau, 3, Linienart::gestrichelt});
    l.bewege_zu(0, 10);
    for (int x = 1; x <= 50; ++x) l.linie_zu(x, 10 + x % 2);
    l.bewege_zu(0, 40);
    l.linie_zu(100, 40);
    l.stift_setzen(Stift{farbe::rot, 2, Linienart::strich_punkt});
    l.linie_zu(100, 90);
  });
  EXPECT_EQ(vorkommen(svg, "<path "), 3) << svg;
  const std::regex erster(
      "<path d=\"M0.5 10.5( L[0-9.]+ [0-9.]+){50}\" fill=\"none\" stroke=\"#0000ff\" "
      "stroke-width=\"3\" stroke-dasharray=\"12 6\"");
  EXPECT_TRUE(std::regex_search(svg, erster)) << svg;
  // An even width sits on the grid lines; the new path starts where the
  // last one ended.
  EXPECT_NE(svg.find("d=\"M100 40 L100 90\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"2\" "
                     "stroke-dasharray=\"8 4 2 4\""),
            std::string::npos)
      << svg;
}

// Texts are laid out with the widths the report uses; an opaque text gets
// its box in the brush colour first; a frame lies inside its rectangle.
TEST(SvgLeinwand, TextmassUndRechtecke) {
  std::string svg;
  int breite = 0, hoehe = 0;
  svg = zeichnen([&](Leinwand& l) {
    l.schrift_setzen(Schrift{"Arial", 20, farbe::gruen, true});
    breite = l.text_breite("SIGMAW");
    hoehe = l.text_hoehe("SIGMAW");
    l.pinsel_setzen(farbe::gelb);
    l.text_aus(5, 6, "SIGMAW", Texthintergrund::deckend);
    l.stift_setzen(Stift{farbe::schwarz, 1, Linienart::durchgezogen});
    l.rechteck(Rechteck{10, 20, 30, 40}, farbe::silber);
    l.rechteck(Rechteck{10, 20, 0, 40}, std::nullopt);
  });
  EXPECT_EQ(breite, arial_textbreite("SIGMAW", 20, true));
  EXPECT_EQ(hoehe, 23);  // ascent and descent of 20 units, rounded up
  const std::string kasten =
      "<rect x=\"5\" y=\"6\" width=\"" + std::to_string(breite) + "\" height=\"23\" fill=\"#ffff00\"/>";
  const std::size_t k = svg.find(kasten), t = svg.find("<text x=\"5\" y=\"24.1\"");
  ASSERT_NE(k, std::string::npos) << svg;
  ASSERT_NE(t, std::string::npos) << svg;
  EXPECT_LT(k, t);
  EXPECT_NE(svg.find("font-size=\"20\" font-weight=\"bold\" fill=\"#008000\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect x=\"10\" y=\"20\" width=\"30\" height=\"40\" fill=\"#c0c0c0\"/>\n"
                     "<rect x=\"10.5\" y=\"20.5\" width=\"29\" height=\"39\" fill=\"none\" stroke=\"#000000\""),
            std::string::npos)
      << svg;
  // An empty rectangle draws nothing: the white page, the text's box, the
  // filling and the frame.
  EXPECT_EQ(vorkommen(svg, "<rect "), 4) << svg;
}

}  // namespace
}  // namespace quarvel
