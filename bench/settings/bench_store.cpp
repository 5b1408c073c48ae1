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
  PlayerRecord record;
  record.currentplayer = "ghoul";
  record.bank = 12'345;
  record.amountinvested = 20'000;
  record.wager = 9'000;
  record.total = 1'345;
  Machine m(record);
  for (int slot = 1; slot <= 6; ++slot) {
    m.setPlayerSlot(std::to_string(slot));
    savePlayer(m, store);
  }
  m.setPlayerSlot("1");
  bool saved = true;
  for (auto _ : state) {
    record = m.record();
    record.wager += 25;  // a spin lost and one won back: the books still add up
    record.total += 25;
    m.restore(record);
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
