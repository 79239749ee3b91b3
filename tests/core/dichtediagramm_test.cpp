#include "drawing/dichtediagramm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "aufzeichnung.h"
#include "engine/dichte.h"

namespace quarvel {
namespace {

// ---------------------------------------------------------------- grid step

struct Schrittfall {
  const char* name;
  double v;
  double schritt;
};

class Gitterschritt : public testing::TestWithParam<Schrittfall> {};

TEST_P(Gitterschritt, GanzzahligUndNieNull) { EXPECT_EQ(dichte_gitterschritt(GetParam().v), GetParam().schritt); }

INSTANTIATE_TEST_SUITE_P(Achsen, Gitterschritt,
                         testing::Values(Schrittfall{"Sigma6000", 6000.0, 1000.0},  // 6 steps: kept
                                         Schrittfall{"Rhob1050", 1050.0, 500.0},    // 1.05 steps: halved
                                         Schrittfall{"Rhob900", 900.0, 200.0},      // 9 steps: doubled
                                         Schrittfall{"Eine_Million", 1.2e6, 500000.0}, Schrittfall{"Sieben", 7.0, 1.0},
                                         Schrittfall{"Neun6", 9.6, 2.0},
                                         // Short axes where the rule alone gives 0 and no loop would advance.
                                         Schrittfall{"Kurz2_4", 2.4, 1.0}, Schrittfall{"Kurz1_2", 1.2, 1.0},
                                         Schrittfall{"Kurz0_12", 0.12, 1.0}, Schrittfall{"Winzig", 1e-300, 1.0},
                                         // No axis at all: no grid.
                                         Schrittfall{"Null", 0.0, 0.0}, Schrittfall{"Negativ", -5.0, 0.0},
                                         Schrittfall{"NaN", std::nan(""), 0.0},
                                         Schrittfall{"Unendlich", std::numeric_limits<double>::infinity(), 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- diagram

// The editor's image: 225 x 195 pixels before scaling.
constexpr Rechteck bild{0, 0, 225, 195};
const Schrift schrift{"Arial", 11, farbe::schwarz, false};

std::unique_ptr<Berechnungszustand> kopie(std::initializer_list<std::pair<double, double>> werte, int art) {
  auto z = std::make_unique<Berechnungszustand>();
  int k = 0;
  for (auto [sigma, rho] : werte) {
    ++k;
    z->arbeitskopie.anpassung.werte_sigma[k] = sigma;
    z->arbeitskopie.anpassung.werte_rhob[k] = rho;
  }
  z->arbeitskopie.anpassung.anzahl_wertepaare = k;
  z->arbeitskopie.anpassung.anpassart = static_cast<Anpassart>(art);
  anpassung_berechnen(z->arbeitskopie);
  return z;
}

// The grey lines are the grid followed by the two axes.
struct Gitter {
  std::vector<int> x, y;  // pixel columns of the SIGMA lines, rows of the RHOB lines
};
Gitter gitter(const AufzeichnendeLeinwand& l) {
  std::vector<Zeichnung> grau = l.linien(farbe::grau);
  EXPECT_GE(grau.size(), 2U);
  grau.resize(grau.size() - 2);
  Gitter g;
  for (const Zeichnung& d : grau) (d.x1 == d.x2 ? g.x : g.y).push_back(d.x1 == d.x2 ? d.x1 : d.y1);
  return g;
}

struct Gitterfall {
  const char* name;
  double rhob_oben;                 // RHOB of the pair at 5000 Pa
  std::vector<double> sigma, rhob;  // expected grid lines [Pa], [kg/m3]
  const char* text_sigma;
  const char* text_rhob;
  std::vector<std::string> texte;  // every text, in drawing order
};

class Dichtegitter : public testing::TestWithParam<Gitterfall> {};

TEST_P(Dichtegitter, LinienUndBeschriftung) {
  const Gitterfall& f = GetParam();
  auto z = kopie({{1000, 500}, {5000, f.rhob_oben}}, 0);
  AufzeichnendeLeinwand l;
  const auto s = dichtediagramm_zeichnen(l, z->arbeitskopie.anpassung, bild, schrift);
  ASSERT_TRUE(s);
  ASSERT_FALSE(l.zeichnungen().empty());
  EXPECT_EQ(l.zeichnungen().front().art, Zeichenart::fuellen);
  EXPECT_EQ(l.zeichnungen().front().fuellung, farbe::weiss);

  const double ymax = 1.5 * f.rhob_oben;
  const Gitter g = gitter(l);
  std::vector<int> x, y;
  for (double v : f.sigma) x.push_back(s->x(v));
  for (double v : f.rhob) y.push_back(s->y(v));
  EXPECT_EQ(g.x, x);
  EXPECT_EQ(g.y, y);
  // SIGMA lines run from RHOB 0 to the top, RHOB lines from SIGMA 0 to xmax.
  for (const Zeichnung& d : l.linien(farbe::grau)) {
    if (d.x1 == d.x2 && d.x1 != s->x(0.0)) {
      EXPECT_EQ(d.y1, s->y(0.0));
      EXPECT_EQ(d.y2, s->y(ymax));
    }
  }

  const auto ts = l.text(f.text_sigma);
  ASSERT_TRUE(ts);
  EXPECT_EQ(ts->x1, s->x(std::stod(f.text_sigma)) - static_cast<int>(std::nearbyint(0.5 * (ts->x2 - ts->x1))));
  EXPECT_EQ(ts->y1, s->y(0.0) + 1);
  EXPECT_EQ(ts->schrift.farbe, farbe::grau);
  const auto tr = l.text(f.text_rhob);
  ASSERT_TRUE(tr);
  EXPECT_EQ(tr->x1, 0);                                 // the left edge: SIGMA = xmin
  EXPECT_EQ(tr->y1, s->y(std::stod(f.text_rhob)) - 6);  // half of 11, ties to even -> 6 (5.5)

  // Every grid line is labelled where the label has room; no two texts meet.
  std::vector<std::string> texte;
  for (const Zeichnung& t : l.nur(Zeichenart::text)) texte.push_back(t.text);
  EXPECT_EQ(texte, f.texte);
  EXPECT_EQ(l.ueberlappende_texte(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Dichtegitter,
                         testing::Values(
                             // xmax 6000, ymax 1050: six SIGMA lines 0..5000, RHOB lines at 500 and
                             // 1000; the SIGMA title leaves room for 1000 and 2000, the RHOB title
                             // takes the place of 1000.
                             Gitterfall{"Rhob700",
                                        700.0,
                                        {0, 1000, 2000, 3000, 4000, 5000},
                                        {500, 1000},
                                        "1000",
                                        "500",
                                        {"0", "SIGMA [Pa]", "0", "RHOB [kg/m3]", "1000", "2000", "500"}},
                             // ymax 900: the RHOB step is 200.
                             Gitterfall{
                                 "Rhob600",
                                 600.0,
                                 {0, 1000, 2000, 3000, 4000, 5000},
                                 {200, 400, 600, 800},
                                 "1000",
                                 "200",
                                 {"0", "SIGMA [Pa]", "0", "RHOB [kg/m3]", "1000", "2000", "200", "400", "600", "800"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Dichtediagramm, AbbildungUndFesteTexte) {
  auto z = kopie({{1000, 500}, {5000, 700}}, 0);
  AufzeichnendeLeinwand l;
  const auto s = dichtediagramm_zeichnen(l, z->arbeitskopie.anpassung, bild, schrift);
  ASSERT_TRUE(s);
  // A tenth of the width left of SIGMA 0; RHOB 0 at 93 % of the height.
  EXPECT_EQ(s->x(0.0), 22);      // 22.5, ties to even
  EXPECT_EQ(s->x(5000.0), 191);  // 22.5 + 5000 * 202.5 / 6000 = 191.25
  EXPECT_EQ(s->x(6000.0), 225);
  EXPECT_EQ(s->y(0.0), 181);  // 181.35
  EXPECT_EQ(s->y(1050.0), 0);
  EXPECT_EQ(s->y(500.0), 95);  // 181.35 - 500 * 181.35 / 1050 = 94.99

  // Axes last among the grey lines: SIGMA from xmax back to xmin, RHOB up from 0.
  const std::vector<Zeichnung> grau = l.linien(farbe::grau);
  ASSERT_GE(grau.size(), 2U);
  const Zeichnung& ax = grau[grau.size() - 2];
  const Zeichnung& ay = grau.back();
  EXPECT_EQ((std::vector{ax.x1, ax.y1, ax.x2, ax.y2}), (std::vector{225, 181, 0, 181}));
  EXPECT_EQ((std::vector{ay.x1, ay.y1, ay.x2, ay.y2}), (std::vector{22, 181, 22, 0}));

  // Font metric of the recording canvas: width 0.6 * 11 per character.
  const auto titel_x = l.text("SIGMA [Pa]");
  ASSERT_TRUE(titel_x);
  EXPECT_EQ(titel_x->x2, 202);  // ends at round(0.9 * 225)
  EXPECT_EQ(titel_x->y1, 182);
  const auto titel_y = l.text("RHOB [kg/m3]");
  ASSERT_TRUE(titel_y);
  EXPECT_EQ((std::pair{titel_y->x1, titel_y->y1}), (std::pair{0, 0}));
  std::vector<std::pair<int, int>> nullen;
  for (const Zeichnung& d : l.nur(Zeichenart::text)) {
    if (d.text == "0") nullen.emplace_back(d.x1, d.y1);
  }
  // "0" is 7 wide, 11 high; halves and 2.5 widths round to even: centred
  // under the origin (22 - 4) and left of it (22 - 18), centred on RHOB 0 (181 - 6).
  EXPECT_EQ(nullen, (std::vector<std::pair<int, int>>{{18, 182}, {4, 175}}));
}

TEST(Dichtediagramm, PunkteUndKurveGruenImMessbereich) {
  auto z = kopie({{1000, 500}, {3000, 640}, {5000, 700}}, 3);
  AufzeichnendeLeinwand l;
  const auto s = dichtediagramm_zeichnen(l, z->arbeitskopie.anpassung, bild, schrift);
  ASSERT_TRUE(s);

  // Black squares of 4 pixels around every pair, filled white.
  const std::vector<Zeichnung> punkte = l.nur(Zeichenart::rechteck);
  ASSERT_EQ(punkte.size(), 3U);
  for (int i = 1; i <= 3; ++i) {
    const Zeichnung& p = punkte[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(p.x1, s->x(z->arbeitskopie.anpassung.werte_sigma[i]) - 2);
    EXPECT_EQ(p.y1, s->y(z->arbeitskopie.anpassung.werte_rhob[i]) - 2);
    EXPECT_EQ(p.x2 - p.x1, 4);
    EXPECT_EQ(p.stift.farbe, farbe::schwarz);
    EXPECT_EQ(p.fuellung, farbe::weiss);
  }

  // One polyline: 99 red segments up to s1, 100 green to sn, red beyond as
  // far as the frame reaches: 40 of the 100 up to xmax = 1.2 sn.
  const std::vector<Zeichnung> gruen = l.linien(farbe::gruen);
  const std::vector<Zeichnung> rot = l.linien(farbe::rot);
  ASSERT_EQ(gruen.size(), 100U);
  ASSERT_EQ(rot.size(), 139U);
  EXPECT_EQ(rot.front().x1, s->x(0.109 * 1000));
  EXPECT_EQ(rot[98].x2, s->x(1000.0));
  EXPECT_EQ((std::pair{gruen.front().x1, gruen.front().y1}), (std::pair{s->x(1000.0), s->y(500.0)}));
  EXPECT_EQ((std::pair{gruen.back().x2, gruen.back().y2}), (std::pair{s->x(5000.0), s->y(700.0)}));
  EXPECT_EQ(rot.back().x2, s->x(6000.0));                          // ends on the frame
  EXPECT_EQ(rot.back().y2, s->y(700.0 + 1000.0 * 60.0 / 2000.0));  // extrapolated from the last two pairs
  for (const auto& kurve : {gruen, rot}) {
    for (const Zeichnung& d : kurve) {
      for (int x : {d.x1, d.x2}) EXPECT_LE(x, s->x(6000.0));
      for (int y : {d.y1, d.y2}) EXPECT_GE(y, s->y(1050.0));
    }
  }

  // Without the curve only the grid, the axes and the squares are drawn.
  AufzeichnendeLeinwand ohne;
  ASSERT_TRUE(dichtediagramm_zeichnen(ohne, z->arbeitskopie.anpassung, bild, schrift, false));
  EXPECT_TRUE(ohne.linien(farbe::gruen).empty());
  EXPECT_TRUE(ohne.linien(farbe::rot).empty());
  EXPECT_EQ(ohne.nur(Zeichenart::rechteck).size(), 3U);
}

// Working copies the editor itself never makes (a file may): the drawing
// still ends, draws a bounded number of lines and stays on int coordinates.
struct Entartung {
  const char* name;
  std::vector<std::pair<double, double>> paare;
};

class EntarteteDichteachse : public testing::TestWithParam<Entartung> {};

TEST_P(EntarteteDichteachse, EndetMitBegrenztemGitter) {
  auto z = std::make_unique<Berechnungszustand>();
  int k = 0;
  for (auto [sigma, rho] : GetParam().paare) {
    ++k;
    z->arbeitskopie.anpassung.werte_sigma[k] = sigma;
    z->arbeitskopie.anpassung.werte_rhob[k] = rho;
  }
  z->arbeitskopie.anpassung.anzahl_wertepaare = k;
  z->arbeitskopie.anpassung.anpassart = Anpassart::interpolation;
  AufzeichnendeLeinwand l;
  const auto s = dichtediagramm_zeichnen(l, z->arbeitskopie.anpassung, bild, schrift);
  ASSERT_TRUE(s);
  const Gitter g = gitter(l);
  EXPECT_LE(g.x.size(), 12U);
  EXPECT_LE(g.y.size(), 12U);
  // The axes are always drawn, and on the image.
  const std::vector<Zeichnung> grau = l.linien(farbe::grau);
  ASSERT_GE(grau.size(), 2U);
  for (const Zeichnung& d : {grau[grau.size() - 2], grau.back()}) {
    for (int v : {d.x1, d.y1, d.x2, d.y2}) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 225);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, EntarteteDichteachse,
                         testing::Values(Entartung{"GleicheWerte", {{1000, 500}, {1000, 500}}},
                                         Entartung{"KleinsteSpannungen", {{0.5, 500}, {1.0, 600}}},
                                         Entartung{"Unter3Pa", {{1.0, 500}, {2.0, 600}}},
                                         Entartung{"SpannungNull", {{0.0, 500}, {0.0, 600}}},
                                         Entartung{"DichteNull", {{1000, 0}, {2000, 0}}},
                                         Entartung{"Negativ", {{-2000, -500}, {-1000, -600}}},
                                         Entartung{"Riesig", {{1e299, 1e299}, {1e300, 1e300}}},
                                         Entartung{"JenseitsDesBereichs", {{1e307, 500}, {1e308, 600}}},
                                         Entartung{"NaN", {{1000, 500}, {std::nan(""), std::nan("")}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Dichtediagramm, UnterZweiPaarenZeichnetNichts) {
  for (int n : {-1, 0, 1}) {
    auto z = kopie({{1000, 500}}, 0);
    z->arbeitskopie.anpassung.anzahl_wertepaare = n;
    AufzeichnendeLeinwand l;
    EXPECT_FALSE(dichtediagramm_zeichnen(l, z->arbeitskopie.anpassung, bild, schrift)) << n;
    EXPECT_TRUE(l.zeichnungen().empty()) << n;
  }
}

}  // namespace
}  // namespace quarvel
