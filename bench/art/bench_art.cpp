// The start-up render of every picture, at a device pixel ratio of 1 and of 2; it must stay
// within 150 ms. Time is wall-clock; CPU is that of all the rendering threads together.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "art/pictures.h"

static void BM_StartupRender(benchmark::State& state) {
  const qreal dpr = static_cast<qreal>(state.range(0));
  for (auto _ : state) {
    murko::art::Pictures pictures(dpr);
    benchmark::DoNotOptimize(pictures.reel(5));
  }
}
BENCHMARK(BM_StartupRender)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
