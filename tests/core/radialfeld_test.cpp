// The radial stress field solver: the computed field is in equilibrium, meets
// the wall condition, reduces to its known limits, converges, and refuses
// what it cannot solve without hanging or returning a number that is not one.
#include "engine/radialfeld.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

#include "engine/zustand.h"

namespace quarvel {
namespace {

double rad(double grad) { return grad_zu_rad(grad); }

// Stress components over rho*g at a point (horizontal a, vertical z) of the
// meridian plane, from the field with s(0) = s0: {a-a, z-z, a-z, hoop}.
std::array<double, 4> spannungen(int m, double phie, double s0, double a, double z) {
  const double r = std::hypot(a, z);
  const double th = std::atan2(a, z);
  const auto w = radialfeld_bei(m, phie, s0, th, 1e-13);
  EXPECT_TRUE(w.has_value());
  if (!w) return {};
  const double k = std::sin(phie);
  const double c = std::cos(2.0 * w->beta), sn = std::sin(2.0 * w->beta);
  const double sr = r * w->s * (1.0 - k * c);
  const double st = r * w->s * (1.0 + k * c);
  const double trt = -r * w->s * k * sn;
  const double si = std::sin(th), co = std::cos(th);
  return {sr * si * si + 2.0 * trt * si * co + st * co * co, sr * co * co - 2.0 * trt * si * co + st * si * si,
          sr * si * co + trt * (co * co - si * si) - st * si * co, r * w->s * (1.0 + k)};
}

// Equilibrium in cylindrical (cone) or Cartesian (wedge) components, with
// fourth-order central differences: d(s_aa)/da + d(s_az)/dz + m (s_aa - s_hoop)/a
// = 0 and d(s_az)/da + d(s_zz)/dz + m s_az/a = -1 (gravity downwards,
// compression positive).
TEST(Radialfeld, GleichgewichtImFeld) {
  struct Fall {
    int m;
    double phie, phix, theta;
  };
  for (const Fall f :
       {Fall{1, 40, 20, 20}, Fall{0, 40, 20, 20}, Fall{1, 55, 15, 30}, Fall{0, 30, 25, 35}, Fall{1, 30, 10, 40}}) {
    const Radialfeld feld = radialfeld_loesen(f.m, rad(f.theta), rad(f.phie), rad(f.phix));
    ASSERT_TRUE(feld.existiert) << f.m << " " << f.phie;
    for (const double anteil : {0.05, 0.4, 0.8, 0.97}) {
      const double th = anteil * rad(f.theta);
      const double a0 = std::sin(th), z0 = std::cos(th);  // r = 1
      const double h = 1e-3;
      const auto d = [&](int komponente, double da, double dz) {
        const auto sp = [&](double s) { return spannungen(f.m, rad(f.phie), feld.s0, a0 + s * da, z0 + s * dz); };
        const auto k = static_cast<std::size_t>(komponente);
        return (-sp(2 * h)[k] + 8.0 * sp(h)[k] - 8.0 * sp(-h)[k] + sp(-2 * h)[k]) / (12.0 * h);
      };
      const auto mitte = spannungen(f.m, rad(f.phie), feld.s0, a0, z0);
      const double groesse = std::max(std::abs(mitte[0]), std::abs(mitte[1]));
      const double r_a = d(0, 1, 0) + d(2, 0, 1) + f.m * (mitte[0] - mitte[3]) / a0;
      const double r_z = d(2, 1, 0) + d(1, 0, 1) + f.m * mitte[2] / a0 + 1.0;
      EXPECT_LE(std::abs(r_a), 1e-8 * groesse) << f.m << " " << f.phie << " at " << anteil;
      EXPECT_LE(std::abs(r_z), 1e-8 * groesse) << f.m << " " << f.phie << " at " << anteil;
    }
  }
}

// At the wall the solid slides on it: the shear over the normal stress there
// is tan PHIX, the flow towards the apex; F and the stress ratio follow from
// the wall state.
TEST(Radialfeld, WandbedingungUndWerte) {
  for (const int m : {0, 1}) {
    for (const double phie : {25.0, 40.0, 60.0}) {
      for (const double phix : {0.0, 12.0, 20.0}) {
        for (const double theta : {5.0, 15.0, 25.0}) {
          const Radialfeld f = radialfeld_loesen(m, rad(theta), rad(phie), rad(phix));
          if (!f.existiert) {
            // Only a cone beyond its limit angle may have no field.
            EXPECT_EQ(m, 1);
            EXPECT_EQ(f.grund, Radialfeldgrund::existiert_nicht);
            const Feldgrenze grenze = radialfeld_grenzwinkel(rad(phie), rad(phix));
            EXPECT_TRUE(grenze.art == Feldgrenzart::kein_feld ||
                        (grenze.art == Feldgrenzart::grenzwinkel && grenze.theta < rad(theta) + 1e-6))
                << phie << " " << phix << " " << theta;
            continue;
          }
          const double k = std::sin(rad(phie));
          const double c = std::cos(2.0 * f.beta_wand), sn = std::sin(2.0 * f.beta_wand);
          const double normal = f.s_wand * (1.0 + k * c);
          const double schub = f.s_wand * k * sn;  // -tau_rth: the wall pushes the solid away from the apex
          EXPECT_NEAR(schub - std::tan(rad(phix)) * normal, 0.0, 1e-10) << m << " " << phie << " " << phix;
          EXPECT_GT(f.s0, 0.0);
          EXPECT_DOUBLE_EQ(f.F, normal);
          EXPECT_TRUE(std::isfinite(f.sigmaw_sigmav) && f.sigmaw_sigmav > 0.0);
        }
      }
    }
  }
}

// A frictionless cone narrowing to its axis: the field there has no shear,
// and the axis condition alone fixes s = 1 / (5 sin PHIE - 1) and
// F = (1 + sin PHIE) / (5 sin PHIE - 1).
TEST(Radialfeld, ReibungsfreierSchlankerKegel) {
  for (const double phie : {30.0, 45.0, 60.0}) {
    const double k = std::sin(rad(phie));
    const Radialfeld f = radialfeld_loesen(1, rad(0.2), rad(phie), 0.0);
    ASSERT_TRUE(f.existiert);
    EXPECT_NEAR(f.s0, 1.0 / (5.0 * k - 1.0), 1e-5 / (5.0 * k - 1.0)) << phie;
    EXPECT_NEAR(f.F, (1.0 + k) / (5.0 * k - 1.0), 1e-5 * (1.0 + k) / (5.0 * k - 1.0)) << phie;
  }
}

// The store hands out the field radialfeld_loesen gives, bit for bit, and
// solves again whenever any of the four inputs differs, by as little as its
// last bit: a repeated hopper costs no solve, a field that does not exist
// is kept like one that does.
TEST(Radialfeldspeicher, JederTrichterEinmalGeloest) {
  struct Schritt {
    int m;
    double theta, phie, phix;  // radians
    long long loesungen;       // solves so far
  };
  const double knapp = std::nextafter(rad(20), 1.0);
  Radialfeldspeicher speicher;
  for (const Schritt& s : {Schritt{0, rad(30), rad(40), rad(30), 1}, Schritt{0, rad(30), rad(40), rad(30), 1},
                           Schritt{1, rad(30), rad(40), rad(30), 2}, Schritt{1, rad(20), rad(40), rad(30), 3},
                           Schritt{1, knapp, rad(40), rad(30), 4}, Schritt{1, knapp, rad(45), rad(30), 5},
                           Schritt{1, knapp, rad(45), rad(20), 6}, Schritt{1, knapp, rad(45), rad(20), 6},
                           Schritt{1, rad(30), rad(40), rad(20), 7},  // beyond the cone's limit
                           Schritt{1, rad(30), rad(40), rad(20), 7}, Schritt{0, rad(30), rad(40), rad(30), 8}}) {
    SCOPED_TRACE(testing::Message() << s.m << " " << s.theta << " " << s.phie << " " << s.phix);
    const Radialfeld& f = speicher.loesen(s.m, s.theta, s.phie, s.phix);
    const Radialfeld g = radialfeld_loesen(s.m, s.theta, s.phie, s.phix);
    EXPECT_EQ(speicher.loesungen(), s.loesungen);
    EXPECT_EQ(f.existiert, g.existiert);
    EXPECT_EQ(f.grund, g.grund);
    for (const auto feld :
         {&Radialfeld::s0, &Radialfeld::s_wand, &Radialfeld::beta_wand, &Radialfeld::F, &Radialfeld::sigmaw_sigmav}) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(f.*feld), std::bit_cast<std::uint64_t>(g.*feld));
    }
  }
  EXPECT_FALSE(speicher.loesen(1, rad(30), rad(40), rad(20)).existiert);
}

