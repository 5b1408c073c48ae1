// Saving a player into the real players' store (~/.config/zelto.ini with six players in it), as
// the game does at every save: the section written through a file renamed over the old one, then
// read back from the disk before the save counts. Target: well under the second a spin takes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <string>

#include "core/machine.h"
#include "game/players.h"
#include "host/settings/store.h"

namespace {
using namespace murko;

void BM_SavePlayer(benchmark::State& state) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  IniSettingsStore store;
  Machine m;
  m.currentplayer = "ghoul";
  m.bank = 12'345;
  m.amountinvested = 20'000;
  m.wager = 9'000;
  m.total = 1'345;
  for (int slot = 1; slot <= 6; ++slot) {
    m.playerslot = std::to_string(slot);
    savePlayer(m, store);
  }
  m.playerslot = "1";
  bool saved = true;
  for (auto _ : state) {
    m.wager += 25;
    m.total += 25;
    saved = savePlayer(m, store) && saved;
  }
  if (!saved) state.SkipWithError("a save failed");
}
BENCHMARK(BM_SavePlayer)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
