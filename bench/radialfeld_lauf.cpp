// One solve of the radial stress field: the shooting on s(0) with every
// integration from the axis to the wall, for the default hopper (30 deg,
// PHIE 40, PHIX 30) as cone and wedge, and for a steep and a flat cone; and
// the cone's limit angle, which the mass-flow chart draws.
#include <benchmark/benchmark.h>

#include "engine/radialfeld.h"
#include "engine/zustand.h"

namespace {

using namespace quarvel;

void BM_Radialfeld(benchmark::State& state, int m, double theta, double phie, double phix) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(radialfeld_loesen(m, grad_zu_rad(theta), grad_zu_rad(phie), grad_zu_rad(phix)).F);
  }
}
BENCHMARK_CAPTURE(BM_Radialfeld, Keil_Vorgabe, 0, 30.0, 40.0, 30.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Radialfeld, Kegel_Vorgabe, 1, 30.0, 40.0, 30.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Radialfeld, Kegel_steil, 1, 10.0, 40.0, 20.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Radialfeld, Kegel_nahe_Grenze, 1, 26.0, 40.0, 20.0)->Unit(benchmark::kMicrosecond);

void BM_Radialfeld_Grenzwinkel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(radialfeld_grenzwinkel(grad_zu_rad(40.0), grad_zu_rad(20.0)));
}
BENCHMARK(BM_Radialfeld_Grenzwinkel)->Unit(benchmark::kMillisecond);

}  // namespace