// The cone's field exists up to its limit angle. As s(0) tends to 0 the cone
// it fits tends to the closed-form limit; the largest over s(0) lies a little
// beyond it.
TEST(Radialfeld, GrenzwinkelDesKegels) {
  for (const double phie : {30.0, 40.0, 50.0, 60.0}) {
    for (const double phix : {0.0, 10.0, 20.0, 25.0}) {
      const double k = std::sin(rad(phie));
      const double geschlossen =
          rad(90.0) - 0.5 * (std::acos((1.0 - k) / (2.0 * k)) + rad(phix) + std::asin(std::sin(rad(phix)) / k));
      const auto klein = radialfeld_wandwinkel(rad(phie), rad(phix), 1e-5);
      ASSERT_TRUE(klein.has_value()) << phie << " " << phix;
      EXPECT_NEAR(*klein, geschlossen, rad(1e-3)) << phie << " " << phix;
      const Feldgrenze grenze = radialfeld_grenzwinkel(rad(phie), rad(phix));
      ASSERT_EQ(grenze.art, Feldgrenzart::grenzwinkel);
      EXPECT_GE(grenze.theta, geschlossen - 1e-6);
      EXPECT_LE(grenze.theta, geschlossen + rad(1.5));
      EXPECT_TRUE(radialfeld_loesen(1, grenze.theta - rad(0.05), rad(phie), rad(phix)).existiert)
          << phie << " " << phix;
      EXPECT_FALSE(radialfeld_loesen(1, grenze.theta + rad(0.05), rad(phie), rad(phix)).existiert)
          << phie << " " << phix;
    }
  }
}

