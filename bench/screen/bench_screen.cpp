// The reel animation on screen: one animation step (five strips moved, the reel area
// repainted), and whole spins through the real host at the fastest and slowest speeds.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "play/spinsequence.h"
#include "realgame.h"
#include "screen/murkoscreen.h"

namespace {
using namespace murko;

using World = bench::RealGame;

World& world() {
  static World w;
  return w;
}

void BM_AnimationStep(benchmark::State& state) {
  World& w = world();
  std::int32_t y = -4050;
  for (auto _ : state) {
    for (int r = 1; r <= 5; ++r) w.game.screen->reel[r]->setTopTwips(y - 1875 * r);
    w.game.screen->repaintReels();
    y = y <= -30000 ? -4050 : y - 1200;
  }
}
BENCHMARK(BM_AnimationStep)->Unit(benchmark::kMicrosecond);

void BM_WholeSpin(benchmark::State& state) {
  World& w = world();
  w.m.reelspeed = static_cast<std::int16_t>(state.range(0));
  w.m.machinepay = 5;
  for (auto _ : state) {
    w.m.bank = 1'000'000;
    w.game.spin->play_Click(1);
  }
}
BENCHMARK(BM_WholeSpin)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
}  // namespace

int main(int argc, char** argv) { return murko::bench::runWithApplication(argc, argv); }
