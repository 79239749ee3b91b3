#include "studie/studie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "checks/parameterpruefung.h"
#include "dateihilfe.h"
#include "engine/radialfeld.h"
#include "engine/spannungen.h"
#include "ergebnis/kennwerte.h"
#include "files/ergebnisdatei.h"
#include "files/parameterdatei.h"

namespace quarvel {
namespace {

// The batch command's route for one parameter file text: read, the form's
// checks and take-over, then the calculation.
struct Einzellauf {
  Meldung meldung = Meldung::keine;
  std::unique_ptr<Berechnungszustand> z = std::make_unique<Berechnungszustand>();
};
Einzellauf einzeln_rechnen(const std::string& text) {
  Einzellauf r;
  EXPECT_TRUE(parameter_aus_text(*r.z, text, "punkt.par").ok());
  const Formulareintraege e = formular_oeffnen(*r.z);
  r.meldung = live_pruefen(e, *r.z).meldung;
  if (r.meldung == Meldung::keine) r.meldung = neue_par_uebernehmen(e, *r.z).meldung;
  if (r.meldung != Meldung::keine) return r;
  felder_loeschen(*r.z);
  berechnung_vorbereiten(*r.z);
  spannungen_berechnen(*r.z);
  return r;
}

std::unique_ptr<Berechnungszustand> beispiel(const std::string& name) {
  auto z = std::make_unique<Berechnungszustand>();
  if (name == "vorgabe") {
    vorgabewerte_setzen(*z);
  } else {
    EXPECT_TRUE(parameter_lesen(*z, std::string(QUARVEL_BEISPIELE) + "/" + name + ".par").ok());
  }
  return z;
}

struct Vergleichsfall {
  const char* datei;
  const char* name;
  double von, bis;
};

void PrintTo(const Vergleichsfall& f, std::ostream* os) { *os << f.datei << ":" << f.name; }

class SweepWieEinzellaeufe : public testing::TestWithParam<Vergleichsfall> {};

// Each point equals the single run of a file that holds the parameter set
// with that one value changed, written by the parameter writer: bit for bit,
// including the check code of a refused point.
TEST_P(SweepWieEinzellaeufe, DreiPunkteGleichDreiDateien) {
  const Vergleichsfall& f = GetParam();
  const auto basis = beispiel(f.datei);
  const Studieneingabe* e = studieneingabe_finden(f.name);
  ASSERT_NE(e, nullptr);
  const Studienplan plan{e, f.von, f.bis, 3};
  const std::vector<Studienpunkt> punkte = studie_rechnen(basis->parameter, plan, 2);
  ASSERT_EQ(punkte.size(), 3U);

  for (int i = 0; i < 3; ++i) {
    const double wert = planwert(plan, i);
    SCOPED_TRACE(testing::Message() << f.name << " = " << wert);
    auto datei = std::make_unique<Berechnungszustand>(*basis);
    datei->parameter.*e->feld = e->winkel ? grad_zu_rad(wert) : wert;
    if (e->feld == &Parameter::lambda) datei->parameter.lambda_wahl = Kwahl::wert;
    const Einzellauf l = einzeln_rechnen(parameter_als_text(*datei));
    const Studienpunkt& p = punkte[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.wert, wert);
    ASSERT_EQ(p.meldung, l.meldung);
    if (!p.berechnet()) continue;
    const Berechnungszustand& z = *l.z;
    EXPECT_EQ(p.masse, z.ergebnis.masse);
    EXPECT_EQ(p.sigmav_auslauf, static_cast<double>(z.schichten.sigmav[static_cast<std::size_t>(z.schichten.i_ende)]));
    EXPECT_EQ(p.massenfluss, z.koeffizienten.massenfluss);
    EXPECT_EQ(p.kernfluss, kernfluss_gemeldet(z));
    EXPECT_EQ(p.sigma_zu_gross, z.ergebnis.sigma_zu_gross);
    EXPECT_EQ(p.ergebnis_gueltig, z.ergebnis.ergebnis_gueltig);
    // The largest SIGMAW of the result file's rows, and its height.
    long double sigmaw_max = -1.0L, z_max = 0.0L;
    for (const Ergebniszeile& r : ergebniszeilen(z)) {
      if (r[3] > sigmaw_max) sigmaw_max = r[3], z_max = r[0];
    }
    EXPECT_EQ(p.sigmaw_max, static_cast<double>(sigmaw_max));
    EXPECT_EQ(p.z_sigmaw_max, static_cast<double>(z_max));
    // The row is the record of that run, as the report and the JSON show it.
    const Kennwerte k = kennwerte_berechnen(z);
    EXPECT_EQ(p.masse, k.masse);
    EXPECT_EQ(p.sigmav_auslauf, k.sigmav_auslauf);
    EXPECT_EQ(p.sigmaw_max, k.sigmaw_max);
    EXPECT_EQ(p.z_sigmaw_max, k.z_sigmaw_max);
    EXPECT_EQ(p.massenfluss, k.fliessmodus == Fliessmodus::massenfluss);
    EXPECT_EQ(p.kernfluss, k.kernfluss);
    EXPECT_EQ(p.sigma_zu_gross, k.sigma_zu_gross);
    EXPECT_EQ(p.rechenfehler, k.rechenfehler);
    EXPECT_EQ(p.gueltig(), k.gueltig());
  }
}

// Lengths, angles (degrees in the file, radians in the state), K (becomes an
// entered value), PHIE with K from the formula, the density, downwards
// ranges, values with many digits, and ranges that run into refused points.
INSTANTIATE_TEST_SUITE_P(Faelle, SweepWieEinzellaeufe,
                         testing::Values(Vergleichsfall{"vorgabe", "fuellhoehe", 4.0, 9.0},
                                         Vergleichsfall{"vorgabe", "fuellhoehe", 12, 5},
                                         Vergleichsfall{"vorgabe", "theta", 12.345678912, 41.1},
                                         Vergleichsfall{"vorgabe", "lambda", 0.2, 0.9},
                                         Vergleichsfall{"vorgabe", "phie", 25, 55},
                                         Vergleichsfall{"vorgabe", "laenge", 1.0 / 3.0, 7.0},
                                         Vergleichsfall{"circular_heap_discharge", "theta", 5.5, 35},
                                         Vergleichsfall{"circular_heap_discharge", "boeschwinkel", 10, 40},
                                         Vergleichsfall{"fitted_density", "phix_schaft", 15, 35},
                                         Vergleichsfall{"funnel_flow", "phix_trichter", 10, 30},
                                         Vergleichsfall{"wedge_hopper_end_walls", "phix_stirnwand", 10, 40},
                                         Vergleichsfall{"press_surcharge", "auflast", 1e5, 3e6},
                                         Vergleichsfall{"vorgabe", "rhomax", 2000, 3500}),
                         [](const testing::TestParamInfo<Vergleichsfall>& i) {
                           return std::string(i.param.datei) + "_" + i.param.name + "_" + std::to_string(i.index);
                         });

// A hopper from the solved radial field: a study's points equal those
// computed without the field store, bit for bit, whether the sweep keeps the
// hopper (one solve), changes it at every point (one solve a point), or runs
// beyond the cone's limit, where the field does not exist.
struct Feldfall {
  const char* name;
  bool kegel;
  double theta, phix_trichter;  // degrees; PHIE 40
  const char* eingabe;
  double von, bis;
  bool jeder_punkt_ein_trichter;
  enum class Feld { ueberall, nirgends, teils } feld = Feld::ueberall;  // where the field exists
};

void PrintTo(const Feldfall& f, std::ostream* os) { *os << f.name; }

class Feldspeicher : public testing::TestWithParam<Feldfall> {};

TEST_P(Feldspeicher, StudieGleichPunktenOhneSpeicher) {
  const Feldfall& f = GetParam();
  const auto basis = beispiel("vorgabe");
  Parameter& p = basis->parameter;
  p.fuellen = false;
  p.entleeren = true;
  p.trichtermethode = Trichtermethode::radialfeld;
  p.querschnitt = f.kegel ? Querschnitt::kreis : Querschnitt::rechteck;
  p.theta = grad_zu_rad(f.theta);
  p.phix_trichter = grad_zu_rad(f.phix_trichter);
  const Studieneingabe* e = studieneingabe_finden(f.eingabe);
  ASSERT_NE(e, nullptr);
  const Studienplan plan{e, f.von, f.bis, 12};
  const std::vector<Studienpunkt> studie = studie_rechnen(p, plan, 2);
  ASSERT_EQ(studie.size(), 12U);

  auto z = std::make_unique<Berechnungszustand>();
  Radialfeldspeicher speicher;
  int mit_feld = 0, ohne_feld = 0;
  for (int i = 0; i < plan.punkte; ++i) {
    const double wert = planwert(plan, i);
    SCOPED_TRACE(testing::Message() << f.eingabe << " = " << wert);
    const Studienpunkt a = punkt_rechnen(p, *e, wert, *z);
    const Studienpunkt b = punkt_rechnen(p, *e, wert, *z, &speicher);
    for (const Studienpunkt& s : {b, studie[static_cast<std::size_t>(i)]}) {
      ASSERT_EQ(s.meldung, Meldung::keine);
      for (const auto feld : {&Studienpunkt::wert, &Studienpunkt::masse, &Studienpunkt::sigmav_auslauf,
                              &Studienpunkt::sigmaw_max, &Studienpunkt::z_sigmaw_max}) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(s.*feld), std::bit_cast<std::uint64_t>(a.*feld));
      }
      EXPECT_EQ(s.massenfluss, a.massenfluss);
      EXPECT_EQ(s.kernfluss, a.kernfluss);
      EXPECT_EQ(s.sigma_zu_gross, a.sigma_zu_gross);
      EXPECT_EQ(s.rechenfehler, a.rechenfehler);
      EXPECT_EQ(s.ergebnis_gueltig, a.ergebnis_gueltig);
    }
    (a.rechenfehler == Rechenfehler::radialfeld_fehlt ? ohne_feld : mit_feld) += 1;
  }
  EXPECT_EQ(speicher.loesungen(), f.jeder_punkt_ein_trichter ? plan.punkte : 1);
  switch (f.feld) {
    case Feldfall::Feld::ueberall: EXPECT_EQ(mit_feld, plan.punkte); break;
    case Feldfall::Feld::nirgends: EXPECT_EQ(ohne_feld, plan.punkte); break;
    case Feldfall::Feld::teils:
      EXPECT_GT(mit_feld, 0);
      EXPECT_GT(ohne_feld, 0);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Feldspeicher,
                         testing::Values(Feldfall{"keil_fuellhoehe", false, 15, 30, "fuellhoehe", 1, 9, false},
                                         Feldfall{"keil_theta", false, 15, 30, "theta", 10, 20, true},
                                         Feldfall{"keil_phie", false, 15, 30, "phie", 35, 55, true},
                                         Feldfall{"kegel_fuellhoehe", true, 20, 20, "fuellhoehe", 1, 9, false},
                                         Feldfall{"kegel_jenseits_fuellhoehe", true, 30, 20, "fuellhoehe", 1, 9, false,
                                                  Feldfall::Feld::nirgends},
                                         Feldfall{"kegel_theta_ueber_die_grenze", true, 30, 20, "theta", 20, 35, true,
                                                  Feldfall::Feld::teils},
                                         Feldfall{"kegel_phix", true, 20, 20, "phix_trichter", 10, 25, true}),
                         [](const testing::TestParamInfo<Feldfall>& i) { return std::string(i.param.name); });

// A refused point is a point of the answer with its code and reason; the
// points beside it are computed.
TEST(Studie, AbgelehnterPunktIstTeilDerAntwort) {
  const auto basis = beispiel("vorgabe");
  const Studienplan plan{studieneingabe_finden("fuellhoehe"), 8.0, 12.0, 3};
  const std::vector<Studienpunkt> p = studie_rechnen(basis->parameter, plan, 2);
  ASSERT_EQ(p.size(), 3U);
  EXPECT_TRUE(p[0].gueltig());
  EXPECT_TRUE(p[1].gueltig());
  EXPECT_FALSE(p[2].berechnet());
  EXPECT_EQ(p[2].meldung, Meldung::fuellhoehe);
  EXPECT_NE(punkt_grund(p[2], 1).find("(3)"), std::string::npos);
  EXPECT_GT(p[1].masse, p[0].masse);

  const std::string csv = studie_csv(*plan.eingabe, p, 1);
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "Filling height [m],Mass [kg],SIGMAV at the outlet [Pa],largest SIGMAW [Pa],Height of the largest SIGMAW "
            "[m],Mass flow,beyond RHOB data range,valid,Code,Reason");
  EXPECT_NE(csv.find("\n12,,,,,,,false,3,\"Filling height > silo height. (3)\"\n"), std::string::npos) << csv;
}