// A tighter tolerance changes F by no more than the looser one allowed.
TEST(Radialfeld, KonvergiertMitDerToleranz) {
  for (const int m : {0, 1}) {
    const double fein = radialfeld_loesen(m, rad(20), rad(45), rad(18), 1e-13).F;
    const double mittel = radialfeld_loesen(m, rad(20), rad(45), rad(18), 1e-10).F;
    const double grob = radialfeld_loesen(m, rad(20), rad(45), rad(18), 1e-7).F;
    EXPECT_NEAR(mittel, fein, 1e-8 * fein);
    EXPECT_NEAR(grob, fein, 1e-5 * fein);
  }
}

// Input it cannot solve: a reason, never a hang or a number that is not one.
TEST(Radialfeld, UngueltigesUndGrenzfaelle) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    int m;
    double theta, phie, phix;
    Radialfeldgrund grund;
  } faelle[] = {
      {1, rad(20), rad(30), rad(30), Radialfeldgrund::phix_zu_gross},
      {0, rad(20), rad(30), rad(35), Radialfeldgrund::phix_zu_gross},
      {1, nan, rad(40), rad(20), Radialfeldgrund::eingabe_ungueltig},
      {1, rad(20), inf, rad(20), Radialfeldgrund::eingabe_ungueltig},
      {1, 0.0, rad(40), rad(20), Radialfeldgrund::eingabe_ungueltig},
      {0, rad(90), rad(40), rad(20), Radialfeldgrund::eingabe_ungueltig},
      {2, rad(20), rad(40), rad(20), Radialfeldgrund::eingabe_ungueltig},
      {1, rad(60), rad(40), rad(20), Radialfeldgrund::existiert_nicht},
  };
  for (const Fall& f : faelle) {
    const Radialfeld r = radialfeld_loesen(f.m, f.theta, f.phie, f.phix);
    EXPECT_FALSE(r.existiert);
    EXPECT_EQ(r.grund, f.grund) << f.m << " " << f.theta << " " << f.phie << " " << f.phix;
  }
  // Extremes that have a field give finite numbers.
  for (const auto& [m, theta, phie, phix] :
       {std::array{0.0, 0.001, 30.0, 0.0}, std::array{0.0, 89.9, 40.0, 10.0}, std::array{1.0, 0.01, 89.0, 30.0},
        std::array{0.0, 45.0, 5.0, 1.0}, std::array{1.0, 10.0, 25.0, 24.9},
        std::array{1.0, 30.0, 15.0, 5.0}}) {  // below PHIE = arcsin(1/3), where the closed form has no limit
    const Radialfeld r = radialfeld_loesen(static_cast<int>(m), rad(theta), rad(phie), rad(phix));
    if (r.existiert) {
      EXPECT_TRUE(std::isfinite(r.F) && std::isfinite(r.s0) && std::isfinite(r.sigmaw_sigmav)) << theta;
    }
  }
  EXPECT_EQ(radialfeld_grenzwinkel(rad(30), rad(40)).art, Feldgrenzart::kein_feld);
  EXPECT_EQ(radialfeld_grenzwinkel(nan, rad(10)).art, Feldgrenzart::kein_feld);
}

