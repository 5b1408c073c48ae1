#pragma once
// Scatters and free spins: the scatter flash after a spin, the award of a series with the
// free-spin panel's announcement, the end of each spin in a series, and the return of a
// series that was still owed when the game last ended.
#include <QCoreApplication>

#include <cstdint>

#include "game/sequence.h"

class QWidget;

namespace murko {

class Game;
class GameTimer;
class Play;

class FreeSpins {
  Q_DECLARE_TR_FUNCTIONS(murko::FreeSpins)

 public:
  FreeSpins(Game& game, Play& play);
  void Timerscatters_Timer();
  void Timerfreespins_Timer();
  // The award block of spinbusiness, for a spin with three or more scatters: the panel's
  // announcement, a pause of seven to eight seconds, then the screen of the series.
  Step award();
  // The last block of spinbusiness in free-spin mode.
  void endOfSeriesSpin();
  // Shows a series owed to the player (running or complete, not yet taken) and plays it on:
  // the remaining spins by themselves, then the take. Nothing happens when none is owed.
  void resumeSeries();
  // The series ends before its next spin: the credit could not take that spin's largest win.
  void endForFullCredit();
  // spinsleft shows the count of free spins remaining.
  void showRemaining(int remaining);
  // The screen of a series is up: from the award or a resumed series until TAKE WIN.
  bool seriesScreenShown() const { return seriesScreen_; }
  // TAKE WIN has put the series on the credit: its caption leaves the screen.
  void leaveSeriesScreen();
  void startScatterFlash();
  // The Moons' flash starts from its first frame with the next spin.
  void restartScatterFlash() { animcount3 = 0; }
  void stopScatterFlash();
  // The award's panel animation stops (a spin outside a series starts).
  void stopPanel();

 private:
  // The screen of a series: meters, hidden controls, menus and keys off.
  void enterSeriesScreen();
  // A complete series: the caption, then the take by autoplay or the TAKE WIN button.
  void showCompleted();
  Game& g;
  Play& p;
  // The Moons in view flash after a spin with two or more.
  GameTimer& Timerscatters;
  // The free-spin panel's frames during the award.
  GameTimer& Timerfreespins;
  // The panel's climax: everything that moves on screen holds still for a while.
  Step holdClimax();
  void showPanelFrame();
  Sequence climax_;
  bool seriesScreen_ = false;
  std::int32_t animcount3 = 0;  // the Moons' flash frame
  std::int16_t freespinframe = 0;  // the very first run of the panel starts at frame 1
  QWidget* veil_ = nullptr;        // dims the reels under the panel
};

}  // namespace murko
