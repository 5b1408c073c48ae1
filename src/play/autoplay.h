#pragma once
// Autoplay: the machine presses play by itself until the player stops it or the credit
// runs short.
#include <cstdint>

namespace murko {

class Game;

class Autoplay {
 public:
  explicit Autoplay(Game& game);
  void autoplayon_Click();
  void autoplayoff_Click();
  void tmrautospin_Timer();

 private:
  Game& g;
  std::int16_t noticeseen = 0;
};

}  // namespace murko
