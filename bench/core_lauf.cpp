// Time of one whole calculation run: clearing the slices, preparing the
// coefficients and integrating the slices of every filled section.
#include <benchmark/benchmark.h>

#include <memory>

#include "checks/parameterpruefung.h"
#include "engine/dichte.h"
#include "engine/spannungen.h"
#include "engine/zustand.h"
#include "engine/zustandswechsel.h"

namespace {

using namespace quarvel;

void lauf(Berechnungszustand& z) {
  felder_loeschen(z);
  berechnung_vorbereiten(z);
  spannungen_berechnen(z);
}

void messen(benchmark::State& state, Berechnungszustand& z) {
  // A run that computes nothing would be timed as a fast one.
  lauf(z);
  if (!z.ergebnis.ergebnis_gueltig || z.schichten.i_ende == 0) {
    state.SkipWithError("the set does not compute a valid result");
    return;
  }
  for (auto _ : state) {
    lauf(z);
    benchmark::DoNotOptimize(z.schichten.sigmav[static_cast<std::size_t>(z.schichten.i_ende)]);
  }
}

// Exponential density fitted to measured pairs, taken over as the editor does.
void angepasste_dichte(Berechnungszustand& z) {
  const double sigma[] = {1000, 5000, 10000, 20000, 50000, 100000};
  const double rho[] = {1200, 1290, 1350, 1420, 1490, 1510};
  z.arbeitskopie.anpassung.anzahl_wertepaare = 6;
  z.arbeitskopie.anpassung.anpassart = Anpassart::exponentiell;
  for (int k = 1; k <= 6; ++k) {
    z.arbeitskopie.anpassung.werte_sigma[k] = sigma[k - 1];
    z.arbeitskopie.anpassung.werte_rhob[k] = rho[k - 1];
  }
  anpassung_berechnen(z.arbeitskopie);
  z.parameter.dichtemodell = Dichtemodell::angepasst;
  z.parameter.anpassung.anpassart = Anpassart::exponentiell;
  z.parameter.anpassung.anzahl_wertepaare = 6;
  z.parameter.anpassung.werte_sigma = z.arbeitskopie.anpassung.werte_sigma;
  z.parameter.anpassung.werte_rhob = z.arbeitskopie.anpassung.werte_rhob;
  z.parameter.anpassung.fit_rhomin = z.arbeitskopie.anpassung.fit_rhomin;
  z.parameter.anpassung.fit_rhomax = z.arbeitskopie.anpassung.fit_rhomax;
  z.parameter.anpassung.fit_sigma0 = z.arbeitskopie.anpassung.fit_sigma0;
}

// The default set: wedge hopper under a 6 m section, 2 x 1000 slices filled.
void BM_Vorgabesatz(benchmark::State& state) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  messen(state, *z);
}
BENCHMARK(BM_Vorgabesatz);

// The default set and its other stress state, as the run cycle computes them
// when the diagram shows both: a run, then the copy turned over and run.
void BM_Vorgabesatz_beide_Zustaende(benchmark::State& state) {
  auto z = std::make_unique<Berechnungszustand>();
  auto anders = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  lauf(*z);
  for (auto _ : state) {
    lauf(*z);
    anderen_zustand_berechnen(*z, *anders);
    benchmark::DoNotOptimize(anders->schichten.sigmav[static_cast<std::size_t>(anders->schichten.i_ende)]);
  }
}
BENCHMARK(BM_Vorgabesatz_beide_Zustaende);

// Discharge state with a density fitted to measured pairs.
std::unique_ptr<Berechnungszustand> entleeren_angepasst() {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  angepasste_dichte(*z);
  z->parameter.fuellen = false;
  z->parameter.entleeren = true;
  z->parameter.theta = grad_zu_rad(15.0);  // steep enough for mass flow
  return z;
}

// The default silo in the discharge state with a fitted exponential density.
void BM_Entleeren_angepasst(benchmark::State& state) {
  auto z = entleeren_angepasst();
  z->parameter.fuellhoehe = 15.0;  // hopper 9.3 m high: both sections filled
  geometrie_ableiten(*z);
  messen(state, *z);
}
BENCHMARK(BM_Entleeren_angepasst);

// The same with the hopper from the solved radial stress field: one solve
// more per run.
void BM_Entleeren_radialfeld(benchmark::State& state) {
  auto z = entleeren_angepasst();
  z->parameter.fuellhoehe = 15.0;
  z->parameter.trichtermethode = Trichtermethode::radialfeld;
  geometrie_ableiten(*z);
  messen(state, *z);
}
BENCHMARK(BM_Entleeren_radialfeld);

// The largest run: three filled sections (3 x 1000 slices) under a heap on a
// circular silo, discharge state, fitted density.
void BM_Drei_Abschnitte_Kegel(benchmark::State& state) {
  auto z = entleeren_angepasst();
  z->parameter.querschnitt = Querschnitt::kreis;
  z->parameter.vertunten = true;
  z->parameter.h_unten = 1.0;
  z->parameter.kegelja = true;
  z->parameter.boeschwinkel = grad_zu_rad(30.0);
  z->parameter.phix_trichter = grad_zu_rad(20.0);
  z->parameter.fuellhoehe = 20.0;
  geometrie_ableiten(*z);
  messen(state, *z);
}
BENCHMARK(BM_Drei_Abschnitte_Kegel);

// The checks of the form's OK on the set the state holds, which the main
// window runs before every calculation: on a copy of the whole state.
void BM_Satz_pruefen(benchmark::State& state) {
  const auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  geometrie_ableiten(*z);
  for (auto _ : state) benchmark::DoNotOptimize(satz_pruefen(*z).meldung);
}
BENCHMARK(BM_Satz_pruefen)->Unit(benchmark::kMicrosecond);

}  // namespace