// A negative surcharge is refused by name, not computed as a plain surface.
TEST(Studie, NegativeAuflastWirdAbgelehnt) {
  const auto basis = beispiel("vorgabe");
  const Studienplan plan{studieneingabe_finden("auflast"), -1e3, 1e3, 5};
  const std::vector<Studienpunkt> p = studie_rechnen(basis->parameter, plan, 1);
  ASSERT_EQ(p.size(), 5U);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_FALSE(p[i].berechnet()) << p[i].wert;
    EXPECT_EQ(p[i].meldung, Meldung::auflast);
    EXPECT_EQ(punkt_grund(p[i], 1), "The surcharge must not be negative. (23)");
  }
  for (std::size_t i = 2; i < 5; ++i) EXPECT_TRUE(p[i].gueltig()) << p[i].wert;
  EXPECT_LT(p[2].sigmav_auslauf, p[3].sigmav_auslauf);
}

// The CSV header names every column with its unit in the chosen language;
// an input without a unit (K) has none.
TEST(Studie, CsvKopfInDerSpracheMitEinheiten) {
  struct Fall {
    const char* eingabe;
    int sprache;
    const char* kopf;
  };
  for (const Fall& f : {
           Fall{"theta", 0,
                "Trichterneigung [deg],Masse [kg],SIGMAV am Auslauf [Pa],größte SIGMAW [Pa],Höhe der größten SIGMAW "
                "[m],Massenfluss,außerhalb Messbereich RHOB,gültig,Code,Grund"},
           Fall{"lambda", 1, "K,Mass [kg],"},
           Fall{"rhomin", 0, "RHOMIN [kg/m3],Masse [kg],"},
       }) {
    SCOPED_TRACE(f.eingabe);
    const std::string csv = studie_csv(*studieneingabe_finden(f.eingabe), {}, f.sprache);
    EXPECT_TRUE(csv.starts_with(f.kopf)) << csv;
    EXPECT_EQ(std::ranges::count(csv, ','), 9);
    EXPECT_TRUE(csv.ends_with("\n"));
  }
}

