// The gamble on the real host: the banner's drop down the panel (4,791 moves with nothing
// painted in between, which the player waits through after every bet) and a whole
// winning bet, card painted and banner dropped.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "art/picturebox.h"
#include "art/pictures.h"
#include "core/random.h"
#include "gamble/gamble.h"
#include "game/game.h"
#include "host/realhost.h"
#include "host/settings/store.h"
#include "realgame.h"
#include "screen/cabinetcontrols.h"
#include "screen/gamblepanel.h"
#include "screen/murkoscreen.h"

namespace {
using namespace murko;

struct World : bench::RealGame {
  World() {
    art.waitUntilComplete();
    game.screen->loadPanelPictures();
    PlayerRecord record;
    record.bank = record.amountinvested = 1000;
    m = Machine(record, WinsInPlay{.spinwin = 40});
    game.screen->controls().doublebutton()->setEnabled(true);  // as a winning spin leaves it
    game.gamble->doublebutton_Click();
    QApplication::processEvents();
  }
};

World& world() { return bench::worldOnce<World>(); }

void BM_BannerDrop(benchmark::State& state) {
  World& w = world();
  GamblePanel& panel = w.game.screen->gamblePanel();
  for (auto _ : state) {
    panel.hideWinBanner();
    panel.dropBanner(true);
  }
}
BENCHMARK(BM_BannerDrop)->Unit(benchmark::kMillisecond);

void BM_WinningBet(benchmark::State& state) {
  World& w = world();
  if (!w.m.gambleopen()) state.SkipWithError("the gamble did not open");
  for (auto _ : state) {
    w.m =
        Machine(w.m.record(), WinsInPlay{.atrisk = 40, .gambleopen = true});  // a stake that never outgrows the credit
    w.rng.push(1);
    w.game.gamble->betred_Click();
  }
}
BENCHMARK(BM_WinningBet)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

int main(int argc, char** argv) { return murko::bench::runWithApplication(argc, argv); }
