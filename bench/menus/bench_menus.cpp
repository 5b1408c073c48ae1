// Opening each window of the game through the real host (Options, the pay table with its exact
// figures, about, PayLines, History, the autoplay settings), from the menu command until the
// window is shown and painted; arg 1 with two busy loops beside (a loaded machine). Target:
// under 100 ms each at its worst, loaded too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>

#include "busyloops.h"
#include "history/history.h"
#include "history/recallwindow.h"
#include "lines/paylineviewer.h"
#include "realgame.h"
#include "screen/aboutmurko.h"
#include "screen/frmmurkooptions.h"
#include "screen/murkopays.h"
#include "screen/murkoscreen.h"
#include "screen/autoplaysettings.h"
#include "shell/autoplayoptions.h"
#include "shell/infoscreens.h"
#include "shell/options.h"

namespace {
using namespace murko;

struct World : bench::RealGame {
  World() {
    m.setMachinePay(5);
    m.setReelSpeed(1);
    art.waitUntilComplete();
  }
};

World& world() { return bench::worldOnce<World>(); }

constexpr int kBetweenOpeningsMs = 400;
// Openings of each window a run: enough for a loaded machine's worst moments to show.
constexpr int kOpenings = 40;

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
    // A player reads, clicks and plays between two openings: the game idles a moment.
    QEventLoop idle;
    QTimer::singleShot(kBetweenOpeningsMs, &idle, &QEventLoop::quit);
    idle.exec();
  }
  state.counters["worst_ms"] = worst;
}

// A window that goes as its close box sends it.
template <typename Open>
void timeOpening(benchmark::State& state, Open open) {
  timeOpening(state, open, [](QWidget* window) { window->close(); });
}

void BM_OpenOptions(benchmark::State& state) {
  World& w = world();
  timeOpening(
      state,
      [&] {
        w.game.options->mnuplayer_Click();
        return static_cast<QWidget*>(w.game.options->dialog());
      });
}
BENCHMARK(BM_OpenOptions)->ArgName("loaded")->Arg(0)->Arg(1)->UseManualTime()->Iterations(kOpenings)->Unit(benchmark::kMillisecond);

void BM_OpenPayTable(benchmark::State& state) {
  World& w = world();
  timeOpening(state, [&] {
    w.m.setMachinePay(static_cast<std::int16_t>(3 + state.iterations() % 3));
    w.game.info->mnuptble_Click();
    return static_cast<QWidget*>(w.game.info->payTable());
  });
}
BENCHMARK(BM_OpenPayTable)->ArgName("loaded")->Arg(0)->Arg(1)->UseManualTime()->Iterations(kOpenings)->Unit(benchmark::kMillisecond);

void BM_OpenAbout(benchmark::State& state) {
  World& w = world();
  timeOpening(
      state,
      [&] {
        w.game.info->mnuabout_Click();
        return static_cast<QWidget*>(w.game.info->about());
      });
}
BENCHMARK(BM_OpenAbout)->ArgName("loaded")->Arg(0)->Arg(1)->UseManualTime()->Iterations(kOpenings)->Unit(benchmark::kMillisecond);

// The paylines are shown on the game screen itself, its reels set aside.
void BM_OpenPayLines(benchmark::State& state) {
  World& w = world();
  timeOpening(
      state,
      [&] {
        w.game.viewer->Mnupaylines_Click();
        return static_cast<QWidget*>(w.game.screen);
      },
      [&](QWidget*) { w.game.viewer->Btnreturn2game_Click(); });
}
BENCHMARK(BM_OpenPayLines)->ArgName("loaded")->Arg(0)->Arg(1)->UseManualTime()->Iterations(kOpenings)->Unit(benchmark::kMillisecond);

void BM_OpenHistory(benchmark::State& state) {
  World& w = world();
  timeOpening(
      state,
      [&] {
        w.game.history->mnuhistory_Click();
        return static_cast<QWidget*>(w.game.history->window());
      });
}
BENCHMARK(BM_OpenHistory)->ArgName("loaded")->Arg(0)->Arg(1)->UseManualTime()->Iterations(kOpenings)->Unit(benchmark::kMillisecond);

void BM_OpenAutoplaySettings(benchmark::State& state) {
  World& w = world();
  timeOpening(
      state,
      [&] {
        w.game.autoplayOptions->autoplayon_ContextMenu();
        return static_cast<QWidget*>(w.game.autoplayOptions->dialog());
      });
}
BENCHMARK(BM_OpenAutoplaySettings)->ArgName("loaded")->Arg(0)->Arg(1)->UseManualTime()->Iterations(kOpenings)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return murko::bench::runWithApplication(argc, argv); }