// The field's beta at the wall misses its wall value by no more than the
// solver allows near the limit.
void erfuellt_wandbedingung(const Radialfeld& f, double phie, double phix) {
  const double beta_w = 0.5 * (rad(phix) + std::asin(std::sin(rad(phix)) / std::sin(rad(phie))));
  EXPECT_NEAR(f.beta_wand, beta_w, 1e-4);
}

// Where beta at the wall meets its wall value at several s(0), several
// fields fit the cone: the solver takes the largest s(0). Over a factor of 2
// of s(0) (PHIE 29 deg) or 4 % (PHIE 25 deg, near a largest wall angle)
// beta at the wall rises above its wall value and falls back, and further
// down it crosses it again.
TEST(Radialfeld, MehrereFelderDasMitGroesstemS0) {
  struct Fall {
    double phie, phix, theta, F;  // [deg]
    double s0_unten;              // the scan below the result ends here, above where fields meet the characteristic
  };
  for (const Fall& f : {Fall{25, 5, 61.47, 1.98733, 0.09}, Fall{29, 21.75, 26, 0.573445, 0.03}}) {
    const Radialfeld feld = radialfeld_loesen(1, rad(f.theta), rad(f.phie), rad(f.phix));
    ASSERT_TRUE(feld.existiert) << f.phie;
    EXPECT_NEAR(feld.F, f.F, 1e-5) << f.phie;
    erfuellt_wandbedingung(feld, f.phie, f.phix);
    const double beta_w = 0.5 * (rad(f.phix) + std::asin(std::sin(rad(f.phix)) / std::sin(rad(f.phie))));
    const auto ueber = [&](double s0) {
      const auto w = radialfeld_bei(1, rad(f.phie), s0, rad(f.theta));
      EXPECT_TRUE(w.has_value()) << s0;
      return w && w->beta > beta_w;
    };
    // No larger s(0) meets the wall condition: beta stays below it.
    for (double s0 = feld.s0 * 1.005; s0 < 2.0 / (5.0 * std::sin(rad(f.phie)) - 1.0); s0 *= 1.005) {
      ASSERT_FALSE(ueber(s0)) << f.phie << ": s(0) " << s0 << " above " << feld.s0;
    }
    // A smaller one does: beta crosses it below.
    int wechsel = 0;
    bool vorher = ueber(feld.s0 * 0.999);
    for (double s0 = feld.s0 * 0.995; s0 > f.s0_unten; s0 *= 0.995) {
      const bool jetzt = ueber(s0);
      wechsel += jetzt != vorher;
      vorher = jetzt;
    }
    EXPECT_GE(wechsel, 1) << f.phie;
  }
}

// Beyond the limit angle the search for s(0) may end on the jump to fields
// that run into the characteristic before the wall, with beta there degrees
// from its wall value: no field, rather than one that misses the wall
// condition.
TEST(Radialfeld, KeinFeldNebenDerWandbedingung) {
  for (const auto& [phie, phix, theta] : {std::array{25.0, 24.0, 29.7}, std::array{26.0, 25.0, 30.0},
                                          std::array{26.0, 25.0, 89.0}, std::array{29.0, 21.75, 27.0}}) {
    const Radialfeld f = radialfeld_loesen(1, rad(theta), rad(phie), rad(phix));
    EXPECT_FALSE(f.existiert) << phie << " " << phix << " " << theta << ": beta at the wall " << f.beta_wand;
    EXPECT_EQ(f.grund, Radialfeldgrund::existiert_nicht);
  }
}

