/*
 * Rolls the WIN meter up to a spin's win on a 50 ms timer and counts 100 ms ticks in counttimes on
 * a second timer; both timers are created in the constructor and switched on and off through the
 * start and stop methods. Each roll-up tick adds countstep to countedwin, then picks the next step
 * from kCountSteps by the value just reached, until the whole win shows and the credit is redrawn.
 * In free spins a tick shows the free-spin win at once and hands over to the wilds' respin. The
 * take-win button banks a series, returns to idle and, outside autoplay, offers the gamble.
 */
#include "play/wincounter.h"

#include <QAction>

#include "core/series.h"
#include "game/game.h"
#include "play/autoplay.h"
#include "play/freespins.h"
#include "play/play.h"
#include "play/wilds.h"
#include "screen/cabinetcontrols.h"
#include "screen/meters.h"
#include "screen/murkoscreen.h"
#include "screen/widgets.h"

namespace murko {

namespace {
// The rows ascend by upTo; countStepFor takes the first row whose upTo is at least the value, so
// the last row, at INT32_MAX, catches every larger value.
struct CountStepRow {
  std::int32_t upTo;
  std::int16_t step;
};
constexpr std::array<CountStepRow, 12> kCountSteps = {{{0, 0},
                                                       {100, 5},
                                                       {120, 10},
                                                       {150, 15},
                                                       {200, 40},
                                                       {300, 50},
                                                       {450, 80},
                                                       {600, 60},
                                                       {700, 100},
                                                       {1000, 150},
                                                       {1500, 200},
                                                       {INT32_MAX, 500}}};
}  // namespace

// Example: 0 or less gives 0; 130 passes 100 and 120 and stops at 150, giving 15; 5000 reaches the
// last row and gives 500.
std::int16_t countStepFor(std::int32_t countedwin) {
  for (const CountStepRow& row : kCountSteps)
    if (countedwin <= row.upTo) return row.step;
  return 0;
}

WinCounter::WinCounter(Game& game, Play& play)
    : g(game),
      p(play),
      Timerwincounter(g.host.createTimer("Timerwincounter", 50, [this] { Timerwincounter_Timer(); })),
      tmrcounttimes(g.host.createTimer("tmrcounttimes", 100, [this] { tmrcounttimes_Timer(); })) {
  QObject::connect(g.screen->controls().takewin(), &QAbstractButton::clicked, [this] { takewin_Click(); });
}

void WinCounter::startCounting() { Timerwincounter.setEnabled(true); }
void WinCounter::stopCounting() { Timerwincounter.setEnabled(false); }
void WinCounter::startTicking() { tmrcounttimes.setEnabled(true); }
void WinCounter::stopTicking() { tmrcounttimes.setEnabled(false); }

void WinCounter::Timerwincounter_Timer() {
  const Machine& m = g.m;
  if (m.inFreeSpins()) {
    g.showWin(m.freespinwin());
    stopCounting();
    g.screen->meters().showThisWin(QString::number(m.spinwin()));
    forgetCount();
    p.wilds->startRespin();
    return;
  }
  // A zero winroll skips the roll-up: the count jumps to the whole win, and this tick ends it.
  if (m.winroll() == 0) countedwin = m.spinwin();
  checkedAdd(countedwin, countstep);
  // The next step comes from the value just reached: from countFromFirstStep's step of 1 the count
  // goes 0 to 1, so the next step is 5.
  countstep = countStepFor(countedwin);
  if (countedwin < m.spinwin()) {
    g.showWin(countedwin);
  } else {
    g.showWin(m.spinwin());
    g.showCredit();
    stopCounting();
    // Reset so that countedWin() reads 0 once the win is counted up; countstep is left as it is.
    countedwin = 0;
  }
}

void WinCounter::tmrcounttimes_Timer() { ++counttimes; }

void WinCounter::takewin_Click() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  g.sound(114);
  forgetCount();
  counttimes = 0;
  p.wilds->stopBadge();
  // Read before takeSeries, so the announced amount is what the series added to the bank.
  const std::int32_t before = m.bank();
  m.takeSeries();
  g.events.announce(WinCredited{WinCredited::TakeWin, Credits(m.bank()) - before, m.bank()});
  g.showCredit();
  p.freespins->leaveSeriesScreen();
  s.meters().showSeriesMeters(false);
  g.mode.enter(Mode::Idle);
  g.savePlayer();
  // While autoplay runs, the click returns before the gamble offer and the focus move.
  if (p.autoplay->running()) return;
  p.autoplay->stopAutoSpin();
  // The series' total may be gambled as any other win.
  g.mode.offerGamble(true);
  const int button = g.focusButtonOfBet();
  // A button below 1 leaves focusplay and the focus as they were.
  if (button >= 1) {
    focusplay = static_cast<std::int16_t>(button);
    s.controls().play(focusplay)->setFocus();
  }
}

}  // namespace murko
