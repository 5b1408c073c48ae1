/*
 * Runs three timers for the wild Devils on reels 2 to 4. Timer4 animates the Devil in its cell,
 * timerwild lays the multiplier badge over it on a paying free spin, and Timerrespin presses play
 * for the next free spin. showOutcome copies the standing outcome's wild cells, scatter count,
 * multiplier and badge before the timers start, and restartAnimations zeroes the frames for the
 * next spin.
 */
#include "play/wilds.h"

#include "art/picturebox.h"
#include "art/pictures.h"
#include "core/series.h"
#include "core/spin.h"
#include "game/game.h"
#include "play/freespins.h"
#include "play/play.h"
#include "play/spinsequence.h"
#include "play/wincounter.h"
#include "screen/highlights.h"
#include "screen/meters.h"
#include "screen/murkoscreen.h"

namespace murko {

namespace {
constexpr int kWildFrames = 17;
// Only the middle three reels are searched for wild cells.
constexpr int kFirstWildReel = 2, kLastWildReel = 4;
// Reduce motion: the Devil's resting frame, shown still.
constexpr int kStillDevilFrame = 1;

// The last badge picture of a multiplier's four; 0 for a multiplier that shows none.
std::int32_t lastBadgeOf(std::int16_t multiplier) {
  for (const MultiplierRow& row : kMultiplierDraw)
    if (row.multiplier == multiplier) return row.badge;
  return 0;
}
}  // namespace

Wilds::Wilds(Game& game, Play& play)
    : g(game),
      p(play),
      Timer4(g.host.createTimer("Timer4", 100, [this] { Timer4_Timer(); })),
      timerwild(g.host.createTimer("timerwild", 100, [this] { timerwild_Timer(); })),
      Timerrespin(g.host.createTimer("Timerrespin", 200, [this] { Timerrespin_Timer(); })) {}

void Wilds::restartAnimations() {
  animcount1 = animcount2 = animcount4 = 0;
  freespinpic = 0;
}

void Wilds::showOutcome(const SpinOutcome& outcome) {
  wildcell = outcome.wildcell;
  scattercount = outcome.scattercount;
  freespinmultiplier = outcome.multiplier;
  freespinpic = outcome.badge;
}

void Wilds::startWildAnimation() { Timer4.setEnabled(true); }
void Wilds::stopWildAnimation() { Timer4.setEnabled(false); }
bool Wilds::wildAnimating() const { return Timer4.isEnabled(); }
void Wilds::startBadge() { timerwild.setEnabled(true); }
void Wilds::stopBadge() { timerwild.setEnabled(false); }
void Wilds::startRespin() { Timerrespin.setEnabled(true); }
void Wilds::stopRespin() { Timerrespin.setEnabled(false); }

void Wilds::Timer4_Timer() {
  const Machine& m = g.m;
  Highlights& h = g.screen->highlights();
  // With fewer than two scatters the Devil cycles frames 2 to 17 (18 wraps to 2). With two or more
  // it shows only while freespinsplayed is below 2, cycling frames 1 to 16.
  if (scattercount < 2) {
    // Outside a series the cell follows the win-line display's visibility.
    if (++animcount4 > kWildFrames) animcount4 = 2;
    for (int r = kFirstWildReel; r <= kLastWildReel; ++r) {
      const int k = wildcell[r];
      if (cellOnReel(k, r) && m.freespinstotal() < 1)
        h.setCellPicture(k, g.art.ImageList2(), m.reducemotion() ? kStillDevilFrame : animcount4);
    }
  } else if (m.freespinsplayed() < 2) {
    if (++animcount4 >= kWildFrames) animcount4 = 1;
    for (int r = kFirstWildReel; r <= kLastWildReel; ++r) {
      const int k = wildcell[r];
      if (!cellOnReel(k, r)) continue;
      h.showCellPicture(k, g.art.ImageList2(), m.reducemotion() ? kStillDevilFrame : animcount4);
    }
  }
}

void Wilds::timerwild_Timer() {
  const Machine& m = g.m;
  Highlights& h = g.screen->highlights();
  // Nothing is drawn on a spin that paid nothing, or for a multiplier with no row in
  // kMultiplierDraw.
  if (m.spinwin() < 1) return;
  const std::int32_t lastBadge = lastBadgeOf(freespinmultiplier);
  if (lastBadge == 0) return;
  animcount1 = lastBadge;
  // Cycles the badge's last four pictures: with lastBadge 8, the picture after 8 is 5, then 6, 7,
  // 8, 5. A result below 1 becomes 3.
  if (++freespinpic > animcount1) freespinpic = static_cast<std::int16_t>(animcount1 - 3);
  if (++animcount2 > kWildFrames) animcount2 = 1;
  if (freespinpic < 1) freespinpic = 3;
  for (int r = kFirstWildReel; r <= kLastWildReel; ++r) {
    const int k = wildcell[r];
    if (!cellOnReel(k, r)) continue;
    if (m.reducemotion())  // the Devil at rest under the badge's last picture
      h.showCellOverlay(k, g.art.ImageList2(), kStillDevilFrame, animcount1);
    else
      h.showCellOverlay(k, g.art.ImageList2(), animcount2, freespinpic);
  }
}

void Wilds::Timerrespin_Timer() {
  const Machine& m = g.m;
  const int button = g.playButtonOfBet();
  // Waits until counttimes passes 20, then resets it so the next spin's count starts again. With
  // no play button for the bet (0), the remaining count still shows but no spin starts.
  if (p.counter->counttimes > 20) {
    p.freespins->showRemaining(freeSpinsRemaining(m));
    g.screen->meters().showThisWin("");
    p.counter->stopTicking();
    p.counter->counttimes = 0;
    if (button != 0) p.spin->play_Click(button);
  }
}

}  // namespace murko