// How far the cone's field reaches, below PHIE 30 deg too, where fields with
// a small s(0) run into the characteristic and those just above the s(0)
// at which they meet it reach further the closer s(0) comes to it: there the
// limit lies beyond the largest wall angle of the fields away from that
// s(0), or there is none. The limit agrees with the solver: a field a
// little inside it, none a little beyond it; every field meets the wall
// condition.
struct Grenzfall {
  const char* name;
  double phie, phix;  // [deg]
  Feldgrenzart art;
  double theta;  // the limit angle [deg], for Feldgrenzart::grenzwinkel
  double toleranz;
};

void PrintTo(const Grenzfall& f, std::ostream* os) { *os << f.name; }

class Feldgrenzen : public testing::TestWithParam<Grenzfall> {};

TEST_P(Feldgrenzen, GrenzeUndLoeser) {
  const Grenzfall& f = GetParam();
  const Feldgrenze g = radialfeld_grenzwinkel(rad(f.phie), rad(f.phix));
  ASSERT_EQ(g.art, f.art);
  const auto loesen = [&](double theta_grad) {
    return radialfeld_loesen(1, rad(theta_grad), rad(f.phie), rad(f.phix));
  };
  switch (f.art) {
    case Feldgrenzart::grenzwinkel: {
      EXPECT_NEAR(g.theta, rad(f.theta), rad(f.toleranz));
      const double grenze = g.theta * 180.0 / std::numbers::pi;
      for (const double theta : {0.5 * grenze, grenze - 0.1}) {
        const Radialfeld feld = loesen(theta);
        ASSERT_TRUE(feld.existiert) << theta;
        erfuellt_wandbedingung(feld, f.phie, f.phix);
      }
      for (const double theta : {grenze + 0.1, std::min(grenze + 5.0, 89.0), 89.0}) {
        const Radialfeld feld = loesen(theta);
        EXPECT_FALSE(feld.existiert) << theta << ": beta at the wall " << feld.beta_wand;
        EXPECT_EQ(feld.grund, Radialfeldgrund::existiert_nicht);
      }
      break;
    }
    case Feldgrenzart::ohne_grenze:
      for (const double theta : {10.0, 30.0, 50.0, 70.0, 85.0}) {
        const Radialfeld feld = loesen(theta);
        ASSERT_TRUE(feld.existiert) << theta;
        erfuellt_wandbedingung(feld, f.phie, f.phix);
      }
      break;
    case Feldgrenzart::kein_feld:
      for (const double theta : {1.0, 10.0, 40.0}) EXPECT_FALSE(loesen(theta).existiert) << theta;
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Radialfeld, Feldgrenzen,
                         testing::Values(
                             // The limit of the fields away from that s(0): as before.
                             Grenzfall{"Phie40Phix20", 40, 20, Feldgrenzart::grenzwinkel, 27.151, 0.002},
                             // Reached only close to it: 24.38 deg and 61.48 deg from those fields.
                             Grenzfall{"Phie25Phix24", 25, 24, Feldgrenzart::grenzwinkel, 29.21, 0.03},
                             Grenzfall{"Phie25Phix5", 25, 5, Feldgrenzart::grenzwinkel, 62.10, 0.03},
                             // Only in a band of s(0) narrower than 1e-2 of it.
                             Grenzfall{"Phie26Phix25", 26, 25, Feldgrenzart::grenzwinkel, 20.636, 0.005},
                             // A fields' meeting passes 90 deg there.
                             Grenzfall{"Phie24Phix10", 24, 10, Feldgrenzart::ohne_grenze, 0.0, 0.0},
                             Grenzfall{"Phie20Phix10", 20, 10, Feldgrenzart::ohne_grenze, 0.0, 0.0},
                             // sin PHIE < 1/5: every field runs into the characteristic, and the
                             // limit is that of a large s(0).
                             Grenzfall{"Phie10Phix5", 10, 5, Feldgrenzart::grenzwinkel, 63.385, 0.005},
                             // PHIX close to PHIE at a high PHIE: beta never reaches its wall value.
                             Grenzfall{"Phie40Phix38", 40, 38, Feldgrenzart::kein_feld, 0.0, 0.0},
                             Grenzfall{"PhixGleichPhie", 30, 30, Feldgrenzart::kein_feld, 0.0, 0.0}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace quarvel
