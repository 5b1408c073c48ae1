// The machine's own speed: one spin drawn and evaluated as the game plays it.
#include <benchmark/benchmark.h>

#include "core/spin.h"

using namespace murko;

namespace {

Machine playingMachine(int lines) {
  Machine m;
  m.setLinesPlayed(static_cast<std::int16_t>(lines));
  m.setBetPerLine(1);
  m.setMachinePay(5);
  m.buyCredit(1'000'000'000);
  return m;
}

// The game's own random source, the clock mixed in before every draw; regulation replays included.
void BM_PlaySpin(benchmark::State& state) {
  Machine m = playingMachine(static_cast<int>(state.range(0)));
  GameRandom rng;
  SpinOutcome o;
  for (auto _ : state) {
    playSpin(m, o, rng);
    benchmark::DoNotOptimize(m.spinwin());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlaySpin)->Arg(25)->Arg(1);

// The evaluation alone, of one fixed outcome.
void BM_SetOutcome(benchmark::State& state) {
  Machine m = playingMachine(25);
  const std::int16_t stops[kReels] = {1, 1, 1, 1, 1};
  SpinOutcome o;
  for (auto _ : state) {
    setOutcome(m, o, stops);
    benchmark::DoNotOptimize(o.win);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetOutcome);

// The random source alone, with and without the clock.
void BM_Draw(benchmark::State& state) {
  GameRandom rng = state.range(0) ? GameRandom() : GameRandom::withSeed(1);
  for (auto _ : state) benchmark::DoNotOptimize(rng.draw(kStops));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Draw)->ArgName("clock")->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
