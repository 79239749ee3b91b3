// The comparison of the hopper methods: the approximation's largest errors
// where an independent solution of the field put them, and a plot that stays
// in its target.
#include "drawing/methodenvergleich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "aufzeichnung.h"

namespace quarvel {
namespace {

TEST(Methodenvergleich, AbweichungenUndBild) {
  // A wedge at PHIE 30 deg: the approximation about 27 % high at the limit
  // for every PHIX; a cone at PHIE 60 deg and PHIX 10 deg: about 7 % low.
  for (const double phix : {10.0, 20.0}) {
    const Vergleichskurve k = vergleichskurve(Querschnitt::rechteck, 30.0, phix, phix);
    ASSERT_EQ(k.punkte.size(), 1U);
    ASSERT_TRUE(k.punkte[0].abweichung.has_value());
    EXPECT_NEAR(*k.punkte[0].abweichung, 0.275, 0.01) << phix;
  }
  const Vergleichskurve kegel = vergleichskurve(Querschnitt::kreis, 60.0, 10.0, 10.0);
  ASSERT_TRUE(kegel.punkte.at(0).abweichung.has_value());
  EXPECT_NEAR(*kegel.punkte[0].abweichung, -0.074, 0.005);
  // PHIX stops 3 degrees below PHIE: no mass flow above.
  EXPECT_EQ(vergleichskurve(Querschnitt::kreis, 30.0, 10.0, 35.0).punkte.back().phix_grad, 27.0);

  AufzeichnendeLeinwand l;
  const Rechteck ziel{10, 20, 800, 500};
  methodenvergleich_zeichnen(
      l, ziel,
      {vergleichskurve(Querschnitt::kreis, 40.0, 10.0, 35.0), vergleichskurve(Querschnitt::rechteck, 40.0, 10.0, 35.0)},
      Schrift{"Arial", 12});
  EXPECT_GT(l.nur(Zeichenart::linie).size(), 2U * 20U);
  for (const Zeichnung& z : l.zeichnungen()) {
    if (z.art == Zeichenart::bewegen) continue;
    EXPECT_GE(std::min(z.x1, z.x2), ziel.links) << z.text;
    EXPECT_LE(std::max(z.x1, z.x2), ziel.links + ziel.breite) << z.text;
    EXPECT_GE(std::min(z.y1, z.y2), ziel.oben) << z.text;
    EXPECT_LE(std::max(z.y1, z.y2), ziel.oben + ziel.hoehe) << z.text;
  }
}

// Over every wall angle up to the limit, not only at it and at half of it:
// a cone at PHIE 30 deg and PHIX 10 deg lies 5.8 % high at the limit
// (42.84 deg) and 10.0 % high at about 34.8 deg, between the two tabulated
// angles; at PHIE 60 deg it lies farthest below at the limit itself. A wedge
// at PHIE 30 deg errs most at the limit.
TEST(Methodenvergleich, GroessteAbweichungUeberAlleWinkel) {
  const double nan = std::numeric_limits<double>::quiet_NaN();  // not checked: near 0 at the steepest hopper
  struct Fall {
    Querschnitt art;
    double phie, phix;
    double groesste, theta_groesste, kleinste, theta_kleinste;  // [1], [deg]
  };
  for (const Fall& f : {Fall{Querschnitt::kreis, 30, 10, 0.0998, 34.8, nan, nan},
                        Fall{Querschnitt::kreis, 60, 10, 0.0028, 12.6, -0.0737, 34.43},
                        Fall{Querschnitt::rechteck, 30, 25, 0.2801, 25.43, nan, nan}}) {
    const auto b = abweichungsbereich(f.art, f.phie, f.phix);
    ASSERT_TRUE(b.has_value()) << f.phie;
    EXPECT_NEAR(b->groesste, f.groesste, 2e-4) << f.phie;
    EXPECT_NEAR(b->theta_groesste, f.theta_groesste, 0.3) << f.phie;
    if (!std::isnan(f.kleinste)) {
      EXPECT_NEAR(b->kleinste, f.kleinste, 2e-4) << f.phie;
      EXPECT_NEAR(b->theta_kleinste, f.theta_kleinste, 0.3) << f.phie;
    }
  }
  // Beyond the 3-degree rule the flow check has no limit: nothing to compare.
  EXPECT_FALSE(abweichungsbereich(Querschnitt::kreis, 30, 28).has_value());
}

}  // namespace
}  // namespace quarvel
