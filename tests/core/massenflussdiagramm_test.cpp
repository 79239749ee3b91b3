#include "drawing/massenflussdiagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aufzeichnung.h"
#include "engine/radialfeld.h"
#include "text/tkonst.h"
#include "text/zahlenformat.h"

namespace quarvel {
namespace {

constexpr Querschnitt kegel = Querschnitt::kreis, keil = Querschnitt::rechteck;
constexpr Rechteck ziel{10, 20, 700, 520};

// The default silo with the hopper's angles [deg] and stress state, prepared
// as the run cycle prepares it (coefficients and, in discharge, the check).
std::unique_ptr<Berechnungszustand> silo(Querschnitt q, bool entleeren, double theta, double phie, double phix) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  Parameter& p = z->parameter;
  p.querschnitt = q;
  p.fuellen = !entleeren;
  p.entleeren = entleeren;
  p.theta = grad_zu_rad(theta);
  p.phie = grad_zu_rad(phie);
  p.phix_trichter = grad_zu_rad(phix);
  geometrie_ableiten(*z);
  felder_loeschen(*z);
  berechnung_vorbereiten(*z);
  return z;
}

struct Aufnahme {
  AufzeichnendeLeinwand l;
  Massenflussbild bild;
};

std::unique_ptr<Aufnahme> zeichnen(const Berechnungszustand& z, int sprache = 0, Rechteck r = ziel) {
  auto a = std::make_unique<Aufnahme>();
  Massenflussvorgaben v;
  v.ziel = r;
  v.schrift = Schrift{"Arial", 12, farbe::schwarz, false};
  v.sprache = sprache;
  a->bild = massenflussdiagramm_zeichnen(a->l, z, v);
  return a;
}

// The lines drawn with this pen inside the plot (not the legend's sample).
std::vector<Zeichnung> linien(const Aufnahme& a, const Stift& stift) {
  const Rechteck& f = a.bild.skala.feld;
  auto innen = [&](int x, int y) {
    return x >= f.links && x <= f.links + f.breite && y >= f.oben && y <= f.oben + f.hoehe;
  };
  std::vector<Zeichnung> r;
  for (const Zeichnung& d : a.l.nur(Zeichenart::linie)) {
    if (d.stift == stift && innen(d.x1, d.y1) && innen(d.x2, d.y2)) r.push_back(d);
  }
  return r;
}

// Distance [target units] from (x, y) to the line of the nearest segment: on
// a dashed curve the point may fall into a gap, but it lies on the line the
// dashes beside the gap follow.
double abstand(const std::vector<Zeichnung>& strecken, double x, double y) {
  double naechste = std::numeric_limits<double>::infinity(), abstand_linie = naechste;
  for (const Zeichnung& d : strecken) {
    const double dx = d.x2 - d.x1, dy = d.y2 - d.y1;
    const double n = dx * dx + dy * dy;
    if (n == 0.0) continue;
    const double t = ((x - d.x1) * dx + (y - d.y1) * dy) / n;
    const double tk = std::clamp(t, 0.0, 1.0);
    const double a = std::hypot(d.x1 + tk * dx - x, d.y1 + tk * dy - y);
    if (a < naechste) {
      naechste = a;
      abstand_linie = std::hypot(d.x1 + t * dx - x, d.y1 + t * dy - y);
    }
  }
  // Farther than a gap from every dash is off the curve, whatever the line.
  return naechste <= 8.0 ? abstand_linie : naechste;
}

// ------------------------------------------------- the limit curves

struct Grenzfall {
  const char* name;
  Querschnitt art;
  double phie, phix, theta_grenz;  // [deg], the values the engine's own tests check
};

class Grenzkurve : public testing::TestWithParam<Grenzfall> {};

// The limit values lie on the drawn curve of their kind: the thick one in a
// silo of that kind, the dashed one in a silo of the other kind. In the
// silo's own kind the shaded region ends there too.
TEST_P(Grenzkurve, ReferenzwerteLiegenAufDerKurve) {
  const Grenzfall f = GetParam();
  for (Querschnitt silo_art : {kegel, keil}) {
    SCOPED_TRACE(silo_art == kegel ? "circular silo" : "rectangular silo");
    const bool eigene = silo_art == f.art;
    auto z = silo(silo_art, true, 20.0, f.phie, f.phix);
    const auto a = zeichnen(*z);
    const Massenflussskala& s = a->bild.skala;
    const double x = s.feld.links + s.feld.breite * f.theta_grenz / massenfluss_theta_max;
    const double y = s.feld.oben + s.feld.hoehe * (1.0 - f.phix / s.phix_max);
    const auto kurve = linien(*a, eigene ? massenflussstift::eigene_art : massenflussstift::andere_art);
    ASSERT_FALSE(kurve.empty());
    EXPECT_LE(abstand(kurve, x, y), 1.0);
    if (!eigene) continue;
    bool gefunden = false;
    for (const Zeichnung& d : a->l.nur(Zeichenart::fuellen)) {
      if (d.fuellung != massenfluss_flaeche || d.y1 > y || d.y2 <= y) continue;
      gefunden = true;
      EXPECT_EQ(d.x1, s.x(0.0));
      // The row is shaded for the PHIX at its middle, up to half a row off.
      EXPECT_NEAR(d.x2, x, 1.5);
    }
    EXPECT_TRUE(gefunden) << "no shading at PHIX " << f.phix;
  }
}

// A conical silo's chart also draws where the solved radial field ends: the
// field's limit angle lies on the dotted curve, a little right of the fitted
// limit with its margin. A wedge silo's chart has no such curve.
TEST(Grenzkurve, RadialfeldNurBeimKegel) {
  const auto z = silo(kegel, true, 20.0, 40.0, 20.0);
  const auto a = zeichnen(*z);
  const auto feld = linien(*a, massenflussstift::radialfeld);
  ASSERT_FALSE(feld.empty());
  const Massenflussskala& s = a->bild.skala;
  for (const double phix : {10.0, 20.0}) {
    const Feldgrenze grenze = radialfeld_grenzwinkel(grad_zu_rad(40.0), grad_zu_rad(phix));
    ASSERT_EQ(grenze.art, Feldgrenzart::grenzwinkel);
    const double theta = rad_zu_grad(grenze.theta);
    EXPECT_GT(theta, fliessart_berechnen(kegel, 0.0, grad_zu_rad(40.0), grad_zu_rad(phix)).theta_grenz);
    const double x = s.feld.links + s.feld.breite * theta / massenfluss_theta_max;
    const double y = s.feld.oben + s.feld.hoehe * (1.0 - phix / s.phix_max);
    EXPECT_LE(abstand(feld, x, y), 1.5) << phix;
  }
  EXPECT_TRUE(linien(*zeichnen(*silo(keil, true, 20.0, 40.0, 20.0)), massenflussstift::radialfeld).empty());
}

// What the dotted curve cannot show, the legend says in words, for the
// PHIX of the curve's points: at PHIE 24 deg the field fits every wall angle
// at a low PHIX (the curve leaves the plot to the right), at PHIE 40 deg
// none at PHIX close to PHIE (the curve ends).
TEST(Grenzkurve, RadialfeldOhneGrenzeInWorten) {
  const auto legende = [](const Aufnahme& a) {
    for (const Zeichnung& d : a.l.nur(Zeichenart::text)) {
      if (d.text.starts_with("Conical hopper, limit of the solved")) return d.text;
    }
    return std::string();
  };
  const std::string bei24 = legende(*zeichnen(*silo(kegel, true, 20.0, 24.0, 10.0), 1));
  EXPECT_TRUE(bei24.starts_with("Conical hopper, limit of the solved radial stress field; none for PHIX 0.0–"))
      << bei24;
  EXPECT_NE(bei24.find("° (a field at every θ)"), std::string::npos) << bei24;
  EXPECT_EQ(bei24.find("no field"), std::string::npos) << bei24;
  const std::string bei40 = legende(*zeichnen(*silo(kegel, true, 20.0, 40.0, 20.0), 1));
  EXPECT_EQ(bei40, "Conical hopper, limit of the solved radial stress field; no field at any θ for PHIX 37.5–40.0°");
  EXPECT_TRUE(zeichnen(*silo(kegel, true, 20.0, 40.0, 20.0), 0)
                  ->l
                  .text("Konischer Trichter, Grenze des gelösten radialen Spannungsfelds; für PHIX 37.5–40.0° "
                        "bei keinem θ ein Feld")
                  .has_value());
}

INSTANTIATE_TEST_SUITE_P(Referenzen, Grenzkurve,
                         testing::Values(Grenzfall{"Kegel20", kegel, 40, 20, 24.99},
                                         Grenzfall{"Kegel30", kegel, 40, 30, 10.53},
                                         Grenzfall{"Keil20", keil, 40, 20, 32.87},
                                         Grenzfall{"Keil30", keil, 40, 30, 19.03}),
                         [](const auto& i) { return std::string(i.param.name); });

// Every shaded row ends at the limit angle of its PHIX and lies below
// PHIX = PHIE - 3 degrees; the red line marks that limit.
TEST(Massenflussbereich, ZeilenEndenAmGrenzwinkelUnterDerPhixGrenze) {
  for (Querschnitt art : {kegel, keil}) {
    auto z = silo(art, true, 20.0, 40.0, 20.0);
    const auto a = zeichnen(*z);
    const Massenflussskala& s = a->bild.skala;
    const int y_grenze = s.y(40.0 - phix_abstand_grad);
    int zeilen = 0;
    for (const Zeichnung& d : a->l.nur(Zeichenart::fuellen)) {
      if (d.fuellung != massenfluss_flaeche) continue;
      EXPECT_GE(d.y1, y_grenze - 1);
      for (int zeile = d.y1; zeile < d.y2; ++zeile, ++zeilen) {
        const double phix = s.phix_max * (s.feld.oben + s.feld.hoehe - (zeile + 0.5)) / s.feld.hoehe;
        const double grenze = fliessart_berechnen(art, 0.0, grad_zu_rad(40.0), grad_zu_rad(phix)).theta_grenz;
        EXPECT_NEAR(d.x2, s.x(std::min(grenze, massenfluss_theta_max)), 1) << "row " << zeile;
      }
    }
    EXPECT_GT(zeilen, s.feld.hoehe / 2);
    const auto rot = linien(*a, massenflussstift::phix_grenze);
    ASSERT_EQ(rot.size(), 1U);
    EXPECT_EQ(rot[0].y1, y_grenze);
    EXPECT_EQ(rot[0].y2, y_grenze);
  }
}

// ------------------------------------------------- the hopper's marker

struct Markenfall {
  const char* name;
  Querschnitt art;
  bool entleeren;
  double theta, phie, phix;
  bool massenfluss;  // the side of the limit the case lies on
};

class Marke : public testing::TestWithParam<Markenfall> {};

// The label agrees with the engine's check, and in the discharge state with
// what the main window reports. In the filling state the run cycle runs no
// check and the flag in the state is stale: the chart must not read it.
TEST_P(Marke, BeschriftungWieDieFliessartpruefung) {
  const Markenfall f = GetParam();
  auto z = silo(f.art, f.entleeren, f.theta, f.phie, f.phix);
  Trichterkoeffizienten kopie = z->koeffizienten;
  const bool pruefung =
      fliessart_pruefen(kopie, f.art, z->parameter.theta, z->parameter.phie, z->parameter.phix_trichter).massenfluss;
  ASSERT_EQ(pruefung, f.massenfluss) << "the case is not on the side it claims";
  if (f.entleeren) {
    EXPECT_EQ(!kernfluss_gemeldet(*z), f.massenfluss);
  } else {
    z->koeffizienten.massenfluss = !f.massenfluss;
  }
  const Trichterkoeffizienten vorher = z->koeffizienten;

  for (int sprache : alle_sprachen()) {
    const auto a = zeichnen(*z, sprache);
    const std::string_view ja = text(tkonst::massenfluss_massenfluss, sprache);
    const std::string_view nein = text(tkonst::massenfluss_kernfluss, sprache);
    const auto beschriftung = a->l.text(f.massenfluss ? ja : nein);
    ASSERT_TRUE(beschriftung.has_value());
    EXPECT_FALSE(a->l.text(f.massenfluss ? nein : ja).has_value());
    EXPECT_EQ(beschriftung->schrift.farbe, f.massenfluss ? farbe::gruen : farbe::rot);

    const Massenflussbild& b = a->bild;
    ASSERT_TRUE(b.marke);
    EXPECT_EQ(b.marke_x, b.skala.x(std::min(f.theta, massenfluss_theta_max)));
    EXPECT_EQ(b.marke_y, b.skala.y(f.phix));
    // The label sits beside the marker.
    EXPECT_LE(std::abs((beschriftung->y1 + beschriftung->y2) / 2 - b.marke_y), 20);
    EXPECT_LE(std::min(std::abs(beschriftung->x1 - b.marke_x), std::abs(beschriftung->x2 - b.marke_x)), 15);
  }
  EXPECT_EQ(z->koeffizienten.massenfluss, vorher.massenfluss);
}

INSTANTIATE_TEST_SUITE_P(BeideSeiten, Marke,
                         testing::Values(Markenfall{"KegelEntleerenMassenfluss", kegel, true, 20.0, 40, 20, true},
                                         Markenfall{"KegelEntleerenKernfluss", kegel, true, 25.0, 40, 20, false},
                                         Markenfall{"KegelFuellenUnterGrenze", kegel, false, 10.4, 40, 30, true},
                                         Markenfall{"KegelFuellenUeberGrenze", kegel, false, 10.6, 40, 30, false},
                                         Markenfall{"KeilEntleerenUnterGrenze", keil, true, 32.8, 40, 20, true},
                                         Markenfall{"KeilEntleerenUeberGrenze", keil, true, 32.95, 40, 20, false},
                                         Markenfall{"KeilFuellenUnterGrenze", keil, false, 19.0, 40, 30, true},
                                         Markenfall{"KeilFuellenUeberGrenze", keil, false, 19.1, 40, 30, false},
                                         // PHIE exceeds PHIX by 3 degrees only, or by a little more.
                                         Markenfall{"DreiGradAbstand", keil, true, 5.0, 33, 30, false},
                                         Markenfall{"UeberDreiGradAbstand", kegel, true, 5.0, 33.1, 30, true},
                                         // Steeper than the axis: the marker stays on its right edge.
                                         Markenfall{"SehrFlach", keil, true, 75.0, 40, 20, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Marke, OhneTrichterEinHinweisStattDerMarke) {
  auto z = silo(kegel, true, 20.0, 40.0, 20.0);
  z->parameter.trichterja = false;
  for (int sprache : alle_sprachen()) {
    const auto a = zeichnen(*z, sprache);
    EXPECT_FALSE(a->bild.marke);
    EXPECT_TRUE(a->l.text(text(tkonst::massenfluss_ohne_trichter, sprache)).has_value());
    EXPECT_FALSE(a->l.text(text(tkonst::massenfluss_massenfluss, sprache)).has_value());
    EXPECT_FALSE(a->l.text(text(tkonst::massenfluss_kernfluss, sprache)).has_value());
    // The curves are still there for the cross-section's kind.
    EXPECT_FALSE(linien(*a, massenflussstift::eigene_art).empty());
  }
}

// ------------------------------------------------- texts

// The PHIE labels of the orientation curves stand apart from each other
// and from every other text, however close the curves' ends lie (curves that
// leave through the top edge end close together).
TEST(Beschriftung, KeineTexteUebereinander) {
  for (const Querschnitt q : {kegel, keil}) {
    for (const double phie : {20.0, 30.0, 35.0, 40.0, 45.0, 55.0, 70.0}) {
      for (const Rechteck r : {ziel, Rechteck{0, 0, 420, 360}}) {
        auto z = silo(q, true, 20.0, phie, 0.5 * phie);
        const auto a = zeichnen(*z, 0, r);
        EXPECT_EQ(a->l.ueberlappende_texte(), std::vector<std::string>{}) << "PHIE " << phie << " width " << r.breite;
      }
    }
  }
}

// The title names the silo's kind, the legend says which curve is the silo's
// and which the comparison, and every orientation curve has its PHIE.
TEST(Beschriftung, TitelLegendeUndOrientierung) {
  auto kreis = silo(kegel, true, 20.0, 40.0, 20.0);
  const auto a = zeichnen(*kreis);
  EXPECT_TRUE(a->l.text("Massenfluss-Diagramm: Kegeltrichter, PHIE = 40°").has_value());
  EXPECT_TRUE(a->l.text("Kegeltrichter (dieser Silo), 2° Sicherheitsabstand").has_value());
  EXPECT_TRUE(a->l.text("Keiltrichter (zum Vergleich)").has_value());
  EXPECT_TRUE(a->l.text("PHIX = PHIE − 3°").has_value());
  for (const char* e : {"30°", "40°", "50°", "60°"}) {
    const auto t = a->l.text(e);
    ASSERT_TRUE(t.has_value()) << e;
    EXPECT_EQ(t->schrift.farbe, massenflussstift::orientierung.farbe) << e;
  }
  EXPECT_GE(linien(*a, massenflussstift::orientierung).size(), 4U * 50U);

  auto rechteck = silo(keil, false, 30.0, 40.0, 30.0);
  const auto b = zeichnen(*rechteck, 1);
  EXPECT_TRUE(b->l.text("Mass-flow chart: Wedge-shaped hopper, PHIE = 40°").has_value());
  EXPECT_TRUE(b->l.text("Wedge-shaped hopper (this silo)").has_value());
  EXPECT_TRUE(b->l.text("Conical hopper (for comparison), 2° safety margin").has_value());
  // The distance to the limit along both axes, and the filling-state note.
  EXPECT_TRUE(b->l.text("At PHIX = 30°: mass flow up to θ = 19.03° (hopper: 30°)").has_value());
  EXPECT_TRUE(b->l.text(text(tkonst::massenfluss_fuellzustand, 1)).has_value());
  EXPECT_FALSE(a->l.text(text(tkonst::massenfluss_fuellzustand, 0)).has_value());
}

// With the user's decimal comma, in the distance lines as in the title.
TEST(Beschriftung, Dezimaltrenner) {
  auto z = silo(kegel, true, 20.5, 37.5, 20.0);
  auto a = std::make_unique<AufzeichnendeLeinwand>();
  Massenflussvorgaben v;
  v.ziel = ziel;
  v.dezimaltrenner = ',';
  massenflussdiagramm_zeichnen(*a, *z, v);
  const auto kipp = phix_kippwinkel(kegel, 20.5, 37.5);
  ASSERT_TRUE(kipp.has_value());
  EXPECT_TRUE(a->text("Massenfluss-Diagramm: Kegeltrichter, PHIE = 37,5°").has_value());
  EXPECT_TRUE(
      a->text("Bei θ = 20,5°: Massenfluss bis PHIX = " + zahl_fest(*kipp, 1, ',') + "° (Trichter: 20°)").has_value());
}

// ------------------------------------------------- the tipping PHIX

struct Kippfall {
  const char* name;
  Querschnitt art;
  double theta, phie;
  std::optional<double> kipp;  // expected, where it is known in closed form
};

class Kippwinkel : public testing::TestWithParam<Kippfall> {};

// Below the tipping PHIX the check gives mass flow, from it on funnel flow.
TEST_P(Kippwinkel, TrenntMassenflussVonKernfluss) {
  const Kippfall f = GetParam();
  const auto kipp = phix_kippwinkel(f.art, f.theta, f.phie);
  auto massenfluss = [&](double phix) {
    return fliessart_berechnen(f.art, grad_zu_rad(f.theta), grad_zu_rad(f.phie), grad_zu_rad(phix)).massenfluss;
  };
  if (!kipp) {
    EXPECT_FALSE(f.kipp.has_value());
    for (double phix : {0.0, 1.0, 10.0, f.phie / 2}) EXPECT_FALSE(massenfluss(phix)) << phix;
    return;
  }
  if (f.kipp) {
    EXPECT_NEAR(*kipp, *f.kipp, 1e-5);
  }
  EXPECT_TRUE(massenfluss(*kipp - 1e-4));
  EXPECT_FALSE(massenfluss(*kipp + 1e-4));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Kippwinkel,
                         testing::Values(Kippfall{"KegelAnDerGrenze", kegel, 24.98, 40, std::nullopt},
                                         Kippfall{"Kegel20", kegel, 20.0, 40, std::nullopt},
                                         Kippfall{"Keil20", keil, 20.0, 40, std::nullopt},
                                         // Steep hoppers: the 3-degree rule decides.
                                         Kippfall{"KeilSteil", keil, 1.0, 40, 37.0},
                                         Kippfall{"KegelSteil", kegel, 1.0, 33.5, 30.5},
                                         // Flatter than the limit at PHIX 0, or no conical limit at all.
                                         Kippfall{"KegelZuFlach", kegel, 55.0, 40, std::nullopt},
                                         Kippfall{"KegelOhneGrenze", kegel, 5.0, 15, std::nullopt}),
                         [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------- odd input

struct Randfall {
  const char* name;
  Querschnitt art;
  double theta, phie, phix;
  Rechteck ziel;
};

class Rand : public testing::TestWithParam<Randfall> {};

// Whatever the state and the target, every line and area stays inside the
// target, and a conical silo below PHIE = arcsin(1/3) says it has no limit.
TEST_P(Rand, AllesBleibtImZiel) {
  const Randfall f = GetParam();
  auto z = silo(f.art, true, 20.0, 40.0, 20.0);
  z->parameter.theta = grad_zu_rad(f.theta);
  z->parameter.phie = grad_zu_rad(f.phie);
  z->parameter.phix_trichter = grad_zu_rad(f.phix);
  felder_loeschen(*z);
  berechnung_vorbereiten(*z);
  const auto a = zeichnen(*z, 0, f.ziel);
  const Rechteck& r = f.ziel;
  for (const Zeichnung& d : a->l.zeichnungen()) {
    if (d.art == Zeichenart::text || d.art == Zeichenart::bewegen) continue;
    for (int x : {d.x1, d.x2}) EXPECT_TRUE(x >= r.links && x <= r.links + r.breite) << x;
    for (int y : {d.y1, d.y2}) EXPECT_TRUE(y >= r.oben && y <= r.oben + r.hoehe) << y;
  }
  if (f.art == kegel && f.phie > 0.0 && f.phie < 19.0 && a->bild.marke) {
    EXPECT_TRUE(linien(*a, massenflussstift::eigene_art).empty());
    EXPECT_TRUE(a->l.text(text(tkonst::massenfluss_keine_grenze, 0)).has_value());
    EXPECT_TRUE(a->l.text(text(tkonst::massenfluss_kernfluss, 0)).has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Rand,
                         testing::Values(Randfall{"KegelOhneGrenze", kegel, 10.0, 15.0, 5.0, ziel},
                                         Randfall{"PhieNull", keil, 10.0, 0.0, 0.0, ziel},
                                         Randfall{"PhieNaN", kegel, 10.0, std::nan(""), 5.0, ziel},
                                         Randfall{"PhieUeber90", keil, 10.0, 120.0, 30.0, ziel},
                                         Randfall{"PhixUeberPhie", kegel, 10.0, 30.0, 45.0, ziel},
                                         Randfall{"ThetaFast90", keil, 89.9, 40.0, 20.0, ziel},
                                         Randfall{"PhieKlein", keil, 1.0, 2.0, 1.0, ziel},
                                         Randfall{"Leer", kegel, 20.0, 40.0, 20.0, Rechteck{5, 5, 0, 0}},
                                         Randfall{"Winzig", kegel, 20.0, 40.0, 20.0, Rechteck{0, 0, 60, 40}},
                                         Randfall{"Schmal", keil, 20.0, 40.0, 20.0, Rechteck{0, 0, 120, 900}},
                                         Randfall{"Flach", keil, 20.0, 40.0, 20.0, Rechteck{0, 0, 1200, 150}}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace quarvel
