// The reel animation on screen: one animation step (five strips moved, the reel area
// repainted) at the cabinet's own size and full screen at 3840x2160, whole spins through the
// real host at the fastest and slowest speeds, a resize at 4K until its new pictures show, and
// the memory the 4K pictures take.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <unistd.h>

#include "screen/cabinetview.h"

#include "play/spinsequence.h"
#include "realgame.h"
#include "screen/murkoscreen.h"
#include "screen/reels.h"

namespace {
using namespace murko;

using World = bench::RealGame;

World& world() { return bench::worldOnce<World>(); }

constexpr QSize kCabinet{813, 556};
constexpr QSize k4k{3840, 2160};

// Resident memory of the process, in megabytes.
double rssMegabytes() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Gives the game window `size` and waits until the pictures for its scale are on screen; when
// `settled`, also until the rest are rendered, so that no worker is busy after it.
void showAt(World& w, QSize size, bool settled = true) {
  MurkoScreen& s = *w.game.screen;
  s.resize(size);
  QApplication::processEvents();
  const qreal scale = s.cabinetView()->scale();
  QElapsedTimer waited;
  waited.start();
  while ((!qFuzzyCompare(w.art.scale(), scale) || (settled && w.art.rescaling())) && waited.elapsed() < 60000)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  s.cabinetView()->viewport()->repaint();
}

// Runs first, before anything was shown at 4K: the process's resident memory at the cabinet's own size and full screen at 4K, after a spin at each.
void BM_MemoryAt4k(benchmark::State& state) {
  World& w = world();
  double atDefault = 0, at4k = 0;
  for (auto _ : state) {
    showAt(w, w.game.screen->size() - w.game.screen->cabinetView()->size() + kCabinet);
    bench::setCredit(w.m, 1'000'000);
    w.game.spin->play_Click(1);
    atDefault = rssMegabytes();
    showAt(w, k4k);
    w.game.spin->play_Click(1);
    at4k = rssMegabytes();
  }
  state.counters["rss_default_MB"] = atDefault;
  state.counters["rss_4k_MB"] = at4k;
  state.counters["growth_MB"] = at4k - atDefault;
}
BENCHMARK(BM_MemoryAt4k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Arg 0: the cabinet at its own size; arg 1: full screen at 3840x2160.
void BM_AnimationStep(benchmark::State& state) {
  World& w = world();
  showAt(w, state.range(0) == 0 ? w.game.screen->size() - w.game.screen->cabinetView()->size() + kCabinet : k4k);
  std::int32_t y = -4050;
  for (auto _ : state) {
    for (int r = 1; r <= 5; ++r) w.game.screen->reelParts().setTopTwips(r, y - 1875 * r);
    w.game.screen->reelParts().repaint();
    y = y <= -30000 ? -4050 : y - 1200;
  }
}
BENCHMARK(BM_AnimationStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From a new size at 4K (a few pixels apart, so the scale changes) until the pictures rendered
// for it are painted: the settling pause, the render on the workers, the repaint.
void BM_ResizeSettle4k(benchmark::State& state) {
  World& w = world();
  showAt(w, k4k);
  bool smaller = false;
  for (auto _ : state) {
    smaller = !smaller;
    showAt(w, smaller ? k4k - QSize(40, 40) : k4k, false);
    state.PauseTiming();  // the next resize starts from a quiet game, all its pictures in
    showAt(w, w.game.screen->size());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ResizeSettle4k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);


void BM_WholeSpin(benchmark::State& state) {
  World& w = world();
  showAt(w, w.game.screen->size() - w.game.screen->cabinetView()->size() + kCabinet);
  w.m.setReelSpeed(static_cast<std::int16_t>(state.range(0)));
  w.m.setMachinePay(5);
  for (auto _ : state) {
    bench::setCredit(w.m, 1'000'000);
    w.game.spin->play_Click(1);
  }
}
BENCHMARK(BM_WholeSpin)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
}  // namespace

int main(int argc, char** argv) { return murko::bench::runWithApplication(argc, argv); }
