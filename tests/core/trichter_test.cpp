#include <gtest/gtest.h>

#include <string>

#include <cmath>
#include <memory>

#include "engine/trichter.h"
#include "engine/zustand.h"

namespace quarvel {
namespace {

constexpr Querschnitt konisch = Querschnitt::kreis, keilfoermig = Querschnitt::rechteck;

struct Grenzfall {
  Querschnitt querschnitt;
  double phie, phix, theta_grenz;
};

class Massenflussgrenze : public testing::TestWithParam<Grenzfall> {};

TEST_P(Massenflussgrenze, GrenzwinkelUndEntscheidung) {
  const Grenzfall f = GetParam();
  const Fliessart fa = fliessart_berechnen(f.querschnitt, grad_zu_rad(10.0), grad_zu_rad(f.phie), grad_zu_rad(f.phix));
  EXPECT_NEAR(fa.theta_grenz, f.theta_grenz, 0.005);
  // Just below the limit: mass flow; at and above it: funnel flow.
  EXPECT_TRUE(
      fliessart_berechnen(f.querschnitt, grad_zu_rad(f.theta_grenz - 0.05), grad_zu_rad(f.phie), grad_zu_rad(f.phix))
          .massenfluss);
  EXPECT_FALSE(fliessart_berechnen(f.querschnitt, grad_zu_rad(fa.theta_grenz), grad_zu_rad(f.phie), grad_zu_rad(f.phix))
                   .massenfluss);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Massenflussgrenze,
                         testing::Values(Grenzfall{konisch, 40, 20, 24.99}, Grenzfall{konisch, 40, 30, 10.53},
                                         Grenzfall{keilfoermig, 40, 20, 32.87}, Grenzfall{keilfoermig, 40, 30, 19.03}),
                         [](const testing::TestParamInfo<Grenzfall>& i) {
                           const Grenzfall& f = i.param;
                           return std::string(f.querschnitt == konisch ? "Kegel" : "Keil") + "Phie" +
                                  std::to_string(static_cast<int>(f.phie)) + "Phix" +
                                  std::to_string(static_cast<int>(f.phix));
                         });

TEST(Massenfluss, DreiGradAbstandGibtKernfluss) {
  for (Querschnitt q : {keilfoermig, konisch}) {
    for (double theta : {0.5, 5.0, 20.0, 45.0}) {
      EXPECT_FALSE(fliessart_berechnen(q, grad_zu_rad(theta), grad_zu_rad(33.0), grad_zu_rad(30.0)).massenfluss)
          << (q == konisch) << " " << theta;
    }
  }
}

TEST(Massenfluss, KegelUnterArcsinEinDrittelUndefiniert) {
  const Fliessart fa = fliessart_berechnen(konisch, grad_zu_rad(5.0), grad_zu_rad(19.0), grad_zu_rad(10.0));
  EXPECT_FALSE(fa.definiert);
  EXPECT_FALSE(fa.massenfluss);
  EXPECT_EQ(fa.theta_grenz, 0.0);
  EXPECT_TRUE(fliessart_berechnen(konisch, grad_zu_rad(5.0), grad_zu_rad(19.5), grad_zu_rad(10.0)).definiert);
}

std::unique_ptr<Berechnungszustand> trichter(Querschnitt q) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  z->parameter.querschnitt = q;
  geometrie_ableiten(*z);
  return z;
}

TEST(Koeffizienten, KegelUndKeilImFuellzustand) {
  auto kegel = trichter(konisch);
  auto keil = trichter(keilfoermig);
  trichter_fuellen(kegel->parameter, kegel->koeffizienten, kegel->ergebnis);
  trichter_fuellen(keil->parameter, keil->koeffizienten, keil->ergebnis);
  EXPECT_NEAR(kegel->koeffizienten.trichter_n, 2 * keil->koeffizienten.trichter_n, 1e-12);
  EXPECT_DOUBLE_EQ(kegel->koeffizienten.trichter_koeff, keil->koeffizienten.trichter_koeff);
  EXPECT_EQ(kegel->koeffizienten.stirnwand_k, 0.0);
  EXPECT_NEAR(keil->koeffizienten.stirnwand_k, 2 * 0.4 * std::tan(grad_zu_rad(30.0)) / 6.0, 1e-15);
  EXPECT_GT(keil->koeffizienten.trichter_n, 0.0);
  EXPECT_GT(keil->koeffizienten.trichter_koeff, 0.0);
}

TEST(Koeffizienten, StirnwandNurBeimKeil) {
  for (double stirn : {0.0, 20.0, 80.0}) {
    for (bool fuellen : {true, false}) {
      auto z = trichter(konisch);
      z->parameter.phix_stirnwand = grad_zu_rad(stirn);
      fuellen ? trichter_fuellen(z->parameter, z->koeffizienten, z->ergebnis)
              : trichter_entleeren(z->parameter, z->koeffizienten, z->ergebnis);
      EXPECT_EQ(z->koeffizienten.stirnwand_k, 0.0);
    }
  }
}

TEST(Koeffizienten, EntleerenSetztFliessart) {
  auto z = trichter(keilfoermig);
  z->parameter.theta = grad_zu_rad(15.0);
  geometrie_ableiten(*z);
  trichter_entleeren(z->parameter, z->koeffizienten, z->ergebnis);
  EXPECT_TRUE(z->koeffizienten.massenfluss);
  EXPECT_NEAR(z->koeffizienten.theta_grenz, 19.03, 0.005);
  EXPECT_TRUE(std::isfinite(z->koeffizienten.trichter_n) && std::isfinite(z->koeffizienten.trichter_koeff));
  // The wall normal stress of a mass-flow hopper in discharge exceeds the mean
  // vertical stress near the wall: the ratio is above 1 for steep hoppers.
  EXPECT_GT(z->koeffizienten.trichter_koeff, 1.0);
}

// Hopper walls rougher than the bulk solid's internal friction have no Mohr
// circle to touch: the coefficients are not numbers, which the state reports.
TEST(Koeffizienten, UngueltigeWinkelMarkierenDasErgebnis) {
  auto z = trichter(keilfoermig);
  z->parameter.phix_trichter = grad_zu_rad(45.0);
  felder_loeschen(*z);
  berechnung_vorbereiten(*z);
  EXPECT_FALSE(z->ergebnis.ergebnis_gueltig);
  EXPECT_EQ(z->ergebnis.rechenfehler, Rechenfehler::trichter_entartet);
}

// The solved radial field in place of the approximation changes only F: the
// coefficients are made from it exactly as from the approximation's, so the
// slice equation's similarity solution meets the field's wall stress
// (trichter_koeff / (trichter_n - 1) = F / cos theta) with either. A cone
// beyond the field's limit keeps the approximation's coefficients and is
// not valid.
TEST(Koeffizienten, RadialfeldErsetztNurF) {
  for (const Querschnitt q : {keilfoermig, konisch}) {
    for (const double theta : {10.0, 20.0, 35.0}) {
      auto z = trichter(q);
      z->parameter.theta = grad_zu_rad(theta);
      z->parameter.phix_trichter = grad_zu_rad(20.0);
      geometrie_ableiten(*z);
      Trichterkoeffizienten naeherung, radial;
      Ergebnis e1, e2;
      trichter_entleeren(z->parameter, naeherung, e1);
      Parameter mit_feld = z->parameter;
      mit_feld.trichtermethode = Trichtermethode::radialfeld;
      trichter_entleeren(mit_feld, radial, e2);
      const Radialfeld feld =
          radialfeld_loesen(radialfeld_m(q), z->parameter.theta, z->parameter.phie, z->parameter.phix_trichter);
      EXPECT_DOUBLE_EQ(naeherung.F, naeherung_F(q, z->parameter.theta, z->parameter.phie, z->parameter.phix_trichter));
      EXPECT_EQ(radial.massenfluss, naeherung.massenfluss);
      EXPECT_EQ(radial.theta_grenz, naeherung.theta_grenz);
      if (feld.existiert) {
        EXPECT_TRUE(e2.ergebnis_gueltig) << theta;
        EXPECT_DOUBLE_EQ(radial.F, feld.F);
        EXPECT_NE(radial.trichter_koeff, naeherung.trichter_koeff);
        for (const Trichterkoeffizienten* k : {&naeherung, &radial}) {
          EXPECT_NEAR(k->trichter_koeff / (k->trichter_n - 1.0), k->F / std::cos(z->parameter.theta), 1e-12);
        }
      } else {
        EXPECT_EQ(q, konisch);
        EXPECT_EQ(e2.rechenfehler, Rechenfehler::radialfeld_fehlt);
        EXPECT_EQ(radial.trichter_koeff, naeherung.trichter_koeff);
      }
    }
  }
}

}  // namespace
}  // namespace quarvel
