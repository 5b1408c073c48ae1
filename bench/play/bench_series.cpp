// A free-spin series on the real host: a whole series of ten at reel speed 1, from the
// press that awards it to its completion, against the sum of the pauses and animations the
// game itself prescribes; and one tick of the wild animation with three wild cells painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cmath>
#include <memory>

#include "art/picturebox.h"
#include "art/pictures.h"
#include "core/random.h"
#include "core/reelspeed.h"
#include "core/series.h"
#include "core/spin.h"
#include "game/game.h"
#include "host/realhost.h"
#include "host/settings/store.h"
#include "play/spinsequence.h"
#include "play/wilds.h"
#include "realgame.h"
#include "screen/cabinetcontrols.h"
#include "screen/highlights.h"
#include "screen/murkoscreen.h"

namespace {
using namespace murko;

struct World : bench::RealGame {
  World() {
    art.waitUntilComplete();
    game.screen->loadPanelPictures();
    QApplication::processEvents();
    m.setMachinePay(5);
    m.setReelSpeed(1);
  }
};

// Made on first use, gone before the application object.
std::unique_ptr<World> theWorld;
World& world() {
  if (!theWorld) theWorld = std::make_unique<World>();
  return *theWorld;
}

// Milliseconds of one reel animation at a speed: moves times the sleep after each move.
double animationMs(int speed) {
  const ReelSpeedRow& row = reelSpeedRow(static_cast<std::int16_t>(speed));
  const int k = 4050 / row.step + 1;
  return (6.0 * k + 4.0 * row.rounds * k + 13) * (speed + row.reelpause);
}

// An award of ten (Moons on reels 1 and 3, the Devil on 2), then ten losing free spins,
// and the take.
void BM_SeriesOfTen(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    bench::setCredit(w.m, 1'000'000);
    w.rng.pushStops(1, 1, 12, 1, 1);
    w.rng.push(1);  // the regulation keeps the win
    w.rng.push(1);  // award sound
    for (int i = 0; i < 10; ++i) {
      w.rng.pushStops(2, 6, 1, 1, 1);
      w.rng.push(25);
      w.rng.push(1);
    }
    QElapsedTimer clock;
    clock.start();
    const std::int64_t pressed = w.host.now();
    w.game.spin->play_Click(1);
    // The awarding spin returns to the event loop at its first frame; the series follows it.
    while (w.game.spin->spinRunning() || w.m.inFreeSpins())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double wall = static_cast<double>(clock.elapsed());
    // The award's pause begins after the awarding spin's animation and ends on the eighth
    // second boundary after that. The next spin starts at the first Timerrespin tick (every
    // 200 ms from the win counter's tick, 50 ms after a spin) with counttimes above 20: after
    // the winning award 21 ticks of tmrcounttimes, so 2250 ms; after a losing free spin,
    // which leaves counttimes at 22, 250 ms. Eleven reel animations; their drawing and the
    // timers' lateness are what the game adds.
    const double spinMs = animationMs(1);
    const double pauseStart = static_cast<double>(pressed) + spinMs;
    const double pauseMs = (std::floor(pauseStart / 1000) + 8) * 1000 - pauseStart;
    const double prescribed = 11 * spinMs + pauseMs + 2250 + 9 * 250;
    state.counters["wall_ms"] = wall;
    state.counters["prescribed_ms"] = prescribed;
    state.counters["overhead_ms"] = wall - prescribed;
    w.game.screen->controls().takewin()->click();
  }
}
BENCHMARK(BM_SeriesOfTen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Wilds on reels 2, 3 and 4 with a x10 badge: the overlay made and the three cells painted.
void BM_TimerwildTick(benchmark::State& state) {
  World& w = world();
  w.m = Machine(w.m.record(), WinsInPlay{.spinwin = 100});
  SpinOutcome badge;
  badge.multiplier = 10;
  badge.badge = 33;
  badge.wildcell = {0, 0, 5, 8, 11, 0};
  w.game.wilds->showOutcome(badge);
  MurkoScreen& s = *w.game.screen;
  for (auto _ : state) {
    w.game.wilds->timerwild_Timer();
    for (int cell : {5, 8, 11}) s.highlights().cell(cell)->repaint();
  }
}
BENCHMARK(BM_TimerwildTick)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  theWorld.reset();
  benchmark::Shutdown();
  return 0;
}
