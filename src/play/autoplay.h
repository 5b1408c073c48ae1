#pragma once
// Autoplay: the machine presses play by itself until the player stops it or the credit
// runs short.
#include <cstdint>

namespace murko {

class Game;
class GameTimer;
class Play;

class Autoplay {
 public:
  Autoplay(Game& game, Play& play);
  void autoplayon_Click();
  void autoplayoff_Click();
  void tmrautospin_Timer();

  void startAutoSpin();
  void stopAutoSpin();
  // Autoplay ends, whatever the reason: the screen is exactly as after AUTOPLAY OFF.
  void stop();
  // The spin chain has returned: an AUTOPLAY OFF pressed during it takes effect.
  void spinEnded();

 private:
  Game& g;
  Play& p;
  // Presses play again once the pause after a win has been counted out.
  GameTimer& tmrautospin;
  bool stopWhenSpinEnds_ = false;
  std::int16_t noticeseen = 0;
};

}  // namespace murko