// The proposed filling-height range lies inside the silo: a study as the
// window starts it (101 points) refuses none of its points, for every
// example. Another input keeps the range around its value.
TEST(Studie, VorgeschlagenerBereichDerFuellhoeheWirdNichtAbgelehnt) {
  for (const char* name : {"vorgabe", "default_set", "circular_heap_discharge", "wedge_hopper_end_walls",
                           "fitted_density", "funnel_flow", "press_surcharge"}) {
    SCOPED_TRACE(name);
    const auto z = beispiel(name);
    geometrie_ableiten(*z);
    const Studieneingabe& e = *studieneingabe_finden("fuellhoehe");
    const auto [von, bis] = bereich_vorschlagen(e, *z);
    const double silohoehe = masse_lesen(eintraege_aus_zustand(*z)).h;
    EXPECT_NEAR(von, 0.1 * silohoehe, 1e-3 * silohoehe);
    EXPECT_LE(bis, silohoehe);
    EXPECT_GT(bis, 0.999 * silohoehe);
    for (const Studienpunkt& p : studie_rechnen(z->parameter, Studienplan{&e, von, bis, 101}, 2)) {
      EXPECT_EQ(p.meldung, Meldung::keine) << p.wert;
    }
  }
  const auto z = beispiel("vorgabe");
  const auto [von, bis] = bereich_vorschlagen(*studieneingabe_finden("theta"), *z);
  EXPECT_DOUBLE_EQ(von, 15.0);
  EXPECT_DOUBLE_EQ(bis, 45.0);
}

