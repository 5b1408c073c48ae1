// The game history with 10,000 games kept: what recording a game adds to the UI thread (its
// write at the save, 99th percentile), loading a player a kill left a game behind, saving it all
// as CSV, opening the History window and turning to its statistics page until it is painted,
// and the size of the database. Targets: under 1 ms, under 100 ms each, under 10 MB.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>

#include "core/tables.h"
#include "history/history.h"
#include "history/recallwindow.h"
#include "history/recorder.h"
#include "realgame.h"

namespace {
using namespace murko;
using namespace murko::history;
using Clock = std::chrono::steady_clock;

// A spin as the machine shows one: its window from five stops, a line win now and then.
OutcomeSettled madeOutcome(std::mt19937& random, int freeSpin, int freeSpinsTotal) {
  OutcomeSettled o;
  for (int reel = 1; reel <= kReels; ++reel) {
    o.stops[reel - 1] = static_cast<std::int16_t>(random() % kStops + 1);
    for (int row = 1; row <= kRows; ++row)
      o.window[cellOf(reel, row) - 1] = windowSymbol(reel, o.stops[reel - 1], row);
  }
  const int lines = random() % 3 == 0 ? 1 + int(random() % 3) : 0;
  for (int i = 0; i < lines; ++i) {
    o.lineWins.push_back({1 + int(random() % kLines), Symbol::Ghost, 3, 15});
    o.spinwin += 15;
  }
  o.freeSpin = freeSpin;
  o.freeSpinsTotal = freeSpinsTotal;
  o.multiplier = freeSpin > 0 ? 3 : 1;
  return o;
}

// One game through the event stream, as the rooms announce it; one in 150 wins a series.
void playGame(GameEvents& events, std::mt19937& random, BooksMark& books, std::int32_t& credit) {
  events.announce(GameStarted{PlayerSlot(1), "ghoul", 1, 25, credit, 25, 5});
  books.wager += 25;
  credit -= 25;
  const bool series = random() % 150 == 0;
  OutcomeSettled paid = madeOutcome(random, 0, 0);
  events.announce(paid);
  std::int32_t won = paid.spinwin;
  if (series) {
    events.announce(SeriesAwarded{10, 11, false});
    for (int n = 2; n <= 11; ++n) {
      const OutcomeSettled free = madeOutcome(random, n, 11);
      won += free.spinwin;
      events.announce(free);
    }
  }
  credit += won;
  books.total += won;
  if (won > 0) events.announce(WinCredited{series ? WinCredited::TakeWin : WinCredited::EndOfSpin, won, credit});
}

struct Filled {
  QTemporaryDir folder;
  HistoryStore store{folder.path()};
  GameEvents events;
  Recorder recorder{events, store, [] { return std::int64_t{1'700'000'000'000}; }};
  std::mt19937 random{21};
  BooksMark books;
  std::int32_t credit = 1'000'000;
  Filled() {
    store.open();
    events.announce(PlayerChanged{PlayerSlot(1), "ghoul", credit, books, 1, 25, 5, false});
    for (int i = 0; i < kGamesKept; ++i) {
      playGame(events, random, books, credit);
      events.announce(PlayerSaving{PlayerSlot(1), books});
      store.waitForCheckpoint();  // a game takes seconds; a checkpoint milliseconds
    }
  }
};

Filled& filled() {
  static Filled f;
  return f;
}

// The write at the save that ends a game, timed alone: the rest of the recording is a few
// copies in memory. Pruning runs in it, as the history is full.
void BM_RecordGame(benchmark::State& state) {
  Filled& f = filled();
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    f.store.waitForCheckpoint();  // as between two games
    playGame(f.events, f.random, f.books, f.credit);
    state.ResumeTiming();
    const auto start = Clock::now();
    f.events.announce(PlayerSaving{PlayerSlot(1), f.books});
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["kept"] = f.store.count(1);
}
BENCHMARK(BM_RecordGame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_DatabaseSize(benchmark::State& state) {
  Filled& f = filled();
  for (auto _ : state) benchmark::DoNotOptimize(f.store.count(1));
  qint64 bytes = 0;
  for (const char* suffix : {"", "-wal"}) bytes += QFileInfo(f.store.fileName() + suffix).size();
  state.counters["MB"] = double(bytes) / (1024.0 * 1024.0);
  state.counters["games"] = f.store.count(1);
}
BENCHMARK(BM_DatabaseSize)->Iterations(1);

// Loading the player after a kill left the history a game ahead of the store: that game undone,
// the history checked against the store, on the UI thread at start-up.
void BM_ReconcileAtLoad(benchmark::State& state) {
  Filled& f = filled();
  for (auto _ : state) {
    state.PauseTiming();
    const BooksMark stored = f.books;
    const std::int32_t credit = f.credit;
    playGame(f.events, f.random, f.books, f.credit);
    f.events.announce(PlayerSaving{PlayerSlot(1), f.books});
    f.store.waitForCheckpoint();
    f.books = stored;
    f.credit = credit;
    state.ResumeTiming();
    benchmark::DoNotOptimize(f.store.reconcile(1, stored));
  }
  state.counters["kept"] = f.store.count(1);
}
BENCHMARK(BM_ReconcileAtLoad)->Iterations(200)->Unit(benchmark::kMicrosecond);

// Save as CSV of all 10,000 games.
void BM_ExportCsv(benchmark::State& state) {
  Filled& f = filled();
  QByteArray bytes;
  for (auto _ : state) {
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    benchmark::DoNotOptimize(f.store.exportCsv(1, out));
  }
  state.counters["MB"] = double(bytes.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ExportCsv)->Iterations(10)->Unit(benchmark::kMillisecond);

// The real game with 10,000 games of its player kept.
struct World : bench::RealGame {
  World() {
    m.setMachinePay(5);
    m.setReelSpeed(1);
    m.setPlayerSlot("1");
    m.setCurrentPlayer("ghoul");
    art.waitUntilComplete();
    GameEvents& events = game.game.events;
    std::mt19937 random{5};
    BooksMark books;
    std::int32_t credit = 1'000'000;
    events.announce(PlayerChanged{PlayerSlot(1), "ghoul", credit, books, 1, 25, 5, false});
    for (int i = 0; i < kGamesKept; ++i) {
      playGame(events, random, books, credit);
      events.announce(PlayerSaving{PlayerSlot(1), books});
      game.history->store().waitForCheckpoint();
    }
  }
};

World& world() { return bench::worldOnce<World>(); }

// Counts the paints of a widget made once `ready`: the page is on screen once its chart has
// painted it with the figures.
struct PaintWatch : QObject {
  PaintWatch(QWidget* watched, std::function<bool()> isReady) : ready(std::move(isReady)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && ready()) ++paints;
    return false;
  }
  std::function<bool()> ready;
  int paints = 0;
};

// Runs the events until `done`, sleeping in the event loop between them.
template <class Done>
void runUntil(Done done) {
  while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 20);
}

void BM_OpenRecall(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    const auto start = Clock::now();
    w.game.history->mnuhistory_Click();
    RecallWindow* window = w.game.history->window();
    window->repaint();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    runUntil([&] { return window->figuresShown(); });  // as a player looks at it a moment
    window->close();
    QApplication::processEvents();
  }
  state.counters["games"] = w.game.history->store().count(1);
}
BENCHMARK(BM_OpenRecall)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the player waits for: from the click on Statistics to the end of the first paint of the
// page with its figures on the window (the page's layout, the chart and the frame). The click
// comes once the window is on the screen, as a player's hand does. Beside it, counted_ms: from
// the menu to the figures being there (read on a worker); a click sooner waits the rest of it.
void BM_OpenStatistics(benchmark::State& state) {
  World& w = world();
  std::vector<double> counted;
  for (auto _ : state) {
    const auto opened = Clock::now();
    w.game.history->mnuhistory_Click();
    RecallWindow* window = w.game.history->window();
    runUntil([&] { return window->figuresShown() && window->windowHandle() && window->windowHandle()->isExposed(); });
    counted.push_back(std::chrono::duration<double, std::milli>(Clock::now() - opened).count());
    QApplication::processEvents();
    PaintWatch watch(window->chart, [window] { return window->figuresShown(); });
    const auto start = Clock::now();
    window->cmdstatistics->click();
    runUntil([&] { return watch.paints > 0; });
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    window->close();
    QApplication::processEvents();
  }
  std::sort(counted.begin(), counted.end());
  state.counters["counted_ms"] = counted[counted.size() / 2];
}
BENCHMARK(BM_OpenStatistics)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  // The statistics page is timed until it is on a real X window where there is one: putting the
  // paint on the screen is part of what the player waits for.
  if (qEnvironmentVariableIsSet("DISPLAY")) qputenv("QT_QPA_PLATFORM", "xcb");
  return murko::bench::runWithApplication(argc, argv);
}
