// Opening the options dialog, the pay table (its exact figures included) and the about box
// through the real host, from the menu command until the window is shown and painted.
// Target: under 100 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>

#include "core/par.h"
#include "realgame.h"
#include "screen/aboutmurko.h"
#include "screen/frmmurkooptions.h"
#include "screen/murkopays.h"
#include "screen/murkoscreen.h"
#include "shell/infoscreens.h"
#include "shell/options.h"

namespace {
using namespace murko;

struct World : bench::RealGame {
  World() {
    m.machinepay = 5;
    m.reelspeed = 1;
    art.waitUntilComplete();
  }
};

World& world() {
  static World w;
  return w;
}

// Times open() up to the window painted, then closes it untimed.
template <typename Open, typename Close>
void timeOpening(benchmark::State& state, Open open, Close close) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QWidget* window = open();
    window->repaint();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    close(window);
    QApplication::processEvents();
  }
}

void BM_OpenOptions(benchmark::State& state) {
  World& w = world();
  timeOpening(
      state,
      [&] {
        w.game.options->mnuplayer_Click();
        return static_cast<QWidget*>(w.game.options->dialog());
      },
      [](QWidget* window) { window->close(); });
}
BENCHMARK(BM_OpenOptions)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenPayTable(benchmark::State& state) {
  World& w = world();
  par::exactAggregates();  // counted ahead while the game is played; BM_ExactCounts times the count itself
  timeOpening(
      state,
      [&] {
        w.m.machinepay = static_cast<std::int16_t>(3 + state.iterations() % 3);
        w.game.info->mnuptble_Click();
        return static_cast<QWidget*>(w.game.info->payTable());
      },
      [](QWidget* window) { window->close(); });
}
BENCHMARK(BM_OpenPayTable)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenAbout(benchmark::State& state) {
  World& w = world();
  timeOpening(
      state,
      [&] {
        w.game.info->mnuabout_Click();
        return static_cast<QWidget*>(w.game.info->about());
      },
      [](QWidget* window) { window->close(); });
}
BENCHMARK(BM_OpenAbout)->UseManualTime()->Unit(benchmark::kMillisecond);

// The count behind the pay table's figures, which the game starts on a worker at start-up.
void BM_ExactCounts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(par::enumerateAll(2));
}
BENCHMARK(BM_ExactCounts)->UseRealTime()->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return murko::bench::runWithApplication(argc, argv); }
