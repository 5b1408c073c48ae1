/*
 * Carries the play room's calls to its five parts, each made here with the Game and this Play.
 * Most methods forward to the part that holds the state; showReels goes straight to the Game's
 * screen.
 */
#include "play/play.h"

#include "game/game.h"
#include "play/autoplay.h"
#include "play/freespins.h"
#include "play/spinsequence.h"
#include "play/wilds.h"
#include "play/wincounter.h"
#include "screen/murkoscreen.h"
#include "screen/reels.h"

namespace murko {

// Made in the order the header gives for their timers when several are due together.
Play::Play(Game& game) : g(game) {
  spin = std::make_unique<SpinSequence>(game, *this);
  freespins = std::make_unique<FreeSpins>(game, *this);
  wilds = std::make_unique<Wilds>(game, *this);
  counter = std::make_unique<WinCounter>(game, *this);
  autoplay = std::make_unique<Autoplay>(game, *this);
}

Play::~Play() = default;

bool Play::spinRunning() const { return spin->spinRunning(); }
std::int32_t Play::owedWin() const { return spin->owedWin(); }

void Play::stopWinAnimation() {
  freespins->stopScatterFlash();
  wilds->stopWildAnimation();
  counter->stopCounting();
}

void Play::forgetWinCount() { counter->forgetCount(); }

void Play::pressPlayOfBet() {
  // A bet with no play button (0) presses nothing.
  if (const int button = g.playButtonOfBet()) spin->play_Click(button);
}

void Play::showLineMarkers() { spin->showLineMarkers(); }
void Play::resumeSeries() { freespins->resumeSeries(); }
void Play::showReels(bool shown) { g.screen->reelParts().setShown(shown); }
void Play::holdAutoplay() { autoplay->stopAutoSpin(); }
void Play::releaseAutoplay() {
  // Restarts the auto spin only while autoplay is still running, so autoplay that was turned off
  // during a hold stays off.
  if (autoplay->running()) autoplay->startAutoSpin();
}

}  // namespace murko

namespace murko {

// Stops the win animations first, then the panel, badge, respin, tick and auto-spin of the parts.
void Play::stopAllTimers() {
  stopWinAnimation();
  freespins->stopPanel();
  wilds->stopBadge();
  wilds->stopRespin();
  counter->stopTicking();
  autoplay->stopAutoSpin();
}

}  // namespace murko