// An invalid run's values reach 1.7e308: the CSV writes them in exponent
// form, as it writes every value from 1e15 on.
TEST(Studie, RiesigeWerteInExponentform) {
  Studienpunkt p;
  p.wert = 1.2345678901234568e17;
  p.masse = 1.7976931348623157e308;
  p.sigmav_auslauf = 2400.5;
  const std::string csv = studie_csv(*studieneingabe_finden("rhomax"), std::span(&p, 1), 1);
  EXPECT_NE(csv.find("\n1.2345678901234568e+17,1.7976931348623157e+308,2400.5,0,0,"), std::string::npos) << csv;
}

// Funnel flow is computed but not valid; the reason says so.
TEST(Studie, KernflussIstBerechnetAberUngueltig) {
  const auto basis = beispiel("funnel_flow");
  const Studienplan plan{studieneingabe_finden("fuellhoehe"), 5.0, 6.0, 2};
  for (const Studienpunkt& p : studie_rechnen(basis->parameter, plan, 1)) {
    EXPECT_TRUE(p.berechnet());
    EXPECT_TRUE(p.kernfluss);
    EXPECT_FALSE(p.gueltig());
    EXPECT_EQ(punkt_grund(p, 0), "Kernfluss! Berechnung ungültig!");
  }
}

