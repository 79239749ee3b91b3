// Points per second of the parameter study: 10,000 points of the default set
// (the filling height from 1 m to the silo top), on one thread and on every
// core; and the same study in the discharge state with the hopper from either
// method, on one thread. Wall-clock time, since the work runs on threads of
// its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "engine/zustand.h"
#include "studie/studie.h"

namespace {

using namespace quarvel;

void BM_Studie(benchmark::State& state) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  const Studienplan plan{studieneingabe_finden("fuellhoehe"), 1.0, 9.0, studie_max_punkte};
  const auto threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    const auto punkte = studie_rechnen(z->parameter, plan, threads);
    if (punkte.size() != static_cast<std::size_t>(plan.punkte) || !punkte.back().gueltig()) {
      state.SkipWithError("the study did not compute every point");
      return;
    }
    benchmark::DoNotOptimize(punkte.data());
  }
  state.SetItemsProcessed(state.iterations() * plan.punkte);
  state.counters["threads"] = threads == 0 ? std::thread::hardware_concurrency() : threads;
}
// 1: one thread; 0: one per core.
BENCHMARK(BM_Studie)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The discharge state over the filling height, with a hopper steep enough for
// mass flow (15 deg): every point has the same hopper. 0: Arnold and McLean's
// approximation; 1: the solved radial stress field.
void BM_Studie_Entleeren(benchmark::State& state) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  z->parameter.fuellen = false;
  z->parameter.entleeren = true;
  z->parameter.theta = grad_zu_rad(15.0);
  z->parameter.trichtermethode = state.range(0) == 0 ? Trichtermethode::naeherung : Trichtermethode::radialfeld;
  geometrie_ableiten(*z);
  const Studienplan plan{studieneingabe_finden("fuellhoehe"), 1.0, 9.0, studie_max_punkte};
  for (auto _ : state) {
    const auto punkte = studie_rechnen(z->parameter, plan, 1);
    if (punkte.size() != static_cast<std::size_t>(plan.punkte) || !punkte.back().gueltig()) {
      state.SkipWithError("the study did not compute every point");
      return;
    }
    benchmark::DoNotOptimize(punkte.data());
  }
  state.SetItemsProcessed(state.iterations() * plan.punkte);
}
BENCHMARK(BM_Studie_Entleeren)->ArgName("radialfeld")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
