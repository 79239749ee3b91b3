// Time of one redraw of the mass-flow chart by the drawing code alone: every
// curve point and shaded row asks the engine's flow-mode check, then the
// layout of the texts. On a canvas that draws nothing, so that the figure is
// the chart's own share; app_lauf.cpp times the same into a Qt image.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "drawing/massenflussdiagramm.h"
#include "engine/zustand.h"

namespace {

using namespace quarvel;

// Counts the calls and measures texts with a fixed metric.
class Nullleinwand final : public Leinwand {
 public:
  void rechteck_fuellen(const Rechteck&, Farbe) override { ++aufrufe; }
  void stift_setzen(const Stift&) override {}
  void pinsel_setzen(Farbe) override {}
  void schrift_setzen(const Schrift& s) override { hoehe_ = s.hoehe; }
  void bewege_zu(int, int) override { ++aufrufe; }
  void linie_zu(int, int) override { ++aufrufe; }
  void rechteck(const Rechteck&, std::optional<Farbe>) override { ++aufrufe; }
  void text_aus(int, int, std::string_view, Texthintergrund) override { ++aufrufe; }
  int text_breite(std::string_view t) override { return static_cast<int>(t.size()) * hoehe_ / 2; }
  int text_hoehe(std::string_view) override { return hoehe_; }

  long aufrufe = 0;

 private:
  int hoehe_ = 16;
};

// The default silo in discharge, circular (argument 1) or rectangular (0),
// prepared as the run cycle prepares it.
std::unique_ptr<Berechnungszustand> silo(bool kreis) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  z->parameter.querschnitt = kreis ? Querschnitt::kreis : Querschnitt::rechteck;
  z->parameter.fuellen = false;
  z->parameter.entleeren = true;
  z->parameter.theta = grad_zu_rad(20.0);
  z->parameter.phix_trichter = grad_zu_rad(20.0);
  geometrie_ableiten(*z);
  felder_loeschen(*z);
  berechnung_vorbereiten(*z);
  return z;
}

// The window's chart on a 1280 x 1024 screen: about 760 x 620 pixels.
void BM_Massenflussdiagramm_Kern(benchmark::State& state) {
  const auto z = silo(state.range(0) == 1);
  Massenflussvorgaben v;
  v.ziel = Rechteck{0, 0, 760, 620};
  v.schrift.hoehe = 16;
  Nullleinwand l;
  for (auto _ : state) {
    const Massenflussbild b = massenflussdiagramm_zeichnen(l, *z, v);
    benchmark::DoNotOptimize(b.marke_x);
  }
  state.counters["Aufrufe"] =
      benchmark::Counter(static_cast<double>(l.aufrufe) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Massenflussdiagramm_Kern)
    ->ArgName("kreis")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
