#pragma once
// A whole game on the real host for the benchmarks: in-memory settings, its screen shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "art/pictures.h"
#include "core/random.h"
#include "app/house.h"
#include "host/realhost.h"
#include "host/settings/store.h"
#include "screen/murkoscreen.h"

namespace murko::bench {

struct RealGame {
  // The game history goes to a folder of the benchmark's own, never the user's.
  QTemporaryDir dataHome;
  bool dataHomeSet = qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  MemorySettingsStore store;
  RealHost host{store, nullptr};
  GameRandom fallback = GameRandom::withSeed(5);
  ScriptedRandom rng{&fallback};  // outcomes a benchmark queues, else the seeded source
  Machine m;
  art::Pictures art{qApp->devicePixelRatio()};
  House game{m, host, rng, art};
  RealGame() {
    host.setWindow(game.screen);
    game.screen->show();
    game.screen->move(0, 0);
    QApplication::processEvents();
  }
};

// The benchmarks' main: they need an application object for their widgets.
inline int runWithApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace murko::bench
