#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/dichte.h"
#include "engine/spannungen.h"
#include "engine/trichter.h"
#include "engine/zustand.h"

namespace quarvel {
namespace {

constexpr double pi = std::numbers::pi;

std::unique_ptr<Berechnungszustand> vorgabe() {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  return z;
}

void rechnen(Berechnungszustand& z) {
  geometrie_ableiten(z);
  felder_loeschen(z);
  berechnung_vorbereiten(z);
  spannungen_berechnen(z);
}

// A density fitted to the pairs (SIGMA, RHOB) by the curve of kind `art`.
void angepasst(Berechnungszustand& z, int art, std::initializer_list<std::pair<double, double>> paare) {
  z.parameter.dichtemodell = Dichtemodell::angepasst;
  z.parameter.anpassung.anpassart = static_cast<Anpassart>(art);
  z.parameter.anpassung.anzahl_wertepaare = 0;
  for (auto [sigma, rho] : paare) {
    ++z.parameter.anpassung.anzahl_wertepaare;
    z.parameter.anpassung.werte_sigma[static_cast<std::size_t>(z.parameter.anpassung.anzahl_wertepaare)] = sigma;
    z.parameter.anpassung.werte_rhob[static_cast<std::size_t>(z.parameter.anpassung.anzahl_wertepaare)] = rho;
  }
}

// A tube of diameter d and 100 m high, filled to the top, no hopper.
void rohr(Berechnungszustand& z, double d) {
  z.parameter.querschnitt = Querschnitt::kreis;
  z.parameter.durchmesser = d;
  z.parameter.trichterja = false;
  z.parameter.h_schaft = 100.0;
  z.parameter.fuellhoehe = 100.0;
}

// A circular vertical section only, constant density.
std::unique_ptr<Berechnungszustand> zylinder(double rho, double d, double h) {
  auto z = vorgabe();
  z->parameter.querschnitt = Querschnitt::kreis;
  z->parameter.durchmesser = d;
  z->parameter.trichterja = false;
  z->parameter.schaftja = true;
  z->parameter.h_schaft = h;
  z->parameter.fuellhoehe = h;
  z->parameter.dichtemodell = Dichtemodell::konstant;
  z->parameter.rhomin = rho;
  return z;
}

// Janssen: S(z) = S_end + (p - S_end) * exp(-z/z0), z0 = A/(K tan PHIX U).
double janssen(double rho, double p, double a, double u, double k, double phix, double tiefe) {
  const double z0 = a / (k * std::tan(phix) * u);
  const double s_end = rho * g_erde * z0;
  return s_end + (p - s_end) * std::exp(-tiefe / z0);
}

TEST(Janssen, KonstanteDichteAnJederSchichtgrenze) {
  for (double auflast : {0.0, 30000.0}) {
    auto z = zylinder(1500.0, 4.0, 20.0);
    z->parameter.auflast = auflast;
    rechnen(*z);
    ASSERT_TRUE(z->ergebnis.ergebnis_gueltig);
    double tiefe = 0.0;
    double groesste_abweichung = 0.0;
    for (int i = 1; i <= 1000; ++i) {
      tiefe += static_cast<double>(z->schichten.dz[i]);
      const double soll =
          janssen(1500.0, auflast, z->geometrie.flaeche, z->geometrie.umfang, 0.4, grad_zu_rad(30.0), tiefe);
      groesste_abweichung =
          std::max(groesste_abweichung, std::abs(static_cast<double>(z->schichten.sigmav[i]) - soll) / soll);
      ASSERT_DOUBLE_EQ(static_cast<double>(z->schichten.sigmaw[i]), 0.4 * static_cast<double>(z->schichten.sigmav[i]));
    }
    // The second-order step over 1000 slices stays far below the 8 digits shown.
    EXPECT_LT(groesste_abweichung, 1e-5) << "auflast " << auflast;
    EXPECT_EQ(z->schichten.sigmav[0], static_cast<long double>(auflast));
    EXPECT_NEAR(z->ergebnis.masse, 1500.0 * pi * 4.0 * 4.0 / 4 * 20.0, 1e-6);
    EXPECT_NEAR(tiefe, 20.0, 1e-12);
  }
}

TEST(Janssen, AuflastStrebtZumSelbenEndwert) {
  auto ohne = zylinder(1000.0, 2.0, 200.0);
  auto mit = zylinder(1000.0, 2.0, 200.0);
  mit->parameter.auflast = 50000.0;
  rechnen(*ohne);
  rechnen(*mit);
  const double s_end =
      1000.0 * g_erde * ohne->geometrie.flaeche / (0.4 * std::tan(grad_zu_rad(30.0)) * ohne->geometrie.umfang);
  EXPECT_NEAR(static_cast<double>(ohne->schichten.sigmav[1000]), s_end, s_end * 1e-6);
  EXPECT_NEAR(static_cast<double>(mit->schichten.sigmav[1000]), s_end, s_end * 1e-6);
  EXPECT_GT(mit->schichten.sigmav[1], ohne->schichten.sigmav[1]);
}

TEST(Schuettkegel, KreisMitKonstanterDichte) {
  auto z = zylinder(800.0, 3.0, 10.0);
  z->parameter.kegelja = true;
  z->parameter.boeschwinkel = grad_zu_rad(30.0);
  geometrie_ableiten(*z);
  const double h = std::tan(grad_zu_rad(30.0)) * 3.0 / 2;
  ASSERT_NEAR(z->geometrie.h_kegel, h, 1e-12);
  // Only the heap: no slice carries bulk solid when the shaft is switched off.
  z->parameter.schaftja = false;
  rechnen(*z);
  EXPECT_NEAR(z->ergebnis.masse, 800.0 * pi * 9.0 * h / 12, 1e-9);
  EXPECT_NEAR(static_cast<double>(z->schichten.sigmav[0]), 800.0 * g_erde * h / 3, 1e-9);
}

TEST(Schuettkegel, ObeliskMasseUndOberflaechenspannung) {
  auto z = vorgabe();
  z->parameter.dichtemodell = Dichtemodell::konstant;
  z->parameter.rhomin = 1000.0;
  z->parameter.laenge = 10.0;  // obelisk 6 m x 10 m, ridge along the length
  z->parameter.kegelja = true;
  z->parameter.boeschwinkel = grad_zu_rad(30.0);
  z->parameter.fuellhoehe = 12.0;
  z->parameter.h_schaft = 12.0;
  z->parameter.schaftja = false;  // keep the heap alone in the mass
  z->parameter.trichterja = false;
  geometrie_ableiten(*z);
  const double h = std::tan(grad_zu_rad(30.0)) * 6.0 / 2;
  ASSERT_NEAR(z->geometrie.h_kegel, h, 1e-12);
  rechnen(*z);
  const double volumen = 6.0 * h / 6 * (2 * 10.0 + 4.0);
  EXPECT_NEAR(z->ergebnis.masse, 1000.0 * volumen, 1e-6);
  EXPECT_NEAR(static_cast<double>(z->schichten.sigmav[0]), g_erde * 1000.0 * volumen / 60.0, 1e-9);
}

TEST(Oberflaeche, ImTrichter) {
  auto z = vorgabe();
  z->parameter.fuellhoehe = 2.0;
  rechnen(*z);
  ASSERT_TRUE(z->ergebnis.ergebnis_gueltig);
  for (int i = 1; i < 1000; ++i) ASSERT_EQ(z->schichten.sigmav[i], 0.0L) << i;
  EXPECT_EQ(z->schichten.sigmav[1000], z->schichten.sigmav[0]);
  EXPECT_NEAR(static_cast<double>(z->schichten.h_trichter_z[1001]),
              z->geometrie.d_oberflaeche / (2 * z->geometrie.tan_theta), 1e-12);
  EXPECT_NEAR(static_cast<double>(z->schichten.h_trichter_z[1001]) - z->geometrie.h_spitze_auslauf, 2.0, 1e-12);
  EXPECT_GT(z->schichten.sigmav[2000], 0.0L);
}

// The slices of a hopper filled to 2 m add up to 2 m however steep it is:
// its apex lies ever further below the outlet, and the filled height must not
// come from the difference of two such distances.
TEST(Oberflaeche, SteilerTrichterBehaeltSeineFuellhoehe) {
  for (const double theta_grad : {30.0, 1e-3, 1e-6, 1e-9, 1e-12, 1e-14}) {
    auto z = vorgabe();
    z->parameter.theta = grad_zu_rad(theta_grad);
    z->parameter.fuellhoehe = 2.0;
    rechnen(*z);
    long double summe = 0;
    for (int i = z->schichten.i_anfang; i <= z->schichten.i_ende; ++i) summe += z->schichten.dz[i];
    EXPECT_NEAR(static_cast<double>(summe), 2.0, 1e-12) << theta_grad;
  }
}

TEST(Oberflaeche, ImUnterenAbschnitt) {
  auto z = vorgabe();
  z->parameter.vertunten = true;
  z->parameter.h_unten = 3.0;
  z->parameter.fuellhoehe = 2.0;
  z->parameter.auflast = 1000.0;
  rechnen(*z);
  ASSERT_TRUE(z->ergebnis.ergebnis_gueltig);
  EXPECT_EQ(z->schichten.sigmav[1000], z->schichten.sigmav[0]);
  EXPECT_EQ(z->schichten.sigmav[2000], z->schichten.sigmav[0]);
  for (int i = 1; i <= 2000; ++i) ASSERT_EQ(z->schichten.dz[i], 0.0L) << i;
  long double hoehe = 0;
  for (int i = 2001; i <= 3000; ++i) hoehe += z->schichten.dz[i];
  EXPECT_NEAR(static_cast<double>(hoehe), 2.0, 1e-12);
  // Only the section below (6 m x 1 m) holds bulk solid, above RHOMIN.
  EXPECT_GT(z->ergebnis.masse, 2400.0 * 6.0 * 1.0 * 2.0);
  EXPECT_LT(z->ergebnis.masse, 2800.0 * 6.0 * 1.0 * 2.0);
}

// Without a hopper the section below carries the weight of the section above.
TEST(Oberflaeche, OhneTrichterTraegtDerUntereAbschnittDenOberen) {
  auto z = zylinder(1000.0, 2.0, 6.0);
  z->parameter.vertunten = true;
  z->parameter.h_unten = 2.0;
  z->parameter.auslauf = 1.0;
  z->parameter.fuellhoehe = 8.0;
  rechnen(*z);
  ASSERT_TRUE(z->ergebnis.ergebnis_gueltig);
  EXPECT_GT(z->schichten.sigmav[1000], 0.0L);
  EXPECT_EQ(z->schichten.sigmav[2000], z->schichten.sigmav[1000]);
  EXPECT_GT(z->schichten.sigmav[2001], z->schichten.sigmav[2000] * 0.99L);
}

TEST(Entleeren, DichteAmHauptspannungsverhaeltnis) {
  for (bool fuellen : {true, false}) {
    auto z = vorgabe();
    z->parameter.fuellen = fuellen;
    z->parameter.entleeren = !fuellen;
    rechnen(*z);
    const double sin_e = std::sin(z->parameter.phie);
    const double c_entleeren = (1 + sin_e) / (1 - sin_e);
    const double c = fuellen ? 1.0 : c_entleeren;
    const double c_falsch = fuellen ? c_entleeren : 1.0;
    // A slice's density is the mean of the densities at the start and at the
    // predicted end of its step, which lies within a kg/m3 of the one
    // at the start; the other state's factor is hundreds of kg/m3 away.
    for (int i : {1001, 1500, 2000}) {
      const double s_anfang = static_cast<double>(z->schichten.sigmav[i - 1]);
      const double rho = static_cast<double>(z->schichten.rhob[i]);
      EXPECT_NEAR(rho, rhob_sigma(z->parameter, c * s_anfang), 1.0) << i << " fuellen " << fuellen;
      EXPECT_GT(std::abs(rho - rhob_sigma(z->parameter, c_falsch * s_anfang)), 10.0) << i;
    }
    // The shaft takes the density at SIGMAV in both states.
    EXPECT_NEAR(static_cast<double>(z->schichten.rhob[500]),
                rhob_sigma(z->parameter, static_cast<double>(z->schichten.sigmav[499])), 1.0);
  }
}

// The carried exp() factor must agree with the closed form of the density.
TEST(Entleeren, ExponentielleDichteWieGeschlossen) {
  auto z = vorgabe();
  z->parameter.fuellen = false;
  z->parameter.entleeren = true;
  rechnen(*z);
  const double sin_e = std::sin(z->parameter.phie);
  const double c = (1 + sin_e) / (1 - sin_e);
  for (int i : {1, 17, 999, 1000, 1001, 1400, 2000}) {
    const bool trichter = i > 1000;
    const double faktor = trichter ? c : 1.0;
    const double s0 = static_cast<double>(z->schichten.sigmav[i - 1]);
    // Recompute the step with the closed-form density and compare.
    const double rho1 = rhob_sigma(z->parameter, faktor * s0);
    const double k = trichter ? z->koeffizienten.trichter_n / static_cast<double>(z->schichten.h_trichter_z[i]) +
                                    z->koeffizienten.stirnwand_k
                              : z->parameter.lambda * std::tan(z->parameter.phix_schaft) * z->geometrie.umfang /
                                    z->geometrie.flaeche;
    const double dz = static_cast<double>(z->schichten.dz[i]);
    const double f1 = g_erde * rho1 - k * s0;
    const double s_stern = s0 + dz * f1;
    const double rho2 = rhob_sigma(z->parameter, faktor * s_stern);
    const double f2 = g_erde * rho2 - k * s_stern;
    EXPECT_NEAR(static_cast<double>(z->schichten.sigmav[i]), s0 + dz * (f1 + f2) / 2, 1e-9 * (1 + s0)) << i;
    EXPECT_NEAR(static_cast<double>(z->schichten.rhob[i]), (rho1 + rho2) / 2, 1e-10) << i;
  }
}

// RHOMAX/RHOMIN beyond 2^53: RHOMAX - RHOMIN rounds to RHOMAX, and a curve
// written as RHOMAX - (RHOMAX - RHOMIN) exp(-x) gives 0 at zero stress, so the
// silo would stay empty. The bulk solid here weighs next to nothing, but it is
// there in every slice; lighter than any bulk solid at the top, the result is
// not valid for that reason alone.
TEST(Exponentialdichte, VerhaeltnisUeberZweiHoch53) {
  for (bool funktion : {true, false}) {
    auto z = vorgabe();
    const double rhomin = 1e-13, rhomax = 2800.0;
    if (funktion) {
      z->parameter.rhomin = rhomin;
      z->parameter.rhomax = rhomax;
    } else {
      angepasst(*z, 2, {{1.0, 2.0 * rhomin}, {1e9, rhomax}});
      z->parameter.anpassung.fit_rhomin = rhomin;
      z->parameter.anpassung.fit_rhomax = rhomax;
      z->parameter.anpassung.fit_sigma0 = z->parameter.sigma0;
    }
    rechnen(*z);
    EXPECT_EQ(z->ergebnis.rechenfehler, Rechenfehler::dichte_zu_gering);
    for (int i = 1; i <= 2000; ++i) {
      ASSERT_GE(z->schichten.rhob[i], rhomin) << i << (funktion ? " function" : " fitted");
      ASSERT_LT(z->schichten.rhob[i], rhomax) << i;
    }
    EXPECT_GT(z->ergebnis.masse, 0.0);
  }
}

// A fitted exponential whose SIGMA0 is so small that c/SIGMA0 is no longer a
// number: the curve is a step from RHOMIN at zero stress to RHOMAX at any
// stress above it, and the run stays finite and valid.
TEST(AngepassteExponentialkurve, WinzigesSigma0IstEineStufe) {
  for (double sigma0 : {1e-310, 4.9e-324}) {
    auto z = vorgabe();
    angepasst(*z, 2, {{1.0, 1201.0}, {1e9, 1499.0}});
    z->parameter.anpassung.fit_rhomin = 1200.0;
    z->parameter.anpassung.fit_rhomax = 1500.0;
    z->parameter.anpassung.fit_sigma0 = sigma0;
    rechnen(*z);
    ASSERT_TRUE(z->ergebnis.ergebnis_gueltig) << sigma0;
    // The first slice starts at zero stress: the mean of both ends of the step.
    EXPECT_EQ(z->schichten.rhob[1], 1350.0L);
    for (int i : {2, 1000, 1001, 2000}) EXPECT_EQ(z->schichten.rhob[i], 1500.0L) << i;
    EXPECT_GT(z->ergebnis.masse, 0.0);
  }
}

TEST(Messbereich, NurAngepassteDichteMeldetUeberschreitung) {
  auto z = vorgabe();
  rechnen(*z);
  EXPECT_FALSE(z->ergebnis.sigma_zu_gross);

  z->parameter.dichtemodell = Dichtemodell::angepasst;
  z->parameter.anpassung.anpassart = Anpassart::interpolation;
  z->parameter.anpassung.anzahl_wertepaare = 2;
  z->parameter.anpassung.werte_sigma[1] = 1000.0;
  z->parameter.anpassung.werte_rhob[1] = 2400.0;
  z->parameter.anpassung.werte_sigma[2] = 2000.0;
  // 0.01 kg/m3 per Pa: a line that stays a possible density at the
  // stresses of this silo (a steeper one passes rhob_hoechstwert).
  z->parameter.anpassung.werte_rhob[2] = 2410.0;
  rechnen(*z);
  EXPECT_TRUE(z->ergebnis.sigma_zu_gross);  // the stresses reach tens of kPa
  EXPECT_TRUE(z->ergebnis.ergebnis_gueltig);

  z->parameter.anpassung.werte_sigma[2] = 1e9;
  rechnen(*z);
  EXPECT_FALSE(z->ergebnis.sigma_zu_gross);
}

// The data range ends where c * SIGMAV, the stress the curve is taken at,
// passes the largest measured SIGMA: a surcharge P on a hopper in the
// discharge state, with the stresses falling from P downwards, and the largest
// SIGMA at c * P as rounded, or one step below it. SIGMAV > SIGMA_max / c
// decides these the other way for some P; the search finds such a P.
TEST(Messbereich, GrenzeBeiCMalSigmav) {
  for (bool darunter : {false, true}) {
    auto z = vorgabe();
    const double c = (1 + std::sin(z->parameter.phie)) / (1 - std::sin(z->parameter.phie));
    double p = 1e6;
    double sigma_max = 0.0;
    for (int k = 0; k < 5000; ++k, p *= 1.000173) {
      sigma_max = darunter ? std::nextafter(c * p, 0.0) : c * p;
      if ((p > sigma_max / c) != (c * p > sigma_max)) break;
    }
    ASSERT_NE(p > sigma_max / c, c * p > sigma_max) << "no P found";
    z->parameter.schaftja = false;
    z->parameter.fuellhoehe = 3.0;
    z->parameter.fuellen = false;
    z->parameter.entleeren = true;
    z->parameter.auflast = p;
    angepasst(*z, 0, {{1000.0, 2400.0}, {sigma_max, 2400.0}});
    z->parameter.anpassung.fit_b = 2400.0;  // a constant density
    rechnen(*z);
    ASSERT_TRUE(z->ergebnis.ergebnis_gueltig);
    for (int i = 1001; i <= 2000; ++i) ASSERT_LT(z->schichten.sigmav[i], p) << i;
    EXPECT_EQ(z->ergebnis.sigma_zu_gross, darunter) << "P = " << p << ", SIGMA_max = " << sigma_max;
  }
}

struct Entartung {
  const char* name;
  void (*aendern)(Berechnungszustand&);
  Rechenfehler grund;
};

class Entartet : public testing::TestWithParam<Entartung> {};

// Degenerate parameters end the run without a fault, flag the result and leave
// only finite numbers in the arrays.
TEST_P(Entartet, EndetGekennzeichnetUndEndlich) {
  auto z = vorgabe();
  GetParam().aendern(*z);
  rechnen(*z);
  EXPECT_FALSE(z->ergebnis.ergebnis_gueltig);
  EXPECT_EQ(z->ergebnis.rechenfehler, GetParam().grund);
  EXPECT_TRUE(std::isfinite(z->ergebnis.masse));
  for (int i = 0; i < feldlaenge; ++i) {
    ASSERT_TRUE(std::isfinite(z->schichten.sigmav[i]) && std::isfinite(z->schichten.sigmaw[i]) &&
                std::isfinite(z->schichten.rhob[i]) && std::isfinite(z->schichten.dz[i]) &&
                std::isfinite(z->schichten.h_trichter_z[i]))
        << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Entartet,
    testing::Values(
        Entartung{"AngepasstOhnePaare",
                  [](Berechnungszustand& z) {
                    z.parameter.dichtemodell = Dichtemodell::angepasst;
                    z.parameter.anpassung.anpassart = Anpassart::interpolation;
                    z.parameter.anpassung.anzahl_wertepaare = 0;
                  },
                  Rechenfehler::wertepaare_fehlen},
        Entartung{"UntererAbschnittOhneAuslauf",
                  [](Berechnungszustand& z) {
                    z.parameter.trichterja = false;
                    z.parameter.vertunten = true;
                    z.parameter.h_unten = 1.0;
                    z.parameter.auslauf = 0.0;
                  },
                  Rechenfehler::querschnitt_null},
        Entartung{"SchaftOhneQuerschnitt",
                  [](Berechnungszustand& z) {
                    z.parameter.trichterja = false;
                    z.parameter.durchmesser = 0.0;
                  },
                  Rechenfehler::querschnitt_null},
        Entartung{"KegelTrichterUnterArcsinEinDrittel",
                  [](Berechnungszustand& z) {
                    z.parameter.querschnitt = Querschnitt::kreis;
                    z.parameter.fuellen = false;
                    z.parameter.entleeren = true;
                    z.parameter.phie = grad_zu_rad(18.0);
                    z.parameter.phix_trichter = grad_zu_rad(10.0);
                  },
                  Rechenfehler::fliessart_undefiniert},
        Entartung{"WandreibungUeberPhie", [](Berechnungszustand& z) { z.parameter.phix_trichter = grad_zu_rad(45.0); },
                  Rechenfehler::trichter_entartet},
        Entartung{"UeberlaufendeSpannung",
                  [](Berechnungszustand& z) {
                    z.parameter.dichtemodell = Dichtemodell::konstant;
                    z.parameter.rhomin = 1e307;
                  },
                  Rechenfehler::nicht_endlich},
        // 100 m of a tube 4.2 cm wide: dz K tan PHIX U/A = 2.2, and the step
        // amplifies the distance from the Janssen end value by 1.2 a slice.
        Entartung{"SchlankesRohr", [](Berechnungszustand& z) { rohr(z, 0.042); }, Rechenfehler::schicht_instabil},
        // A 5-degree cone in 10 slices: dz n/h = 2.5 in the slice at the outlet.
        Entartung{"SteilerTrichterDickeSchichten",
                  [](Berechnungszustand& z) {
                    z.parameter.n_schicht = 10;
                    z.parameter.querschnitt = Querschnitt::kreis;
                    z.parameter.theta = grad_zu_rad(5.0);
                    z.parameter.auslauf = 0.2;
                    z.parameter.schaftja = false;
                    geometrie_ableiten(z);
                    z.parameter.fuellhoehe = z.geometrie.h_spitze_oben - z.geometrie.h_spitze_auslauf;
                  },
                  Rechenfehler::schicht_instabil},
        // RHOB falling with ln SIGMA, taken far above its pairs under a
        // surcharge of 100 kPa: -1800 kg/m3 at the surface.
        Entartung{"LogarithmischUeberDenPaarenNegativ",
                  [](Berechnungszustand& z) {
                    angepasst(z, 1, {{1000.0, 1500.0}, {2000.0, 1000.0}});
                    z.parameter.anpassung.fit_m = -500.0 / std::log(2.0);
                    z.parameter.anpassung.fit_b = 1500.0 - z.parameter.anpassung.fit_m * std::log(1000.0);
                    z.parameter.auflast = 1e5;
                  },
                  Rechenfehler::negativ},
        // The line through the pairs reaches -500 kg/m3 at zero stress.
        Entartung{"InterpolationUnterDenPaarenNegativ",
                  [](Berechnungszustand& z) {
                    angepasst(z, 3, {{1000.0, 500.0}, {2000.0, 1500.0}});
                  },
                  Rechenfehler::negativ},
        // The line through the pairs, 1 kg/m3 per Pa, taken to the stresses
        // of the default silo: finite, but no solid is that dense.
        Entartung{"InterpolationUeberDenPaarenZuDicht",
                  [](Berechnungszustand& z) {
                    angepasst(z, 3, {{100.0, 2400.0}, {200.0, 2500.0}});
                  },
                  Rechenfehler::dichte_unmoeglich},
        // Pairs of zero density: no mass and no stress, finite and not
        // negative; so are pairs of 1e-300 kg/m3, and a constant 0.5 kg/m3.
        Entartung{"PaareOhneDichte",
                  [](Berechnungszustand& z) {
                    angepasst(z, 3, {{1000.0, 0.0}, {2000.0, 0.0}});
                  },
                  Rechenfehler::dichte_zu_gering},
        Entartung{"PaareWinzigerDichte",
                  [](Berechnungszustand& z) {
                    angepasst(z, 3, {{1000.0, 1e-300}, {2000.0, 1e-300}});
                  },
                  Rechenfehler::dichte_zu_gering},
        Entartung{"KonstantLeichterAlsLuft",
                  [](Berechnungszustand& z) {
                    z.parameter.dichtemodell = Dichtemodell::konstant;
                    z.parameter.rhomin = 0.5;
                  },
                  Rechenfehler::dichte_zu_gering}),
    [](const testing::TestParamInfo<Entartung>& info) { return std::string(info.param.name); });

// Sets that the checks let through keep a valid result with no reason: the
// default set, the discharge state with a fitted curve, three sections under
// a heap, and a tall narrow shaft whose slices are just thin enough.
TEST(Gueltig, UeblicheSaetzeBleibenGueltig) {
  const std::pair<const char*, void (*)(Berechnungszustand&)> saetze[] = {
      {"default", [](Berechnungszustand&) {}},
      {"discharge, fitted",
       [](Berechnungszustand& z) {
         angepasst(z, 2, {{1000.0, 1200.0}, {100000.0, 1510.0}});
         z.parameter.anpassung.fit_rhomin = 1190.0;
         z.parameter.anpassung.fit_rhomax = 1525.0;
         z.parameter.anpassung.fit_sigma0 = 21000.0;
         z.parameter.fuellen = false;
         z.parameter.entleeren = true;
         z.parameter.theta = grad_zu_rad(15.0);
       }},
      {"three sections, heap",
       [](Berechnungszustand& z) {
         z.parameter.querschnitt = Querschnitt::kreis;
         z.parameter.vertunten = true;
         z.parameter.h_unten = 1.0;
         z.parameter.kegelja = true;
         z.parameter.boeschwinkel = grad_zu_rad(30.0);
         z.parameter.fuellhoehe = 11.0;
       }},
      {"narrow shaft", [](Berechnungszustand& z) { rohr(z, 0.05); }},  // dz K tan PHIX U/A = 1.85
  };
  for (const auto& [name, aendern] : saetze) {
    auto z = vorgabe();
    aendern(*z);
    rechnen(*z);
    EXPECT_TRUE(z->ergebnis.ergebnis_gueltig) << name;
    EXPECT_EQ(z->ergebnis.rechenfehler, Rechenfehler::keiner) << name;
  }
}

}  // namespace
}  // namespace quarvel
