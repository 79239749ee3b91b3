// The record of a run against hand-computed values: heights and volumes in
// closed form, the mass of a constant density, Janssen's outlet stress in a
// tube, the conical mass-flow limit; and the parameter form's calculated
// fields, which must be the same numbers.
#include "ergebnis/kennwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "checks/parameterpruefung.h"
#include "engine/spannungen.h"
#include "files/parameterdatei.h"
#include "rechnung.h"

namespace quarvel {
namespace {

constexpr double pi = std::numbers::pi;

double tan_grad(double grad) { return std::tan(grad_zu_rad(grad)); }

// Circular, d 4 m, cone 20 deg to an outlet of 0.5 m, 10 m above it, filled
// to 12 m with a heap of 30 deg whose foot lies above the hopper.
void kreis_mit_kegel(Berechnungszustand& z) {
  Parameter& p = z.parameter;
  p.querschnitt = Querschnitt::kreis;
  p.durchmesser = 4.0;
  p.theta = grad_zu_rad(20.0);
  p.auslauf = 0.5;
  p.h_schaft = 10.0;
  p.fuellhoehe = 12.0;
  p.kegelja = true;
  p.boeschwinkel = grad_zu_rad(30.0);
}

// The default wedge, 6 m x 6 m, 30 deg to 1 m, 6 m above it, filled to 9 m.
void keil(Berechnungszustand&) {}

// The same wedge on discharge: funnel flow.
void keil_entleeren(Berechnungszustand& z) {
  z.parameter.fuellen = false;
  z.parameter.entleeren = true;
}

// A steep cone (10 deg, PHIX 20 deg) filled to 18 m, on discharge with the
// solved field: mass flow.
void kegel_radial(Berechnungszustand& z) {
  kreis_mit_kegel(z);
  z.parameter.theta = grad_zu_rad(10.0);
  z.parameter.phix_trichter = grad_zu_rad(20.0);
  z.parameter.kegelja = false;
  z.parameter.fuellhoehe = 18.0;
  z.parameter.fuellen = false;
  z.parameter.entleeren = true;
  z.parameter.trichtermethode = Trichtermethode::radialfeld;
}

// A tube without hopper: 2 m across, 5 m high, filled to 4 m with a
// constant 1500 kg/m3.
void rohr(Berechnungszustand& z) {
  Parameter& p = z.parameter;
  p.querschnitt = Querschnitt::kreis;
  p.durchmesser = 2.0;
  p.trichterja = false;
  p.h_schaft = 5.0;
  p.fuellhoehe = 4.0;
  p.dichtemodell = Dichtemodell::konstant;
  p.rhomin = 1500.0;
}

struct Fall {
  const char* name;
  void (*anpassen)(Berechnungszustand&);
  double silohoehe, trichterhoehe, volumen_schuettgut, volumen_silo, fuellhoehe_ohne_kegel;
  Fliessmodus fliessmodus;
  bool mit_trichter;  // limit distances present
  bool entleeren;     // F present
  bool massenfluss;   // the check's mass flow for the hopper
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

std::vector<Fall> faelle() {
  // Cone: frustum pi h (D^2 + D a + a^2) / 12, heap pi D^2 h_k / 12.
  const double ht_k = 3.5 / (2.0 * tan_grad(20.0));
  const double hk = tan_grad(30.0) * 2.0;
  const double trichter_k = pi * ht_k * (16.0 + 2.0 + 0.25) / 12.0;
  const double ht_k10 = 3.5 / (2.0 * tan_grad(10.0));
  const double trichter_k10 = pi * ht_k10 * 18.25 / 12.0;
  // Wedge: length times the trapezoid (a + D) h / 2.
  const double ht_w = 5.0 / (2.0 * tan_grad(30.0));
  const double trichter_w = 6.0 * ht_w * 7.0 / 2.0;
  const double kreis4 = pi * 4.0;  // area of 4 m across [m2]
  return {
      {"KreisMitKegel", kreis_mit_kegel, 10.0 + ht_k, ht_k,
       trichter_k + (12.0 - hk - ht_k) * kreis4 + pi * 16.0 * hk / 12.0, trichter_k + 10.0 * kreis4, 12.0 - hk,
       Fliessmodus::keine, true, false, false},
      {"Keil", keil, 6.0 + ht_w, ht_w, trichter_w + (9.0 - ht_w) * 36.0, trichter_w + 216.0, 9.0, Fliessmodus::keine,
       true, false, false},
      {"KeilKernfluss", keil_entleeren, 6.0 + ht_w, ht_w, trichter_w + (9.0 - ht_w) * 36.0, trichter_w + 216.0, 9.0,
       Fliessmodus::kernfluss, true, true, false},
      {"KegelMassenflussRadial", kegel_radial, 10.0 + ht_k10, ht_k10, trichter_k10 + (18.0 - ht_k10) * kreis4,
       trichter_k10 + 10.0 * kreis4, 18.0, Fliessmodus::massenfluss, true, true, true},
      {"RohrOhneTrichter", rohr, 5.0, 0.0, pi * 4.0, pi * 5.0, 4.0, Fliessmodus::keine, false, false, false},
  };
}

class KennwerteReferenz : public testing::TestWithParam<Fall> {};

TEST_P(KennwerteReferenz, GeometrieFliessartUndGueltigkeit) {
  const Fall& f = GetParam();
  const auto z = testhilfe::berechnet(f.anpassen);
  const Kennwerte k = kennwerte_berechnen(*z);
  // Closed forms to round-off.
  EXPECT_NEAR(k.silohoehe, f.silohoehe, 1e-12 * f.silohoehe);
  EXPECT_NEAR(k.trichterhoehe, f.trichterhoehe, 1e-12 * f.silohoehe);
  EXPECT_NEAR(k.volumen_schuettgut, f.volumen_schuettgut, 1e-12 * f.volumen_schuettgut);
  EXPECT_NEAR(k.volumen_silo, f.volumen_silo, 1e-12 * f.volumen_silo);
  EXPECT_NEAR(k.fuellhoehe_ohne_kegel, f.fuellhoehe_ohne_kegel, 1e-12 * f.silohoehe);
  EXPECT_EQ(k.fuellhoehe, z->parameter.fuellhoehe);
  EXPECT_GT(k.masse, 0.0);
  EXPECT_DOUBLE_EQ(k.rhob_mittel, k.masse / k.volumen_schuettgut);
  EXPECT_EQ(k.sigmav_auslauf, sigmav_auslauf(*z));
  EXPECT_GE(k.sigmaw_max, k.sigmaw_auslauf);

  EXPECT_EQ(k.fliessmodus, f.fliessmodus);
  EXPECT_EQ(k.theta_grenz.has_value(), f.mit_trichter);
  EXPECT_EQ(k.massenfluss_beim_entleeren, f.massenfluss);
  if (f.mit_trichter) {
    // Steeper and smoother than the limit for mass flow, beyond it for funnel flow.
    ASSERT_TRUE(k.theta_abstand && k.phix_grenz && k.phix_abstand);
    EXPECT_EQ(*k.theta_abstand > 0.0, f.massenfluss);
    EXPECT_EQ(*k.phix_abstand > 0.0, f.massenfluss);
    EXPECT_NEAR(*k.theta_grenz - *k.theta_abstand, rad_zu_grad(z->parameter.theta), 1e-12);
  } else {
    EXPECT_FALSE(k.theta_abstand || k.phix_grenz || k.phix_abstand);
  }
  EXPECT_EQ(k.F.has_value(), f.entleeren);
  EXPECT_EQ(k.F_naeherung.has_value(), f.entleeren);

  EXPECT_EQ(k.kernfluss, f.fliessmodus == Fliessmodus::kernfluss);
  EXPECT_EQ(k.ergebnis_gueltig, z->ergebnis.ergebnis_gueltig);
  EXPECT_EQ(k.gueltig(), z->ergebnis.ergebnis_gueltig && f.fliessmodus != Fliessmodus::kernfluss);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KennwerteReferenz, testing::ValuesIn(faelle()),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// A constant density fills the tube with rho V; the outlet stress is
// Janssen's, A / U = d / 4, and the wall stress peaks at the outlet.
TEST(Kennwerte, RohrNachJanssen) {
  const auto z = testhilfe::berechnet(rohr);
  const Kennwerte k = kennwerte_berechnen(*z);
  EXPECT_NEAR(k.masse, 1500.0 * pi * 4.0, 1e-9 * k.masse);
  EXPECT_NEAR(k.rhob_mittel, 1500.0, 1e-9);
  const double mu_k = std::tan(z->parameter.phix_schaft) * z->parameter.lambda;
  const double janssen = 1500.0 * g_erde * 0.5 / mu_k * (1.0 - std::exp(-mu_k * 4.0 / 0.5));
  EXPECT_NEAR(k.sigmav_auslauf, janssen, 5e-3 * janssen);
  EXPECT_EQ(k.sigmaw_max, k.sigmaw_auslauf);
  EXPECT_NEAR(k.z_sigmaw_max, 0.0, 1e-12);  // the slice thicknesses summed down
  EXPECT_NEAR(k.sigmaw_auslauf, z->parameter.lambda * k.sigmav_auslauf, 1e-9 * k.sigmaw_auslauf);
}

// The cone's limit (margin included) at the tipping PHIX is the hopper's own
// angle: the two distances describe the one limit curve of the chart.
TEST(Kennwerte, KegelgrenzeBeideAchsen) {
  const auto z = testhilfe::berechnet(kreis_mit_kegel);
  const Kennwerte k = kennwerte_berechnen(*z);
  const auto grenze = [](double phie, double phix) {
    const double se = std::sin(grad_zu_rad(phie));
    return 90.0 -
           0.5 * (rad_zu_grad(std::acos((1.0 - se) / (2.0 * se))) + phix +
                  rad_zu_grad(std::asin(std::sin(grad_zu_rad(phix)) / se))) -
           2.0;
  };
  ASSERT_TRUE(k.theta_grenz && k.phix_grenz);
  EXPECT_NEAR(*k.theta_grenz, grenze(40.0, 30.0), 1e-9);
  EXPECT_NEAR(grenze(40.0, *k.phix_grenz), 20.0, 1e-4);
}

// The wall-stress factor of the method used, and the other one beside it.
TEST(Kennwerte, BeideMethoden) {
  const auto radial = testhilfe::berechnet(kegel_radial);
  const Kennwerte r = kennwerte_berechnen(*radial);
  ASSERT_TRUE(r.F && r.F_naeherung && r.F_radialfeld);
  EXPECT_EQ(*r.F, *r.F_radialfeld);
  EXPECT_NE(*r.F, *r.F_naeherung);
  EXPECT_EQ(r.radialfeld_grund, Radialfeldgrund::keiner);

  // A flat cone has no field: said so, and the approximation's F stands.
  const auto flach = testhilfe::berechnet([](Berechnungszustand& z) {
    kegel_radial(z);
    z.parameter.theta = grad_zu_rad(40.0);
    z.parameter.fuellhoehe = 12.0;
  });
  const Kennwerte f = kennwerte_berechnen(*flach);
  ASSERT_TRUE(f.F && f.F_naeherung);
  EXPECT_FALSE(f.F_radialfeld);
  EXPECT_EQ(f.radialfeld_grund, Radialfeldgrund::existiert_nicht);
  EXPECT_EQ(*f.F, *f.F_naeherung);
  EXPECT_EQ(f.rechenfehler, Rechenfehler::radialfeld_fehlt);

  // Without both methods asked for, the field is not solved.
  const Kennwerte ohne = kennwerte_berechnen(*radial, {.beide_methoden = false});
  EXPECT_TRUE(ohne.F);
  EXPECT_FALSE(ohne.F_naeherung || ohne.F_radialfeld);
}

// The parameter form computes its calculated fields from its entries before
// any run; for the entries of a set they are the record's numbers (the
// entries round to 8 digits).
TEST(Kennwerte, WieDieRechenfelderDesFormulars) {
  std::vector<std::unique_ptr<Berechnungszustand>> saetze;
  for (const Fall& f : faelle()) saetze.push_back(testhilfe::berechnet(f.anpassen));
  for (const char* datei :
       {"circular_heap_discharge", "wedge_hopper_end_walls", "funnel_flow", "press_surcharge", "fitted_density"}) {
    auto z = std::make_unique<Berechnungszustand>();
    ASSERT_TRUE(parameter_lesen(*z, std::string(QUARVEL_BEISPIELE) + "/" + datei + ".par").ok()) << datei;
    geometrie_ableiten(*z);
    saetze.push_back(std::move(z));
  }
  for (const auto& z : saetze) {
    const Kennwerte k = kennwerte_berechnen(*z);
    auto kopie = std::make_unique<Berechnungszustand>(*z);
    const Liveergebnis live = live_pruefen(formular_oeffnen(*kopie), *kopie);
    ASSERT_TRUE(live.berechnet);
    const Formularwerte& w = *live.berechnet;
    for (const auto& [form, satz] :
         {std::pair{w.silohoehe, k.silohoehe}, std::pair{w.trichterhoehe, k.trichterhoehe},
          std::pair{w.silonetvol, k.volumen_schuettgut}, std::pair{w.silobrutvol, k.volumen_silo},
          std::pair{w.hoehe_ohne_kegel, k.fuellhoehe_ohne_kegel}}) {
      EXPECT_NEAR(form, satz, 1e-7 * std::max(1.0, std::abs(satz))) << z->parameter.fuellhoehe;
    }
  }
}

}  // namespace
}  // namespace quarvel
