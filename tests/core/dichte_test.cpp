#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engine/dichte.h"
#include "engine/zustand.h"
#include "text/anpassungstext.h"

namespace quarvel {
namespace {

std::unique_ptr<Berechnungszustand> paare(std::initializer_list<std::pair<double, double>> werte, int art) {
  auto z = std::make_unique<Berechnungszustand>();
  int k = 0;
  for (auto [sigma, rho] : werte) {
    ++k;
    z->parameter.anpassung.werte_sigma[k] = z->arbeitskopie.anpassung.werte_sigma[k] = sigma;
    z->parameter.anpassung.werte_rhob[k] = z->arbeitskopie.anpassung.werte_rhob[k] = rho;
  }
  z->parameter.anpassung.anzahl_wertepaare = z->arbeitskopie.anpassung.anzahl_wertepaare = k;
  z->parameter.anpassung.anpassart = z->arbeitskopie.anpassung.anpassart = static_cast<Anpassart>(art);
  return z;
}

TEST(Dichtemodell, KonstantUndFunktion) {
  auto z = std::make_unique<Berechnungszustand>();
  z->parameter.dichtemodell = Dichtemodell::konstant;
  z->parameter.rhomin = 1234.0;
  for (double s : {-5.0, 0.0, 1e6}) EXPECT_EQ(rhob_sigma(z->parameter, s), 1234.0);

  z->parameter.dichtemodell = Dichtemodell::funktion;
  z->parameter.rhomax = 1500.0;
  z->parameter.sigma0 = 1e-6;  // below 1e-5: RHOMIN whatever the stress
  EXPECT_EQ(rhob_sigma(z->parameter, 5e4), 1234.0);
  z->parameter.sigma0 = 10000.0;
  EXPECT_DOUBLE_EQ(rhob_sigma(z->parameter, 10000.0), 1234.0 + 266.0 * (1 - std::exp(-1.0)));
  EXPECT_EQ(rhob_sigma(z->parameter, -100.0), 1234.0);  // a negative stress counts as 0
  EXPECT_EQ(rhob_sigma(z->parameter, std::nan("")), 1234.0);
}

// The exponential curves against RHOMIN + (RHOMAX - RHOMIN) (1 - exp(-x)),
// x = SIGMA/SIGMA0, in extended precision: RHOMAX/RHOMIN from 1 to beyond
// 2^53, SIGMA0 across the range of doubles, x from 0 to where exp(-x) no
// longer counts. Every value is within 3 ulp, the entered function, the
// fitted curve and the editor's working copy alike.
struct Benannt {
  const char* name;
  double wert;
  friend void PrintTo(const Benannt& b, std::ostream* os) { *os << b.name; }
};

class Exponentialkurve : public testing::TestWithParam<std::tuple<Benannt, Benannt>> {};

TEST_P(Exponentialkurve, HoechstensDreiUlp) {
  static_assert(std::numeric_limits<long double>::digits > 53, "the reference needs a wider type");
  const auto [verhaeltnis, sigma0] = GetParam();
  const double rhomax = 2000.0;
  const double rhomin = rhomax / verhaeltnis.wert;
  const double s0 = sigma0.wert;
  auto z = std::make_unique<Berechnungszustand>();
  z->parameter.rhomin = z->parameter.anpassung.fit_rhomin = z->arbeitskopie.anpassung.fit_rhomin = rhomin;
  z->parameter.rhomax = z->parameter.anpassung.fit_rhomax = z->arbeitskopie.anpassung.fit_rhomax = rhomax;
  z->parameter.sigma0 = z->parameter.anpassung.fit_sigma0 = z->arbeitskopie.anpassung.fit_sigma0 = s0;
  z->parameter.anpassung.anpassart = z->arbeitskopie.anpassung.anpassart = Anpassart::exponentiell;

  // x = 0, then from 1e-20 in steps of 10 % up to where exp(-x) underflows,
  // with the switch from expm1 to exp at ln 2 on both sides.
  std::vector<double> stellen = {0.0, std::numbers::ln2, std::nextafter(std::numbers::ln2, 0.0)};
  for (double x = 1e-20; x < 800.0; x *= 1.1) stellen.push_back(x);
  for (double x : stellen) {
    const double s = x * s0;
    if (!std::isfinite(s)) continue;
    const long double zuwachs = static_cast<long double>(rhomax) - rhomin;
    const long double soll = rhomin - zuwachs * std::expm1(-static_cast<long double>(s) / s0);
    const double ulp = std::nextafter(static_cast<double>(soll), 2.0 * rhomax) - static_cast<double>(soll);
    const auto fehler = [&](double ist) { return static_cast<double>(std::abs(ist - soll) / ulp); };

    z->parameter.dichtemodell = Dichtemodell::funktion;
    // Below SIGMA0 = 1e-5 the entered function is RHOMIN by definition.
    if (s0 >= 1e-5) {
      EXPECT_LE(fehler(rhob_sigma(z->parameter, s)), 3.0) << "function, x = " << x;
    }
    z->parameter.dichtemodell = Dichtemodell::angepasst;
    EXPECT_LE(fehler(rhob_sigma(z->parameter, s)), 3.0) << "fitted, x = " << x;
    EXPECT_LE(fehler(rhob_sigma_kopie(z->arbeitskopie, s)), 3.0) << "working copy, x = " << x;
  }
}

const Benannt verhaeltnisse[] = {{"1", 1.0},   {"2", 2.0},          {"1e3", 1e3},
                                 {"1e7", 1e7}, {"2hoch53", 0x1p53}, {"1e17", 1e17}};
const Benannt sigma0_werte[] = {{"1em300", 1e-300}, {"1em5", 1e-5}, {"1", 1.0}, {"5e4", 5e4}, {"1e300", 1e300}};

INSTANTIATE_TEST_SUITE_P(Kurven, Exponentialkurve,
                         testing::Combine(testing::ValuesIn(verhaeltnisse), testing::ValuesIn(sigma0_werte)),
                         [](const testing::TestParamInfo<Exponentialkurve::ParamType>& info) {
                           return std::string("Verhaeltnis") + std::get<0>(info.param).name + "_Sigma0_" +
                                  std::get<1>(info.param).name;
                         });

TEST(Dichtemodell, InterpolationUndExtrapolation) {
  auto z = paare({{1000, 500}, {2000, 600}}, 3);
  struct {
    double s, rho;
  } faelle[] = {{1500, 550}, {500, 450}, {3000, 700}, {1000, 500}, {2000, 600}, {-7, 400}};
  for (auto f : faelle) EXPECT_DOUBLE_EQ(rhob_sigma(z->parameter, f.s), f.rho) << f.s;
}

TEST(Dichtemodell, LogarithmischUnterEinemPascal) {
  auto z = paare({}, 1);
  z->parameter.anpassung.fit_m = 100.0;
  z->parameter.anpassung.fit_b = 1000.0;
  EXPECT_EQ(rhob_sigma(z->parameter, 0.5), 1000.0);
  EXPECT_EQ(rhob_sigma(z->parameter, -3.0), 1000.0);
  EXPECT_DOUBLE_EQ(rhob_sigma(z->parameter, std::exp(2.0)), 1200.0);
}

// Pairs a file may hold but the editor never produces: no read outside the
// pairs, no division by zero.
TEST(Dichtemodell, InterpolationMitZuWenigOderDoppeltenPaaren) {
  auto z = paare({}, 3);
  EXPECT_EQ(rhob_sigma(z->parameter, 100.0), 0.0);
  z = paare({{1000, 500}}, 3);
  EXPECT_EQ(rhob_sigma(z->parameter, 100.0), 500.0);
  z = paare({{1000, 500}, {1000, 600}}, 3);
  EXPECT_TRUE(std::isfinite(rhob_sigma(z->parameter, 5000.0)));
}

TEST(Anpassung, LineareRegressionDurchKollinearePaare) {
  auto z = paare({{1000, 1100}, {2000, 1200}, {4000, 1400}, {8000, 1800}}, 0);
  ASSERT_EQ(anpassung_berechnen(z->arbeitskopie), Anpassung::ok);
  EXPECT_NEAR(z->arbeitskopie.anpassung.fit_m, 0.1, 1e-12);
  EXPECT_NEAR(z->arbeitskopie.anpassung.fit_b, 1000.0, 1e-9);
  EXPECT_NEAR(rhob_sigma_kopie(z->arbeitskopie, 3000.0), 1300.0, 1e-9);
}

TEST(Anpassung, LogarithmischeRegression) {
  auto z = paare(
      {{10, 1000 + 50 * std::log(10.0)}, {100, 1000 + 50 * std::log(100.0)}, {1000, 1000 + 50 * std::log(1000.0)}}, 1);
  ASSERT_EQ(anpassung_berechnen(z->arbeitskopie), Anpassung::ok);
  EXPECT_NEAR(z->arbeitskopie.anpassung.fit_m, 50.0, 1e-9);
  EXPECT_NEAR(z->arbeitskopie.anpassung.fit_b, 1000.0, 1e-9);
}

// Residual of the straight line ln((R - RHOB)/R) over SIGMA for a trial RHOMAX R.
double restfehler(const Berechnungszustand& z, double r) {
  auto kopie = std::make_unique<Berechnungszustand>(z);
  for (int k = 1; k <= kopie->arbeitskopie.anpassung.anzahl_wertepaare; ++k) {
    kopie->arbeitskopie.werte_y[k] = std::log((r - kopie->arbeitskopie.anpassung.werte_rhob[k]) / r);
  }
  regression(kopie->arbeitskopie, 1, 4);
  return kopie->arbeitskopie.fit_fehler;
}

TEST(Anpassung, ExponentielleSucheEndetNachDemMinimum) {
  // Pairs on RHOB = 1200 + 300 (1 - exp(-SIGMA/20000)).
  auto z = paare({}, 2);
  int k = 0;
  for (double s : {2000.0, 5000.0, 10000.0, 20000.0, 40000.0, 80000.0}) {
    ++k;
    z->arbeitskopie.anpassung.werte_sigma[k] = s;
    z->arbeitskopie.anpassung.werte_rhob[k] = 1200 + 300 * (1 - std::exp(-s / 20000));
  }
  z->arbeitskopie.anpassung.anzahl_wertepaare = k;
  ASSERT_EQ(anpassung_berechnen(z->arbeitskopie), Anpassung::ok);
  // The kept pass used R = RHOMAX/1.001; its residual is the first that rose.
  const double r = z->arbeitskopie.anpassung.fit_rhomax / 1.001;
  EXPECT_GE(r, 1.001 * 1.001 * z->arbeitskopie.anpassung.werte_rhob[k] * (1 - 1e-12));
  EXPECT_GT(restfehler(*z, r), restfehler(*z, r / 1.001));
  EXPECT_LT(restfehler(*z, r / 1.001), restfehler(*z, r / 1.001 / 1.001));
  // The curve follows the pairs to within a few kg/m3.
  for (int j = 1; j <= k; ++j) {
    EXPECT_NEAR(rhob_sigma_kopie(z->arbeitskopie, z->arbeitskopie.anpassung.werte_sigma[j]),
                z->arbeitskopie.anpassung.werte_rhob[j], 15.0)
        << j;
  }
  EXPECT_GT(z->arbeitskopie.anpassung.fit_sigma0, 0.0);
}

TEST(Anpassung, ExponentielleSucheIstBeschraenkt) {
  // Straight pairs never level off: the residual keeps falling as RHOMAX grows.
  auto z = paare({{1000, 1100}, {2000, 1200}, {3000, 1300}, {4000, 1400}}, 2);
  EXPECT_EQ(anpassung_berechnen(z->arbeitskopie), Anpassung::keine_saettigung);
  EXPECT_TRUE(std::isfinite(z->arbeitskopie.anpassung.fit_rhomax));
  EXPECT_NEAR(z->arbeitskopie.anpassung.fit_rhomax, 1.001 * 1400 * std::pow(1.001, max_rhomax_schritte), 1.0);
  // What is stored is still a curve through the pairs.
  EXPECT_NEAR(rhob_sigma_kopie(z->arbeitskopie, 2500.0), 1250.0, 1.0);
}

TEST(Anpassung, UndefinierterLogarithmusWirdAbgewiesen) {
  auto log_kurve = paare({{0, 1000}, {100, 1100}}, 1);
  EXPECT_EQ(anpassung_berechnen(log_kurve->arbeitskopie), Anpassung::logarithmus_undefiniert);
  // A RHOB above 1.001 times the RHOB at the largest SIGMA.
  auto exp_kurve = paare({{100, 1300}, {200, 1100}}, 2);
  exp_kurve->arbeitskopie.anpassung.fit_rhomax = 42.0;
  EXPECT_EQ(anpassung_berechnen(exp_kurve->arbeitskopie), Anpassung::logarithmus_undefiniert);
  EXPECT_EQ(exp_kurve->arbeitskopie.anpassung.fit_rhomax, 42.0);  // nothing stored
  auto gleich = paare({{100, 1000}, {100, 1100}}, 0);
  EXPECT_EQ(anpassung_berechnen(gleich->arbeitskopie), Anpassung::nicht_bestimmt);
  EXPECT_TRUE(std::isfinite(gleich->arbeitskopie.anpassung.fit_m) &&
              std::isfinite(gleich->arbeitskopie.anpassung.fit_b));
  EXPECT_EQ(anpassung_berechnen(paare({{100, 1000}}, 0)->arbeitskopie), Anpassung::zu_wenige_paare);
}

// The editor shows the fitted curve as its equation with the coefficients put
// in, and R² over the pairs: 1 for pairs on the curve, below 1 for scatter,
// no line where the pairs have no spread.
TEST(Anpassung, GleichungUndBestimmtheitsmass) {
  struct Fall {
    std::initializer_list<std::pair<double, double>> werte;
    int art, sprache;
    char trenner;
    const char* text;
  };
  for (const Fall& f : {
           Fall{{{1000, 1100}, {2000, 1200}, {4000, 1400}}, 0, 1, '.', "RHOB = 0.1*SIGMA + 1000\nR² = 1.0000"},
           // A negative constant is subtracted; the German separator.
           Fall{{{100, 50}, {200, 151}, {300, 249}}, 0, 0, ',', "RHOB = 0,995*SIGMA - 49\nR² = 0,9999"},
           Fall{{{10, 1000 + 50 * std::log(10.0)}, {1000, 1000 + 50 * std::log(1000.0)}},
                1,
                1,
                '.',
                "RHOB = 50*LN(SIGMA/Pa) + 1000\nR² = 1.0000"},
           Fall{{{1000, 1500}, {2000, 1500}}, 0, 1, '.', "RHOB = 0*SIGMA + 1500"},
           Fall{
               {{1000, 1100}, {2000, 1300}}, 3, 1, '.', "Straight pieces through the measured pairs, no coefficients."},
       }) {
    auto z = paare(f.werte, f.art);
    anpassung_berechnen(z->arbeitskopie);
    EXPECT_EQ(anpassung_gleichung(z->arbeitskopie.anpassung, f.sprache, f.trenner), f.text);
  }

  // Scatter about the exponential curve: R² high, but below 1; the equation
  // names the fitted coefficients.
  auto z = paare({{2000, 1330}, {5000, 1300}, {10000, 1420}, {20000, 1380}, {40000, 1480}, {80000, 1495}}, 2);
  ASSERT_EQ(anpassung_berechnen(z->arbeitskopie), Anpassung::ok);
  const auto r2 = bestimmtheitsmass(z->arbeitskopie.anpassung);
  ASSERT_TRUE(r2.has_value());
  EXPECT_GT(*r2, 0.5);
  EXPECT_LT(*r2, 1.0);
  const std::string g = anpassung_gleichung(z->arbeitskopie.anpassung, 1);
  EXPECT_TRUE(g.starts_with("RHOB = ")) << g;
  EXPECT_NE(g.find("*(1-EXP(-SIGMA/"), std::string::npos) << g;
  EXPECT_FALSE(bestimmtheitsmass(paare({{1000, 1100}}, 0)->arbeitskopie.anpassung).has_value());
}

}  // namespace
}  // namespace quarvel
