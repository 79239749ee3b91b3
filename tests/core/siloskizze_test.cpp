#include "drawing/siloskizze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "aufzeichnung.h"

namespace quarvel {
namespace {

// A drawn polyline: its colour and its points in target units.
struct Zug {
  Farbe farbe;
  std::vector<std::pair<int, int>> punkte;
  bool operator==(const Zug&) const = default;
};

std::vector<Zug> zuege(const AufzeichnendeLeinwand& l) {
  std::vector<Zug> ergebnis;
  for (const Zeichnung& z : l.zeichnungen()) {
    if (z.art == Zeichenart::bewegen) ergebnis.push_back({z.stift.farbe, {{z.x2, z.y2}}});
    if (z.art == Zeichenart::linie) ergebnis.back().punkte.emplace_back(z.x2, z.y2);
  }
  return ergebnis;
}

void PrintTo(const Zug& z, std::ostream* os) {
  *os << (z.farbe == farbe::rot ? "rot" : "schwarz");
  for (const auto& [x, y] : z.punkte) *os << " (" << x << "," << y << ")";
}

const Skizzenvorgaben bild{Rechteck{0, 0, 247, 400}, Schrift{}};

// A 6 x 6 m rectangular silo: vertical section 6 m, hopper 30 degrees down
// to a 1 m outlet, filled to 9 m. Hopper height 2.5 / tan 30 = 4.330 m, so
// the silo is 10.330 m high.
Formulareintraege rechtecksilo() {
  Formulareintraege e;
  e.schaftja = true;
  e.h_schaft = "6";
  e.trichterja = true;
  e.fuellhoehe = "9";
  return e;
}

struct Gezeichnet {
  AufzeichnendeLeinwand leinwand;
  Skizze skizze;
};

Gezeichnet zeichnen(const Formulareintraege& e, const Skizzenvorgaben& v = bild) {
  Gezeichnet g;
  auto z = std::make_unique<Berechnungszustand>();
  g.skizze = silo_zeichnen(g.leinwand, e, *z, v);
  return g;
}

// The mapping in numbers for the reference silo: the height sets the scale
// (400 * 0.8 / 10.330 = 30.98 px/m against 247 * 0.8 / 6 = 32.93), so the
// roof lies at 10 % and the outlet at 90 % of the image height.
TEST(Siloskizze, RechtecksiloFuelltAchtzigProzentDerHoehe) {
  const Gezeichnet g = zeichnen(rechtecksilo());
  EXPECT_FALSE(g.skizze.pruefung.bad_data);
  EXPECT_NEAR(g.skizze.abbildung.skizze_massstab, 320.0 / (6.0 + 2.5 / std::tan(grad_zu_rad(30.0))), 1e-9);

  const auto& zeichnungen = g.leinwand.zeichnungen();
  ASSERT_FALSE(zeichnungen.empty());
  EXPECT_EQ(zeichnungen.front().art, Zeichenart::fuellen);
  EXPECT_EQ(zeichnungen.front().fuellung, farbe::weiss);
  EXPECT_EQ(zeichnungen.front().x2, 247);
  EXPECT_EQ(zeichnungen.front().y2, 400);

  // Walls at x = 123.5 -+ 92.93 -> 31 and 216; hopper top at 360 - 4.330 *
  // 30.98 = 225.86; outlet 123.5 -+ 15.49 -> 108 and 139 (ties to even do
  // not occur here); the red surface at 360 - 9 * 30.98 = 81.2.
  const Farbe s = farbe::schwarz;
  const std::vector<Zug> erwartet{
      {s, {{31, 226}, {216, 226}, {139, 360}, {108, 360}, {31, 226}}},  // hopper and its top line
      {s, {{31, 226}, {31, 40}, {216, 40}, {216, 226}}},                // vertical section and roof
      {s, {{139, 360}, {139, 360}, {108, 360}, {108, 360}}},            // no section below: a flat box
      {farbe::rot, {{31, 81}, {216, 81}}},
  };
  EXPECT_EQ(zuege(g.leinwand), erwartet);
  EXPECT_TRUE(g.leinwand.nur(Zeichenart::text).empty());
}

// Expected lines in metres, mapped with the sketch's own scale (whose
// numbers the test above pins), for the shapes of the surface and the cases
// of the silo. The image is one pixel wider, so that the axis falls on a
// whole column (124) and a point on the axis computed as a difference of
// nearly equal lengths cannot round to either side of a tie.
const Skizzenvorgaben gerade{Rechteck{0, 0, 248, 400}, Schrift{}};
struct Skizzenfall {
  const char* name;
  std::function<void(Formulareintraege&)> anpassen;
  double massstab;  // expected px/m
  // Polylines in metres (x, z), black walls first, the red surface last.
  std::vector<std::vector<std::pair<double, double>>> schwarz;
  std::vector<std::pair<double, double>> rot;
};

void PrintTo(const Skizzenfall& f, std::ostream* os) { *os << f.name; }

class Skizzenfaelle : public testing::TestWithParam<Skizzenfall> {};

TEST_P(Skizzenfaelle, LinienImMassstab) {
  const Skizzenfall& f = GetParam();
  Formulareintraege e;
  f.anpassen(e);
  const Gezeichnet g = zeichnen(e, gerade);
  ASSERT_FALSE(g.skizze.pruefung.bad_data) << static_cast<int>(g.skizze.pruefung.meldung);
  const Skizzenabbildung& a = g.skizze.abbildung;
  EXPECT_NEAR(a.skizze_massstab, f.massstab, 1e-9);

  std::vector<Zug> erwartet;
  const auto abgebildet = [&](Farbe farbe, const std::vector<std::pair<double, double>>& punkte) {
    Zug zug{farbe, {}};
    for (const auto& [x, z] : punkte) zug.punkte.emplace_back(a.bild_x(x), a.bild_y(z));
    erwartet.push_back(zug);
  };
  for (const auto& linie : f.schwarz) abgebildet(farbe::schwarz, linie);
  abgebildet(farbe::rot, f.rot);
  EXPECT_EQ(zuege(g.leinwand), erwartet);
}

const double t30 = std::tan(grad_zu_rad(30.0));
const double ht = 2.5 / t30;           // hopper height of the reference silo
const double hoch = 320.0 / (6 + ht);  // its scale, set by the height

const std::vector<std::vector<std::pair<double, double>>> rechteckwaende{
    {{-3, ht}, {3, ht}, {0.5, 0}, {-0.5, 0}, {-3, ht}},
    {{-3, ht}, {-3, 6 + ht}, {3, 6 + ht}, {3, ht}},
    {{0.5, 0}, {0.5, 0}, {-0.5, 0}, {-0.5, 0}},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Skizzenfaelle,
                         testing::Values(
                             // A heap on the full width: the obelisk seen across its ridge is as
                             // high as the full slope, so the trapezoid's top shrinks to the apex
                             // at the filling height.
                             Skizzenfall{"KegelAufVollerBreite",
                                         [](Formulareintraege& e) {
                                           e = rechtecksilo();
                                           e.oberflaeche = oberflaeche_kegel;
                                           e.boeschwinkel = "30";
                                         },
                                         hoch,
                                         rechteckwaende,
                                         {{-3, 9 - 3 * t30}, {0, 9}, {0, 9}, {3, 9 - 3 * t30}, {-3, 9 - 3 * t30}}},
                             // Length 3 m below the width 6 m: the ridge runs across the width,
                             // the heap is 1.5 tan 30 high and its flat top 6 - 3 = 3 m wide.
                             Skizzenfall{
                                 "KuerzereLaengeGibtTrapez",
                                 [](Formulareintraege& e) {
                                   e = rechtecksilo();
                                   e.laenge = "3";
                                   e.oberflaeche = oberflaeche_kegel;
                                   e.boeschwinkel = "30";
                                 },
                                 hoch,
                                 rechteckwaende,
                                 {{-3, 9 - 1.5 * t30}, {-1.5, 9}, {1.5, 9}, {3, 9 - 1.5 * t30}, {-3, 9 - 1.5 * t30}}},
                             // Hopper alone with a 2 m section below it, filled to 3 m: the
                             // surface lies 1 m up the hopper, as wide as the hopper there.
                             Skizzenfall{"TrichterOhneSchaftMitUnterteil",
                                         [](Formulareintraege& e) {
                                           e.querschnitt = querschnitt_kreis;
                                           e.trichterja = true;
                                           e.vertunten = true;
                                           e.h_unten = "2";
                                           e.fuellhoehe = "3";
                                         },
                                         248 * 0.8 / 6,  // the width limits: 6.33 m high
                                         {{{-3, 2 + ht}, {3, 2 + ht}, {0.5, 2}, {-0.5, 2}, {-3, 2 + ht}},
                                          {{0.5, 2}, {0.5, 0}, {-0.5, 0}, {-0.5, 2}}},
                                         {{-(t30 + 0.5), 3}, {t30 + 0.5, 3}}},
                             // Surface inside the section below the hopper: as wide as the outlet.
                             Skizzenfall{"FuellungUnterDemTrichter",
                                         [](Formulareintraege& e) {
                                           e.querschnitt = querschnitt_kreis;
                                           e.trichterja = true;
                                           e.vertunten = true;
                                           e.h_unten = "2";
                                           e.fuellhoehe = "1.5";
                                         },
                                         248 * 0.8 / 6,
                                         {{{-3, 2 + ht}, {3, 2 + ht}, {0.5, 2}, {-0.5, 2}, {-3, 2 + ht}},
                                          {{0.5, 2}, {0.5, 0}, {-0.5, 0}, {-0.5, 2}}},
                                         {{-0.5, 1.5}, {0.5, 1.5}}},
                             // A section alone, 30 m wide and 2 m high: the width limits the scale.
                             Skizzenfall{"BreiterSchaftOhneTrichter",
                                         [](Formulareintraege& e) {
                                           e.querschnitt = querschnitt_kreis;
                                           e.schaftja = true;
                                           e.h_schaft = "2";
                                           e.durchmesser = "30";
                                           e.fuellhoehe = "1";
                                         },
                                         248 * 0.8 / 30,
                                         {{{15, 0}, {-15, 0}, {-15, 2}, {15, 2}, {15, 0}}},
                                         {{-15, 1}, {15, 1}}},
                             // A cone on a section alone: its apex on the axis at the filling
                             // height, its foot across the diameter.
                             Skizzenfall{"KegelImSchaft",
                                         [](Formulareintraege& e) {
                                           e.querschnitt = querschnitt_kreis;
                                           e.schaftja = true;
                                           e.h_schaft = "10";
                                           e.fuellhoehe = "8";
                                           e.oberflaeche = oberflaeche_kegel;
                                           e.boeschwinkel = "30";
                                         },
                                         32.0,
                                         {{{3, 0}, {-3, 0}, {-3, 10}, {3, 10}, {3, 0}}},
                                         {{-3, 8 - 3 * t30}, {0, 8}, {0, 8}, {3, 8 - 3 * t30}, {-3, 8 - 3 * t30}}}),
                         [](const testing::TestParamInfo<Skizzenfall>& i) { return std::string(i.param.name); });

// Every geometric refusal of the live check leaves a white image with
// "Bad Data" centred, and nothing else.
struct Badfall {
  const char* name;
  std::function<void(Formulareintraege&)> anpassen;
  int code;
};

void PrintTo(const Badfall& f, std::ostream* os) { *os << f.name; }

class BadData : public testing::TestWithParam<Badfall> {};

TEST_P(BadData, WeissMitTextInDerMitte) {
  Formulareintraege e = rechtecksilo();
  GetParam().anpassen(e);
  const Gezeichnet g = zeichnen(e);
  EXPECT_TRUE(g.skizze.pruefung.bad_data);
  EXPECT_EQ(static_cast<int>(g.skizze.pruefung.meldung), GetParam().code);
  const auto& z = g.leinwand.zeichnungen();
  ASSERT_EQ(z.size(), 2U);
  EXPECT_EQ(z[0].art, Zeichenart::fuellen);
  EXPECT_EQ(z[0].fuellung, farbe::weiss);
  ASSERT_EQ(z[1].art, Zeichenart::text);
  EXPECT_EQ(z[1].text, "Bad Data");
  // 8 characters of the 11 px recording font are Round(52.8) = 53 wide:
  // (247 - 53) div 2 = 97, row 400 div 2.
  EXPECT_EQ(z[1].x1, 97);
  EXPECT_EQ(z[1].y1, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BadData,
    testing::Values(Badfall{"AuslaufBreiterAlsSilo", [](Formulareintraege& e) { e.auslauf = "7"; }, 9},
                    Badfall{"TrichterwinkelNeunzig", [](Formulareintraege& e) { e.theta = "90"; }, 9},
                    Badfall{"UeberDemSilo", [](Formulareintraege& e) { e.fuellhoehe = "10.5"; }, 3},
                    // Once read as 9.1, which drew a silo as if nothing were wrong.
                    Badfall{"FuellhoeheKeineZahl", [](Formulareintraege& e) { e.fuellhoehe = "9.1.2"; }, 22},
                    Badfall{"Boeschwinkel",
                            [](Formulareintraege& e) {
                              e.oberflaeche = oberflaeche_kegel;
                              e.boeschwinkel = "89.5";
                            },
                            20},
                    // A heap higher than the filling: z0 < 0.
                    Badfall{"KegelHoeherAlsFuellung",
                            [](Formulareintraege& e) {
                              e.oberflaeche = oberflaeche_kegel;
                              e.boeschwinkel = "80";
                              e.fuellhoehe = "1";
                            },
                            9}),
    [](const testing::TestParamInfo<Badfall>& i) { return std::string(i.param.name); });

// A flat-bottomed silo (section without hopper) has vertical walls down to
// the floor, so its heap spans the full cross-section whatever the greyed-out
// hopper fields hold. The sketch, the form's calculated fields and the
// working geometry the engine computes with must all show that one heap: at
// 5 m it fits (cone 6 m wide, 3 tan 30 high), at 1.5 m the full cone is
// higher than the filling and the entries describe no possible silo.
TEST(Siloskizze, OhneTrichterEinUndDerselbeKegel) {
  for (const auto& [fuellhoehe, passt] : {std::pair{"5", true}, std::pair{"1.5", false}}) {
    SCOPED_TRACE(fuellhoehe);
    Formulareintraege e;
    e.querschnitt = querschnitt_kreis;
    e.schaftja = true;
    e.h_schaft = "10";
    e.oberflaeche = oberflaeche_kegel;
    e.boeschwinkel = "30";
    e.fuellhoehe = fuellhoehe;
    const Gezeichnet g = zeichnen(e, gerade);
    auto z = std::make_unique<Berechnungszustand>();
    const Uebernahme u = neue_par_uebernehmen(e, *z);
    EXPECT_EQ(g.skizze.pruefung.bad_data, !passt);
    EXPECT_EQ(u.uebernommen, passt);
    if (!passt) continue;

    const double h_k = 3.0 * std::tan(grad_zu_rad(30.0));
    const double z0 = 5.0 - h_k;
    EXPECT_NEAR(z->geometrie.h_kegel, h_k, 1e-12);
    EXPECT_NEAR(z->geometrie.d_oberflaeche, 6.0, 1e-12);
    ASSERT_TRUE(g.skizze.pruefung.berechnet);
    EXPECT_NEAR(g.skizze.pruefung.berechnet->hoehe_ohne_kegel, z0, 1e-12);
    EXPECT_NEAR(g.skizze.pruefung.berechnet->silonetvol,
                std::numbers::pi * 9.0 * z0 + std::numbers::pi * 36.0 * h_k / 12.0, 1e-9);

    const Skizzenabbildung& a = g.skizze.abbildung;
    const std::vector<Zug> zuege_ist = zuege(g.leinwand);
    ASSERT_FALSE(zuege_ist.empty());
    // The cone across the full width: its top is the apex at the filling height.
    const Zug rot{farbe::rot,
                  {{a.bild_x(-3), a.bild_y(z0)},
                   {a.bild_x(0), a.bild_y(5)},
                   {a.bild_x(0), a.bild_y(5)},
                   {a.bild_x(3), a.bild_y(z0)},
                   {a.bild_x(-3), a.bild_y(z0)}}};
    EXPECT_EQ(zuege_ist.back(), rot);
  }
}

// The mapping rounds to the nearest, ties to even, and stays in range.
TEST(Siloskizze, AbbildungRundetUndBegrenzt) {
  const Skizzenabbildung a{10, 20, 100.0, 200.0, 1.0};
  EXPECT_EQ(a.bild_x(0.5), 10 + 100);  // 100.5 -> 100
  EXPECT_EQ(a.bild_x(1.5), 10 + 102);  // 101.5 -> 102
  EXPECT_EQ(a.bild_y(0.5), 20 + 200);  // 199.5 -> 200
  EXPECT_EQ(a.bild_x(1e300), 10 + 1000000000);
  EXPECT_EQ(a.bild_y(1e300), 20 - 1000000000);
}

}  // namespace
}  // namespace quarvel
