// A free-spin series on the real host: a whole series of ten at reel speed 1, from the
// press that awards it to its completion, against the sum of the pauses and animations the
// game itself prescribes; and one tick of the wild animation with three wild cells painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "art/picturebox.h"
#include "art/pictures.h"
#include "core/random.h"
#include "core/reelspeed.h"
#include "core/series.h"
#include "game/game.h"
#include "host/realhost.h"
#include "host/settings/store.h"
#include "play/spinsequence.h"
#include "play/wilds.h"
#include "screen/murkoscreen.h"

namespace {
using namespace murko;

struct World {
  MemorySettingsStore store;
  RealHost host{store, nullptr};
  GameRandom fallback = GameRandom::withSeed(11);
  ScriptedRandom rng{&fallback};
  Machine m;
  art::Pictures art{qApp->devicePixelRatio()};
  Game game{m, host, rng, art};
  World() {
    art.waitUntilComplete();
    host.setWindow(game.screen.get());
    game.screen->loadPanelPictures();
    game.screen->show();
    game.screen->move(0, 0);
    QApplication::processEvents();
    m.machinepay = 5;
    m.reelspeed = 1;
  }
};

World& world() {
  static World w;
  return w;
}

// Milliseconds of one reel animation at a speed: moves times the sleep after each move.
double animationMs(int speed) {
  const ReelSpeedRow& row = reelSpeedRow(static_cast<std::int16_t>(speed));
  const int k = 4050 / row.step + 1;
  return (6.0 * k + 4.0 * row.rounds * k + 13) * (speed + row.reelpause);
}

// An award of ten (Moons on reels 1 and 3, the Devil on 2), then ten losing free spins.
void BM_SeriesOfTen(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    w.m.bank = 1'000'000;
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
    // The award's pause ends on the eighth second boundary after it began; where in its
    // second the press fell is not the game's cost.
    const double pauseMs = static_cast<double>((pressed / 1000 + 8) * 1000 - pressed);
    while (w.m.inFreeSpins()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double wall = static_cast<double>(clock.elapsed());
    // Ten respins, each once 21 ticks of tmrcounttimes have passed (the first is 0 to 100 ms
    // late) and the next 200 ms tick of Timerrespin has come (half of it on average), after
    // the win counter's 50 ms; eleven reel animations.
    const double prescribed = pauseMs + 10 * (2100 + 50 + 100 + 50) + 11 * animationMs(1);
    state.counters["wall_ms"] = wall;
    state.counters["prescribed_ms"] = prescribed;
    state.counters["overhead_ms"] = wall - prescribed;
    w.game.screen->takewin->click();
  }
}
BENCHMARK(BM_SeriesOfTen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Wilds on reels 2, 3 and 4 with a x10 badge: the overlay made and the three cells painted.
void BM_TimerwildTick(benchmark::State& state) {
  World& w = world();
  w.m.spinwin = 100;
  w.m.freespinmultiplier = 10;
  w.m.freespinpic = 33;
  w.m.wildcell = {0, 0, 5, 8, 11, 0};
  MurkoScreen& s = *w.game.screen;
  for (auto _ : state) {
    w.game.wilds->timerwild_Timer();
    for (int cell : {5, 8, 11}) s.flasher[cell]->repaint();
  }
}
BENCHMARK(BM_TimerwildTick)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
