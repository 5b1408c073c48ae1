#pragma once
// Autoplay: the machine presses play by itself until the player stops it or the credit
// runs short.
#include <QCoreApplication>

#include <cstdint>

#include "core/autoplaylimits.h"
#include "game/events.h"

namespace murko {

class Game;
class GameTimer;
class Play;

class Autoplay {
  Q_DECLARE_TR_FUNCTIONS(murko::Autoplay)

 public:
  Autoplay(Game& game, Play& play);
  void autoplayon_Click();
  void autoplayoff_Click();
  void tmrautospin_Timer();

  void startAutoSpin();
  void stopAutoSpin();
  // Autoplay ends, whatever the reason: the screen is exactly as after AUTOPLAY OFF.
  void stop();
  // The spin chain has returned: an AUTOPLAY OFF pressed during it takes effect, and a run
  // whose limit is reached ends, saying why.
  void spinEnded();
  // A run is on: the machine presses play by itself.
  bool running() const { return autoplay != 0; }
  // The run's state and the cabinet's mode, on or off together.
  void setRunning(bool on);
  // Ticks of tmrcounttimes to wait after a spin before the next press.
  std::int16_t autopause = 0;

 private:
  // Autoplay on, once its notice (shown the first time) is read.
  void startRun();
  Game& g;
  Play& p;
  // Presses play again once the pause after a win has been counted out.
  GameTimer& tmrautospin;
  bool stopWhenSpinEnds_ = false;
  std::int16_t autoplay = 0;  // 10 while a run is on
  // The run under way: its limits as they were when it began, and what it has played.
  struct Run {
    AutoplayLimits limits;
    int spinsPlayed = 0;
    std::int64_t creditAtStart = 0;
    std::int64_t lastWin = 0;  // the last paid spin's win, or the series it led to
    AutoplayStop reason = AutoplayStop::None;
  } run_;
  void hear(const GameEvent& event);
  void showSpinsLeft();
  void tellWhyStopped(AutoplayStop reason);
  GameEvents::Subscription listening_;
  std::int16_t noticeseen = 0;
};

}  // namespace murko
