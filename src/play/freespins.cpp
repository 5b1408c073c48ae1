#include "play/freespins.h"

#include <QAction>
#include <QWidget>

#include "art/picturebox.h"
#include "art/pictures.h"
#include "core/series.h"
#include "game/game.h"
#include "game/notices.h"
#include "game/players.h"
#include "play/autoplay.h"
#include "play/play.h"
#include "play/spinsequence.h"
#include "play/wilds.h"
#include "play/wincounter.h"
#include "screen/highlights.h"
#include "screen/meters.h"
#include "screen/murkoscreen.h"
#include "screen/panels.h"

namespace murko {

namespace {
constexpr int kAwardPauseSeconds = 8;
constexpr int kPanelStopFrame = 12;
constexpr int kPanelStopMs = 3000;
constexpr int kPanelFrames = 15;
// Reduce motion: the Moon's resting frame, and the panel's climax, shown still.
constexpr int kStillMoonFrame = 19;

// During a series its caption is the headline of the screen.
const char* const kSeriesCaptionStyle =
    "color: #ffd96a; font: bold 21px \"DejaVu Serif\"; letter-spacing: 1px;"
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(90, 8, 8, 235), stop:1 rgba(30, 0, 0, 235));"
    "border: 1px solid #b8862b; border-radius: 8px;";
}  // namespace

FreeSpins::FreeSpins(Game& game, Play& play)
    : g(game),
      p(play),
      Timerscatters(g.host.createTimer("Timerscatters", 100, [this] { Timerscatters_Timer(); })),
      Timerfreespins(g.host.createTimer("Timerfreespins", 100, [this] { Timerfreespins_Timer(); })) {
  // The reels sink into the dark while the panel announces the series.
  veil_ = new QWidget(g.screen->surface());
  veil_->setObjectName("freespinveil");
  veil_->setAttribute(Qt::WA_TransparentForMouseEvents);
  veil_->setAttribute(Qt::WA_StyledBackground);
  veil_->setStyleSheet("background: rgba(8, 0, 6, 170);");
  MurkoScreen::placeTwips(veil_, 1010, MurkoScreen::kReelTopTwips, 10015, 5625);
  veil_->hide();
  // The caption of a series stands beside the take-win button, not under it.
  g.screen->seriesPanel().placeCaption(1010, 6990, 6990, 540);
}

void FreeSpins::startScatterFlash() { Timerscatters.setEnabled(true); }
void FreeSpins::stopScatterFlash() { Timerscatters.setEnabled(false); }
void FreeSpins::stopPanel() {
  climax_.cancel();
  Timerfreespins.setEnabled(false);
  g.art.releasePanelFrames();
}

void FreeSpins::Timerscatters_Timer() {
  Machine& m = g.m;
  Highlights& h = g.screen->highlights();
  if (++animcount3 >= 20) animcount3 = 1;
  for (int r = 1; r <= kReels; ++r) {
    const int k = p.spin->outcome().scattercell[r];
    if (!cellOnReel(k, r)) continue;
    h.showCellPicture(k, g.art.ImageList1(), m.reducemotion() ? kStillMoonFrame : animcount3);
  }
}

void FreeSpins::Timerfreespins_Timer() {
  ++freespinframe;
  if (freespinframe == kPanelStopFrame && !climax_.running()) {
    --freespinframe;  // the frame comes when the hold is over
    climax_.start(holdClimax());
    return;
  }
  showPanelFrame();
}

void FreeSpins::showPanelFrame() {
  SeriesPanel& panel = g.screen->seriesPanel();
  if (freespinframe <= kPanelFrames) {
    // The frames keep their count, so the panel stays as long; only what they show stands still.
    veil_->show();
    veil_->raise();
    panel.showPanelFrame(g.art.imagefreespins(), 1, g.m.reducemotion() ? kPanelStopFrame : freespinframe);
  } else {
    freespinframe = 1;
    panel.hidePanel();
    veil_->hide();
    Timerfreespins.setEnabled(false);
    g.art.releasePanelFrames();  // seven megabytes, until the next award
  }
}

// The whole screen stands still on the panel's climax, as the announcement wants: the panel,
// the Moons, the Devil and the win lines pause where they are, and go on together.
Step FreeSpins::holdClimax() {
  const bool scatters = Timerscatters.isEnabled();
  const bool wild = p.wilds->wildAnimating();
  const bool lines = g.lines->lineFlashing();
  Timerfreespins.setEnabled(false);
  Timerscatters.setEnabled(false);
  p.wilds->stopWildAnimation();
  g.lines->stopLineFlash();
  co_await pause(g.host, kPanelStopMs);
  if (scatters) startScatterFlash();
  if (wild) p.wilds->startWildAnimation();
  if (lines) g.lines->startLineFlash();
  ++freespinframe;
  Timerfreespins.setEnabled(true);
  showPanelFrame();
}

