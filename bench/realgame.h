#pragma once
// A whole game on the real host for the benchmarks: in-memory settings, its screen shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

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

// The credit a benchmark plays from, bought or given back so that the books still add up.
inline void setCredit(Machine& m, std::int32_t credit) { m.buyCredit(credit - m.bank()); }

// What runWithApplication ends before its application goes: windows outliving it crash.
inline std::vector<std::function<void()>>& endings() {
  static std::vector<std::function<void()>> list;
  return list;
}

// A benchmark's world, made at its first use and ended with the application.
template <class World>
World& worldOnce() {
  static std::unique_ptr<World> world;
  if (!world) {
    world = std::make_unique<World>();
    endings().push_back([] { world.reset(); });
  }
  return *world;
}

// The benchmarks' main: they need an application object for their widgets.
inline int runWithApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& end : endings()) end();
  return 0;
}

}  // namespace murko::bench