// The same points on one thread and on many, in plan order.
TEST(Studie, ThreadsAendernNichts) {
  const auto basis = beispiel("vorgabe");
  const Studienplan plan{studieneingabe_finden("phie"), 20, 60, 41};
  const auto eins = studie_rechnen(basis->parameter, plan, 1);
  const auto viele = studie_rechnen(basis->parameter, plan, 4);
  ASSERT_EQ(eins.size(), viele.size());
  for (std::size_t i = 0; i < eins.size(); ++i) {
    EXPECT_EQ(eins[i].wert, viele[i].wert);
    EXPECT_EQ(eins[i].meldung, viele[i].meldung);
    EXPECT_EQ(eins[i].masse, viele[i].masse);
    EXPECT_EQ(eins[i].sigmaw_max, viele[i].sigmaw_max);
  }
}

// A cancelled study stops between points and keeps the points it finished,
// in plan order.
TEST(Studie, AbbruchBehaeltFertigePunkte) {
  const auto basis = beispiel("vorgabe");
  const Studienplan plan{studieneingabe_finden("fuellhoehe"), 1.0, 9.0, studie_max_punkte};
  Studienlauf lauf(basis->parameter, plan, 2);
  while (lauf.erledigt() < 5) std::this_thread::yield();
  lauf.abbrechen();
  const std::vector<Studienpunkt> p = lauf.ergebnis();
  EXPECT_TRUE(lauf.fertig());
  EXPECT_TRUE(lauf.abgebrochen());
  EXPECT_GE(p.size(), 5U);
  EXPECT_LT(p.size(), static_cast<std::size_t>(studie_max_punkte));
  EXPECT_EQ(static_cast<int>(p.size()), lauf.erledigt());
  for (std::size_t i = 1; i < p.size(); ++i) EXPECT_LT(p[i - 1].wert, p[i].wert);
}

