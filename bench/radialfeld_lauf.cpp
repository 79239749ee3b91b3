// One solve of the radial stress field: the shooting on s(0) with every
// integration from the axis to the wall, for the default hopper (30 deg,
// PHIE 40, PHIX 30) as cone and wedge, for a steep and a flat cone and one
// beyond the limit; and the cone's limit angle and its curve over PHIX,
// which the mass-flow chart draws.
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
// Beyond the limit: the walk down s(0) finds nothing.
BENCHMARK_CAPTURE(BM_Radialfeld, Kegel_jenseits_Grenze, 1, 30.0, 40.0, 20.0)->Unit(benchmark::kMicrosecond);

void BM_Radialfeld_Grenzwinkel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(radialfeld_grenzwinkel(grad_zu_rad(40.0), grad_zu_rad(20.0)));
}
BENCHMARK(BM_Radialfeld_Grenzwinkel)->Unit(benchmark::kMillisecond);

// Below PHIE 30 deg the limit also follows the fields towards the s(0) where
// they meet the characteristic.
void BM_Radialfeld_Grenzwinkel_niedriges_Phie(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(radialfeld_grenzwinkel(grad_zu_rad(25.0), grad_zu_rad(24.0)));
}
BENCHMARK(BM_Radialfeld_Grenzwinkel_niedriges_Phie)->Unit(benchmark::kMillisecond);

// The chart's curve of the field's limit over PHIX, computed once per PHIE.
void BM_Radialfeld_Grenzkurve(benchmark::State& state, double phie) {
  for (auto _ : state) benchmark::DoNotOptimize(radialfeld_grenzkurve(grad_zu_rad(phie), 16));
}
BENCHMARK_CAPTURE(BM_Radialfeld_Grenzkurve, Phie40, 40.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Radialfeld_Grenzkurve, Phie25, 25.0)->Unit(benchmark::kMillisecond);

}  // namespace
