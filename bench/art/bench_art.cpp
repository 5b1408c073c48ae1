// The start-up render of the pictures, at a device pixel ratio of 1 and of 2: everything, waiting for
// the worker's part too, which must stay within 150 ms; and what the first frame needs alone, which
// is all the game waits for before it shows its window. Time is wall-clock; CPU is that of all the
// rendering threads together.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "art/pictures.h"

static void BM_StartupRender(benchmark::State& state) {
  const qreal dpr = static_cast<qreal>(state.range(0));
  for (auto _ : state) {
    murko::art::Pictures pictures(dpr);
    pictures.waitUntilComplete();
    benchmark::DoNotOptimize(pictures.imagefreespins().picture(15));
  }
}
BENCHMARK(BM_StartupRender)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

static void BM_FirstFrameRender(benchmark::State& state) {
  const qreal dpr = static_cast<qreal>(state.range(0));
  for (auto _ : state) {
    auto pictures = std::make_unique<murko::art::Pictures>(dpr);
    benchmark::DoNotOptimize(pictures->symbol(murko::Symbol::Moon));
    state.PauseTiming();
    pictures.reset();  // the worker finishes the rest outside the measured time
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstFrameRender)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