void FreeSpins::showRemaining(int remaining) {
  g.screen->seriesPanel().setCaption(QStringLiteral("     ") + tr("Freespins Remaining =") + QStringLiteral("  ") +
                                     QString::number(remaining));
}

void FreeSpins::enterSeriesScreen() {
  SeriesPanel& panel = g.screen->seriesPanel();
  seriesScreen_ = true;
  g.mode.enter(Mode::Series);
  panel.setCaptionStyle(kSeriesCaptionStyle);
  panel.setCaptionShown(true);
}

void FreeSpins::leaveSeriesScreen() {
  seriesScreen_ = false;
  g.screen->seriesPanel().setCaptionShown(false);
}

// The counters were booked with the spin (spinbusiness): the series is stored whole before
// the player sees it, so a game killed in the pause below plays it on at the next start.
Step FreeSpins::award() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  const int awarded = freeSpinsAwarded(p.spin->outcome().scattercount);
  if (!m.inFreeSpins()) g.mode.enter(Mode::Award);
  g.art.loadPanelFrames();  // under way since the reels began to turn
  g.savePlayer();
  s.meters().showSeriesMeters(true);
  g.showWin(m.freespinwin());
  s.meters().showThisWin(QString::number(m.spinwin()));
  g.sound(g.rng.draw(2) == 1 ? 118 : 120);
  Timerfreespins.setEnabled(true);
  // Eight second boundaries from now: between 7 and 8 seconds.
  const std::int64_t start = g.host.now();
  co_await pause(g.host, static_cast<int>((start / 1000 + kAwardPauseSeconds) * 1000 - start));
  p.wilds->startBadge();
  m.startSeries();
  p.autoplay->stopAutoSpin();
  enterSeriesScreen();
  s.seriesPanel().setCaption(QStringLiteral("  ") + tr("Freegames Won =") + QStringLiteral(" ") +
                             QString::number(awarded));
  g.sound(107, true);
}

void FreeSpins::endOfSeriesSpin() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  const bool awarded = p.spin->outcome().scattercount >= 3;
  g.showWin(m.freespinwin());
  s.meters().showThisWin(QString::number(m.spinwin()));
  p.counter->startTicking();
  s.seriesPanel().setCaptionShown(true);
  // The spin is already counted: what remained before it is freespinstotal - freespinsplayed.
  if (m.freespinsplayed() > 1 && !awarded) showRemaining(m.freespinstotal() - m.freespinsplayed());
  if (m.completeSeries(p.spin->outcome().scattercount)) {
    g.events.announce(SeriesCompleted{m.freespinwin(), m.freespinstotal()});
    showCompleted();
    return;
  }
  g.savePlayer();
  p.counter->startCounting();
}

void FreeSpins::showCompleted() {
  const Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  s.seriesPanel().setCaption(tr("Freespins Completed") + QStringLiteral("          "));
  g.savePlayer();
  if (p.autoplay->running()) {
    p.counter->startTicking();
    p.autoplay->startAutoSpin();
    p.counter->takewin_Click();
    g.showWin(m.collectedwin());  // the series' total, as a TAKE WIN by hand leaves it
  } else {
    g.showWin(m.freespinwin());
    s.meters().showThisWin(QString::number(m.spinwin()));
    g.mode.enter(Mode::TakeWin);
  }
}

void FreeSpins::endForFullCredit() {
  g.m.endSeriesNow();
  g.events.announce(SeriesCompleted{g.m.freespinwin(), g.m.freespinsplayed()});
  showCompleted();
  tellCreditFull(g, true);
}

void FreeSpins::resumeSeries() {
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  if (!seriesOwed(m)) return;
  loadSeries(m, g.host.settings());
  p.spin->showLineMarkers();
  s.meters().showSeriesMeters(true);
  s.meters().showThisWin("");
  g.showWin(m.freespinwin());
  enterSeriesScreen();
  p.autoplay->stopAutoSpin();
  p.autoplay->setRunning(false);
  if (m.freespinsplayed() < m.freespinstotal()) {
    m.startSeries();
    showRemaining(freeSpinsRemaining(m));
    g.sound(107, true);
    // The next free spin starts as after any free spin: two seconds on, from the respin timer.
    p.counter->counttimes = 0;
    p.counter->startTicking();
    p.wilds->startRespin();
  } else {
    m.stopSeries();
    s.seriesPanel().setCaption(tr("Freespins Completed") + QStringLiteral("          "));
    g.mode.enter(Mode::TakeWin);
  }
}

}  // namespace murko