TEST(Studienplan, EndenExaktUndAbwaerts) {
  const Studienplan auf{studieneingabe_finden("theta"), 0.1, 0.7, 7};
  EXPECT_EQ(planwert(auf, 0), 0.1);
  EXPECT_EQ(planwert(auf, 6), 0.7);
  const Studienplan ab{studieneingabe_finden("theta"), 40, 10, 4};
  EXPECT_EQ(planwert(ab, 0), 40.0);
  EXPECT_EQ(planwert(ab, 1), 30.0);
  EXPECT_EQ(planwert(ab, 3), 10.0);
}

struct Planfall {
  const char* text;
  const char* fehler;  // part of the message, or nullptr when it parses
};

TEST(Studienplan, Lesen) {
  const Planfall faelle[] = {
      {"fuellhoehe=1:9:5", nullptr},
      {"theta=40:-1.5e1:10000", nullptr},
      {"sigma0=1e4:2E5:2", nullptr},
      {"hoehe=1:2:3", "unknown input \"hoehe\""},
      {"Fuellhoehe=1:2:3", "unknown input"},
      {"fuellhoehe", "expected NAME=FROM:TO:N"},
      {"fuellhoehe=1:2", "expected FROM:TO:N"},
      {"fuellhoehe=1:2:3:4", "expected FROM:TO:N"},
      {"fuellhoehe=a:2:3", "FROM \"a\" is not a finite number"},
      {"fuellhoehe=:2:3", "FROM \"\" is not a finite number"},
      {"fuellhoehe=1:inf:3", "TO \"inf\" is not a finite number"},
      {"fuellhoehe=1:1e999:3", "TO \"1e999\" is not a finite number"},
      {"fuellhoehe=1:nan:3", "TO \"nan\""},
      {"fuellhoehe=1:2x:3", "TO \"2x\""},
      {"fuellhoehe=1:2:1", "N \"1\" is not a whole number from 2 to 10000"},
      {"fuellhoehe=1:2:10001", "N \"10001\""},
      {"fuellhoehe=1:2:2.5", "N \"2.5\""},
      {"fuellhoehe=1:2:", "N \"\""},
      {"fuellhoehe=1:2:99999999999999999999", "N \""},
  };
  for (const Planfall& f : faelle) {
    SCOPED_TRACE(f.text);
    const auto r = plan_lesen(f.text);
    if (f.fehler == nullptr) {
      ASSERT_TRUE(std::holds_alternative<Studienplan>(r)) << std::get<std::string>(r);
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(r));
      EXPECT_NE(std::get<std::string>(r).find(f.fehler), std::string::npos) << std::get<std::string>(r);
    }
  }
  const auto p = std::get<Studienplan>(plan_lesen("theta=40:-1.5e1:10000"));
  EXPECT_EQ(p.eingabe->name, "theta");
  EXPECT_EQ(p.von, 40.0);
  EXPECT_EQ(p.bis, -15.0);
  EXPECT_EQ(p.punkte, 10000);
}

// The current value as the form shows it, and a value set as the file holds it.
TEST(Studieneingaben, WertUndSetzen) {
  const auto z = beispiel("vorgabe");
  for (const Studieneingabe& e : studieneingaben()) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_EQ(studieneingabe_finden(e.name), &e);
    Parameter p = z->parameter;
    eingabe_setzen(e, p, 12.5);
    EXPECT_NEAR(eingabewert(e, p), 12.5, 1e-12);
  }
  Parameter p = z->parameter;
  p.lambda_wahl = Kwahl::formel;
  eingabe_setzen(*studieneingabe_finden("lambda"), p, 0.5);
  EXPECT_EQ(p.lambda_wahl, Kwahl::wert);
}

}  // namespace
}  // namespace quarvel
