#include <gtest/gtest.h>

#include <string>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/zustand.h"

namespace quarvel {
namespace {

TEST(Vorgabesatz, GeometrieUndSchichtindizes) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  berechnung_vorbereiten(*z);

  const double t = std::tan(grad_zu_rad(30.0));
  EXPECT_DOUBLE_EQ(z->geometrie.flaeche, 36.0);
  EXPECT_DOUBLE_EQ(z->geometrie.umfang, 24.0);
  EXPECT_NEAR(z->geometrie.h_spitze_auslauf, 1.0 / (2 * t), 1e-12);
  EXPECT_NEAR(z->geometrie.h_spitze_oben, 6.0 / (2 * t), 1e-12);
  EXPECT_DOUBLE_EQ(z->geometrie.fuellhoehe_uk, 9.0);
  EXPECT_NEAR(z->geometrie.hf_schaft, 9.0 - 5.0 / (2 * t), 1e-12);
  EXPECT_NEAR(z->geometrie.hf_trichter, 5.0 / (2 * t), 1e-12);
  EXPECT_EQ(z->geometrie.hf_unten, 0.0);
  EXPECT_DOUBLE_EQ(z->parameter.lambda, 0.4);
  EXPECT_EQ(z->schichten.i_anfang, 1);
  EXPECT_EQ(z->schichten.i_ende, 2000);
  EXPECT_EQ(z->schichten.n_gesamt, 3000);
  EXPECT_TRUE(z->ergebnis.ergebnis_gueltig);
}

struct Abschnitte {
  bool schaft, trichter, unten;
  int i_anfang, i_ende;
};

class Schichtindizes : public testing::TestWithParam<Abschnitte> {};

// The indices are those of 1000 slices per section; other slice counts
// scale them.
TEST_P(Schichtindizes, JedeKombination) {
  const Abschnitte a = GetParam();
  for (int n : {1000, 1, 10, n_schicht_max}) {
    auto z = std::make_unique<Berechnungszustand>();
    z->parameter.n_schicht = n;
    z->parameter.schaftja = a.schaft;
    z->parameter.trichterja = a.trichter;
    z->parameter.vertunten = a.unten;
    schichten_festlegen(z->parameter, z->schichten);
    EXPECT_EQ(z->schichten.i_anfang, (a.i_anfang - 1) / 1000 * n + 1) << n;
    EXPECT_EQ(z->schichten.i_ende, a.i_ende / 1000 * n) << n;
    EXPECT_EQ(z->schichten.n_schaft, n);
    EXPECT_EQ(z->schichten.n_trichter, n);
    EXPECT_EQ(z->schichten.n_unten, n);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Alle, Schichtindizes,
    testing::Values(Abschnitte{true, true, true, 1, 3000}, Abschnitte{true, true, false, 1, 2000},
                    Abschnitte{true, false, false, 1, 1000}, Abschnitte{false, true, false, 1001, 2000},
                    Abschnitte{false, true, true, 1001, 3000}, Abschnitte{false, false, true, 2001, 3000},
                    Abschnitte{true, false, true, 1, 3000}),
    [](const testing::TestParamInfo<Abschnitte>& i) {
      const Abschnitte& a = i.param;
      return std::string(a.schaft ? "Schaft" : "") + (a.trichter ? "Trichter" : "") + (a.unten ? "Unten" : "");
    });

TEST(Geometrie, OhneTrichterKeineSpitzenabstaende) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  z->parameter.trichterja = false;
  z->parameter.vertunten = true;
  z->parameter.h_unten = 2.0;
  geometrie_ableiten(*z);
  EXPECT_EQ(z->geometrie.h_spitze_auslauf, 0.0);
  EXPECT_EQ(z->geometrie.h_spitze_oben, 0.0);
  // The section below starts directly under the section above.
  EXPECT_DOUBLE_EQ(z->geometrie.hf_schaft, 7.0);
  EXPECT_DOUBLE_EQ(z->geometrie.hf_unten, 2.0);
}

TEST(Geometrie, FuellhoeheUnterDemUnterenAbschnitt) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  z->parameter.vertunten = true;
  z->parameter.h_unten = 3.0;
  z->parameter.fuellhoehe = 2.0;
  geometrie_ableiten(*z);
  EXPECT_EQ(z->geometrie.hf_schaft, 0.0);
  EXPECT_EQ(z->geometrie.hf_trichter, 0.0);
  EXPECT_DOUBLE_EQ(z->geometrie.hf_unten, 2.0);
}

TEST(Geometrie, KreisUndRechteck) {
  auto z = std::make_unique<Berechnungszustand>();
  z->parameter.querschnitt = Querschnitt::kreis;
  z->parameter.durchmesser = 2.0;
  geometrie_ableiten(*z);
  EXPECT_DOUBLE_EQ(z->geometrie.flaeche, std::numbers::pi);
  EXPECT_DOUBLE_EQ(z->geometrie.umfang, 2 * std::numbers::pi);
  z->parameter.querschnitt = Querschnitt::rechteck;
  z->parameter.laenge = 3.0;
  geometrie_ableiten(*z);
  EXPECT_DOUBLE_EQ(z->geometrie.flaeche, 6.0);
  EXPECT_DOUBLE_EQ(z->geometrie.umfang, 10.0);
}

TEST(Geometrie, OberflaecheImTrichter) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  z->parameter.fuellhoehe = 2.0;  // the hopper top lies at 5/(2 tan 30) = 4.33 m
  geometrie_ableiten(*z);
  EXPECT_NEAR(z->geometrie.d_oberflaeche, 2 * std::tan(grad_zu_rad(30.0)) * 2.0 + 1.0, 1e-12);
  EXPECT_EQ(z->geometrie.hf_schaft, 0.0);
  EXPECT_DOUBLE_EQ(z->geometrie.hf_trichter, 2.0);
}

TEST(Geometrie, KAusDerWahl) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  z->parameter.lambda_wahl = Kwahl::formel;
  geometrie_ableiten(*z);
  EXPECT_NEAR(z->parameter.lambda, 1.2 * (1 - std::sin(grad_zu_rad(40.0))), 1e-15);
  z->parameter.lambda_wahl = Kwahl::wert;
  z->parameter.lambda = 0.55;
  geometrie_ableiten(*z);
  EXPECT_EQ(z->parameter.lambda, 0.55);
}

// A slice count the arrays cannot hold is refused before an array is touched.
TEST(Schichtzahl, AusserhalbWirdAbgewiesen) {
  for (int n : {0, -5, n_schicht_max + 1, 1000000}) {
    auto z = std::make_unique<Berechnungszustand>();
    vorgabewerte_setzen(*z);
    z->schichten.sigmav[feldlaenge - 1] = 7.0L;
    z->parameter.n_schicht = n;
    felder_loeschen(*z);
    berechnung_vorbereiten(*z);
    EXPECT_FALSE(z->ergebnis.ergebnis_gueltig) << n;
    EXPECT_EQ(z->ergebnis.rechenfehler, Rechenfehler::schichtzahl_ungueltig);
    EXPECT_EQ(z->schichten.n_gesamt, 0);
    EXPECT_EQ(z->schichten.sigmav[feldlaenge - 1], 7.0L);
  }
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  z->parameter.n_schicht = n_schicht_max;
  felder_loeschen(*z);
  berechnung_vorbereiten(*z);
  EXPECT_TRUE(z->ergebnis.ergebnis_gueltig);
  EXPECT_EQ(z->schichten.n_gesamt, feldlaenge - 1);
}

}  // namespace
}  // namespace quarvel
