// Opening the options dialog, the pay table (its exact figures included) and the about box
// through the real host, from the menu command until the window is shown and painted; arg 1
// with two busy loops beside (a loaded machine). Target: under 100 ms each, loaded too.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <memory>

#include "busyloops.h"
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

World& world() { return bench::worldOnce<World>(); }

// Times open() up to the window painted, then closes it untimed.
template <typename Open, typename Close>
void timeOpening(benchmark::State& state, Open open, Close close) {
  std::unique_ptr<bench::BusyLoops> busy;
  if (state.range(0) == 1) busy = std::make_unique<bench::BusyLoops>(2);
  double worst = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QWidget* window = open();
    window->repaint();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    worst = std::max(worst, std::chrono::duration<double, std::milli>(end - start).count());
    close(window);
    QApplication::processEvents();
  }
  state.counters["worst_ms"] = worst;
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
BENCHMARK(BM_OpenOptions)->ArgName("loaded")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenPayTable(benchmark::State& state) {
  World& w = world();
  timeOpening(
      state,
      [&] {
        w.m.machinepay = static_cast<std::int16_t>(3 + state.iterations() % 3);
        w.game.info->mnuptble_Click();
        return static_cast<QWidget*>(w.game.info->payTable());
      },
      [](QWidget* window) { window->close(); });
}
BENCHMARK(BM_OpenPayTable)->ArgName("loaded")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_OpenAbout)->ArgName("loaded")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return murko::bench::runWithApplication(argc, argv); }
