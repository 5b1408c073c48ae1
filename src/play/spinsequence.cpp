#include "play/spinsequence.h"

#include <QWidget>

#include "art/picturebox.h"
#include "art/pictures.h"
#include "core/credit.h"
#include "core/reelspeed.h"
#include "core/series.h"
#include "core/spin.h"
#include "game/game.h"
#include "game/players.h"
#include "game/notices.h"
#include "play/freespins.h"
#include "play/autoplay.h"
#include "play/play.h"
#include "play/wilds.h"
#include "play/wincounter.h"
#include "screen/cabinetcontrols.h"
#include "screen/meters.h"
#include "screen/murkoscreen.h"
#include "screen/panels.h"
#include "screen/reels.h"

namespace murko {

namespace {
struct WinSoundRow {
  std::int32_t upTo;
  int sound;
};
constexpr std::array<WinSoundRow, 16> kWinSounds = {{{5, 108},
                                                     {10, 109},
                                                     {21, 110},
                                                     {30, 111},
                                                     {40, 112},
                                                     {50, 114},
                                                     {100, 115},
                                                     {120, 116},
                                                     {150, 117},
                                                     {200, 109},
                                                     {300, 108},
                                                     {450, 112},
                                                     {600, 111},
                                                     {750, 113},
                                                     {1000, 115},
                                                     {INT32_MAX, 113}}};

// Anticipation after a reel stops: the sound, and whether a wild counts and two scatters are needed.
struct StopSoundRow {
  int sound;
  bool wildCounts;
  bool needsTwo;
};
constexpr std::array<StopSoundRow, 6> kStopSounds = {{{0, false, false},
                                                      {101, false, false},
                                                      {102, true, false},
                                                      {103, true, false},
                                                      {104, true, true},
                                                      {105, false, true}}};

// Offsets in twips: a pass runs from T - 4050 up to T; a stopping reel settles from 600 below.
constexpr std::int32_t kPassLength = 4050;
constexpr std::int32_t kSettle = 600;
constexpr int kSettleStep = 60;
constexpr int kLastSettleStep = 50;
constexpr int kFirstStagePasses = 6;
// Reduce motion: a stopping reel settles over a quarter of the distance.
constexpr int kStillSettleShare = 4;
}  // namespace

int winSound(std::int32_t spinwin) {
  if (spinwin < 1) return 0;
  for (const WinSoundRow& row : kWinSounds)
    if (spinwin <= row.upTo) return row.sound;
  return 0;
}

SpinSequence::SpinSequence(Game& game, Play& play)
    : g(game),
      p(play),
      reels_(g.screen->reelParts()),
      meters_(g.screen->meters()) {
  CabinetControls& c = g.screen->controls();
  for (int i = 1; i <= 6; ++i) QObject::connect(c.play(i), &QAbstractButton::clicked, [this, i] { play_Click(i); });
  for (int i = 1; i <= 5; ++i)
    QObject::connect(c.payline(i), &QAbstractButton::clicked, [this, i] { payline_Click(i); });
  for (int r = 1; r <= kReels; ++r) {
    auto* veil = new QWidget(g.screen->surface());
    veil->setObjectName(QString("reelveil(%1)").arg(r));
    veil->setAttribute(Qt::WA_TransparentForMouseEvents);
    veil->setAttribute(Qt::WA_StyledBackground);
    veil->setStyleSheet("background: rgba(8, 0, 6, 150);");
    veil->setGeometry(reels_.place(r));
    veil->hide();
    reelVeil_[static_cast<std::size_t>(r)] = veil;
  }
}

// Every count and frame of the last spin starts again.
void SpinSequence::restartAnimations() {
  p.counter->counttimes = 0;
  p.wilds->restartAnimations();
  p.freespins->restartScatterFlash();
}

void SpinSequence::payline_Click(int Index) {
  Machine& m = g.m;
  if (Index >= 1 && Index <= 5) m.setLinesPlayed(kLinesPlayed[Index - 1]);
  showLineMarkers();
  g.lines->hideHighlights();
}

void SpinSequence::showLineMarkers() { g.lines->lightMarkers(g.m.linesplayed()); }

void SpinSequence::play_Click(int Index) {
  Machine& m = g.m;
  // One spin at a time, and none while a win is being gambled: a press by program (autoplay,
  // a respin) must not reset a stake at risk or start a spin inside another.
  if (spinning_ || spin_.running() || g.mode.gambleOpen() || g.mode.mode() == Mode::ShuttingDown) return;
  // A series loaded with its player but not yet on the screen plays on first; a completed one
  // waits for TAKE WIN, and no press by program may start a spin that would drop its winnings.
  if (seriesOwed(m) && !m.inFreeSpins()) {
    if (!p.freespins->seriesScreenShown()) p.freespins->resumeSeries();
    return;
  }
  if (m.inFreeSpins() && !roomForNextWin(m)) return p.freespins->endForFullCredit();
  if (!m.inFreeSpins()) {
    g.sound(122);
    restartAnimations();
    m.clearLastWins();
    p.counter->forgetCount();
    if (!(m.freespinsplayed() < m.freespinstotal())) {
      if (Index >= 1 && Index <= 6) m.setBetPerLine(kBetPerLine[Index - 1]);
      if (m.stake() <= m.bank() && !roomForNextWin(m)) {
        if (p.autoplay->running()) p.autoplay->stop();  // autoplay ends as if turned off
        return tellCreditFull(g, false);
      }
      if (m.stake() <= m.bank()) {
        g.screen->creditPanel().setShown(false);
      } else {
        g.host.playSound(119, false);
        g.screen->creditPanel().setShown(true);
        if (p.autoplay->running()) p.autoplay->stop();  // out of credit: autoplay ends as if turned off
        return;
      }
    }
  }
  g.mode.offerGamble(false);
  if (!m.inFreeSpins()) g.mode.enter(Mode::Spinning);
  g.lines->stopLineFlash();
  p.freespins->stopScatterFlash();
  p.wilds->stopWildAnimation();
  if (!m.inFreeSpins()) {
    meters_.showWinText(tr("Good Luck"), " ");
    meters_.showLastBet(m.stake());
    g.showCredit();
    p.counter->stopCounting();
  }
  spinning_ = true;
  spin_.start(spinAndSettle());
}

Step SpinSequence::spinAndSettle() {
  Machine& m = g.m;
  co_await choosereel1();
  spinning_ = false;
  // A series the spin won keeps the screen; any other spin gives it back.
  if (g.mode.mode() == Mode::Spinning) g.mode.enter(Mode::Idle);
  p.autoplay->spinEnded();
  // The next losing spin under autoplay starts from the event loop, so a long run of
  // losing spins never nests one spin inside another. A series keeps its own pace (the respin).
  if (m.spinwin() < 1 && p.autoplay->running() && !seriesOwed(m)) {
    g.host.post([this] {
      if (p.autoplay->running()) p.pressPlayOfBet();
    });
  }
}

// A payout-regulation replay runs the whole chain again from here, as a loop.
Step SpinSequence::choosereel1() {
  do {
    replay_ = false;
    restartAnimations();
    g.screen->creditPanel().setShown(false);
    g.lines->stopLineFlash();
    p.freespins->stopScatterFlash();
    p.wilds->stopWildAnimation();
    p.wilds->stopBadge();
    clearOutcome(outcome_);
    p.wilds->stopRespin();
    g.lines->clearForSpin();
    drawReel(1);
    co_await choosereel2();
  } while (replay_);
}

void SpinSequence::drawReel(int reel) { murko::drawReel(g.m, outcome_, reel, drawStop(g.rng)); }
Step SpinSequence::choosereel2() {
  drawReel(2);
  co_await choosereel3();
}
Step SpinSequence::choosereel3() {
  drawReel(3);
  co_await choosereel4();
}
Step SpinSequence::choosereel4() {
  drawReel(4);
  co_await choosereel5();
}
Step SpinSequence::choosereel5() {
  drawReel(5);
  co_await spinbusiness();
}

Step SpinSequence::spinbusiness() {
  Machine& m = g.m;
  // 0 becomes 1; a hand-edited speed with no animation row would never finish the spin.
  m.setReelSpeed(m.reelspeed());
  if (!m.inFreeSpins()) {
    p.freespins->stopPanel();
    m.clearLastWins();
  }
  const std::int32_t creditBefore = m.bank();
  evaluate(m, outcome_);
  if (outcome_.win > 0) p.counter->countFromFirstStep();
  if (!bookAndRegulate(m, outcome_, g.rng)) {
    replay_ = true;
    co_return;
  }
  const SpinOutcome& o = outcome_;
  p.wilds->showOutcome(o);
  g.lines->showWinLines(o);
  // A win that joins a series is owed through freespinwin; any other until it is credited.
  const bool intoSeries = m.inFreeSpins() || freeSpinsAwarded(o.scattercount) > 0;
  const bool wasInSeries = m.inFreeSpins();
  const int awarded = m.bookSeriesSpin(o.scattercount);
  owedwin_ = intoSeries ? 0 : m.spinwin();
  // The award's panel frames render on a worker while the reels turn: its first frame never
  // waits for them on this thread.
  if (o.scattercount >= 3) g.art.loadPanelFrames();
  if (!m.inFreeSpins())
    g.events.announce(GameStarted{playerSlotOf(m.playerslot()), m.currentplayer(), m.betperline(), m.linesplayed(),
                                  creditBefore, Credits(creditBefore) - m.bank(), m.machinepay()});
  announceOutcome();
  if (awarded > 0) g.events.announce(SeriesAwarded{awarded, m.freespinstotal(), wasInSeries});
  if (!m.inFreeSpins()) g.showCredit();
  co_await animateReels();
  g.events.announce(ReelsStopped{});
  if (!m.inFreeSpins() && o.scattercount < 3) {
    if (const int sound = winSound(m.spinwin())) g.sound(sound);
  }
  p.autoplay->autopause = 15;
  if (m.spinwin() < 1) p.counter->counttimes = 22;
  if (m.inFreeSpins()) p.wilds->startBadge();
  if (o.scattercount > 1) p.freespins->startScatterFlash();
  p.wilds->startWildAnimation();
  g.lines->startLineFlash();
  if (o.scattercount >= 3) co_await p.freespins->award();
  if (m.inFreeSpins())
    p.freespins->endOfSeriesSpin();
  else
    endOfSpin();
  winHandedOver();  // by now in the bank or in the series
}

void SpinSequence::endOfSpin() {
  Machine& m = g.m;
  const std::int32_t before = m.bank();
  m.creditWin(m.spinwin());
  winHandedOver();
  if (m.spinwin() >= 1) {
    g.events.announce(WinCredited{WinCredited::EndOfSpin, Credits(m.bank()) - before, m.bank()});
    p.counter->startCounting();
  } else {
    meters_.showWinText(tr("No Win", "the spin paid nothing"), "");
  }
  if (p.autoplay->running()) p.counter->startTicking();
  g.mode.offerGamble(m.spinwin() >= 1 && m.freespinstotal() < 1 && !p.autoplay->running());
  g.savePlayer();
}

// The outcome that stands, as the reels show it and the evaluation paid it.
void SpinSequence::announceOutcome() {
  const Machine& m = g.m;
  OutcomeSettled outcome;
  for (int reel = 1; reel <= kReels; ++reel) {
    outcome.stops[reel - 1] = m.stop(reel);
    for (int row = 1; row <= kRows; ++row)
      outcome.window[cellOf(reel, row) - 1] = windowSymbol(reel, m.stop(reel), row);
  }
  outcome.lineWins = outcome_.lineWins;
  outcome.scatters = outcome_.scattercount;
  outcome.scatterPay = outcome_.scatterWin;
  outcome.multiplier = m.inFreeSpins() ? outcome_.multiplier : std::int16_t{1};
  outcome.spinwin = m.spinwin();
  if (m.inFreeSpins()) {
    outcome.freeSpin = m.freespinsplayed();
    outcome.freeSpinsTotal = m.freespinstotal();
  }
  g.events.announce(outcome);
}

void SpinSequence::moveReel(int reel, std::int32_t twips) { reels_.setTopTwips(reel, twips); }

Step SpinSequence::animateReels() {
  Machine& m = g.m;
  const ReelSpeedRow& row = reelSpeedRow(m.reelspeed());
  reelpause = row.reelpause;
  const int pause = m.reelspeed() + reelpause;
  // Reduce motion: the same frames at the same pace, but the reels stand still under their veils
  // until each stops; what little moves is painted as the event loop runs.
  const bool still = m.reducemotion();
  if (still)
    for (int r = 1; r <= kReels; ++r) {
      reelVeil_[static_cast<std::size_t>(r)]->show();
      reelVeil_[static_cast<std::size_t>(r)]->raise();
    }
  const auto turn = [&](int reel, std::int32_t twips) {
    if (!still) moveReel(reel, twips);
  };
  // Each frame is drawn, then shown for `pause` ms while the event loop runs on.
  const auto frame = [&] {
    if (!still) reels_.repaint();
    return murko::pause(g.host, pause);
  };
  const auto passStart = [&](int reel) { return m.reeltop(reel) - kPassLength; };
  for (int n = 0; n < kFirstStagePasses; ++n)
    for (std::int32_t y = passStart(1); y <= m.reeltop(1); y += row.step) {
      turn(1, y + kSettle);
      for (int r = 2; r <= kReels; ++r) turn(r, y);
      co_await frame();
    }
  reelStopped(1);
  for (int stage = 2; stage <= kReels; ++stage) {
    int d = 0;
    for (int n = 0; n < row.rounds; ++n)
      for (std::int32_t y = passStart(stage); y <= m.reeltop(stage); y += row.step) {
        if (d < kSettle) {
          d += kSettleStep;
          settleReel(stage - 1, kSettle - d);
        }
        turn(stage, y + kSettle);
        for (int r = stage + 1; r <= kReels; ++r) turn(r, y);
        co_await frame();
      }
    reelStopped(stage);
  }
  for (int d = 0; d <= kSettle; d += kLastSettleStep) {
    settleReel(5, kSettle - d);
    co_await frame();
  }
}

void SpinSequence::settleReel(int reel, std::int32_t fromStop) {
  moveReel(reel, g.m.reeltop(reel) + (g.m.reducemotion() ? fromStop / kStillSettleShare : fromStop));
}

void SpinSequence::reelStopped(int reel) {
  const Machine& m = g.m;
  QWidget* veil = reelVeil_[static_cast<std::size_t>(reel)];
  if (veil->isVisible()) {  // a still reel shows its stop
    veil->hide();
    settleReel(reel, kSettle);
  }
  if (m.inFreeSpins()) return;
  g.sound(106);
  const StopSoundRow& row = kStopSounds[reel];
  const bool shows = outcome_.scattercell[reel] > 0 || (row.wildCounts && outcome_.wildcell[reel] > 0);
  if (shows && (!row.needsTwo || outcome_.scattercount >= 2)) g.sound(row.sound);
}

}  // namespace murko
