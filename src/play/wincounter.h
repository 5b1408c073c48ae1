#pragma once
// The win roll-up, the 100 ms tick counter that paces automatic spins, and the
// collection of a free-spin series with the take-win button.
#include <array>
#include <cstdint>

namespace murko {

class Game;

// The roll-up's next step by the value reached.
std::int16_t countStepFor(std::int32_t countedwin);

class WinCounter {
 public:
  explicit WinCounter(Game& game);
  void Timerwincounter_Timer();
  void tmrcounttimes_Timer();
  void takewin_Click();

 private:
  Game& g;
  std::int16_t focusplay = 1;
};

}  // namespace murko
