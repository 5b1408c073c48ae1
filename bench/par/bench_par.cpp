// The exact report: every combination of every lines setting, at the three payout levels.
#include <benchmark/benchmark.h>

#include "core/par.h"
#include "core/tables.h"

using namespace murko;
using namespace murko::par;

namespace {

// The whole report as murko-par computes it: target at most 0.3 s wall on two cores.
void BM_ExactReport(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const Aggregates all = enumerateAll(threads);
    for (int setting = 0; setting < kSettings; ++setting)
      for (int level : kPayoutLevels) benchmark::DoNotOptimize(reportFor(all, setting, level));
  }
  state.SetItemsProcessed(state.iterations() * kCombinations);
}
BENCHMARK(BM_ExactReport)->ArgName("threads")->Arg(2)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same counts outcome by outcome through the machine's own evaluation, for comparison.
void BM_CoreEnumerationSlice(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(enumerateWithCore(0, kStops));
  state.SetItemsProcessed(state.iterations() * kStops * kStops * kStops);
}
BENCHMARK(BM_CoreEnumerationSlice)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
