#pragma once
// The win roll-up, the 100 ms tick counter that paces automatic spins, and the
// collection of a free-spin series with the take-win button.
#include <array>
#include <cstdint>

namespace murko {

class Game;
class GameTimer;
class Play;

// The roll-up's next step by the value reached.
std::int16_t countStepFor(std::int32_t countedwin);

class WinCounter {
 public:
  WinCounter(Game& game, Play& play);
  void Timerwincounter_Timer();
  void tmrcounttimes_Timer();
  void takewin_Click();

  void startCounting();
  void stopCounting();
  void startTicking();
  void stopTicking();
  // A new win is counted up from the first step.
  void countFromFirstStep() { countstep = 1; }
  // Nothing is left of the count of a win no longer on show.
  void forgetCount() { countedwin = countstep = 0; }
  // How far the WIN meter has counted the win on show; 0 once it is counted up.
  std::int32_t countedWin() const { return countedwin; }

  // Tenths of a second since the last spin's end, as tmrcounttimes counts them.
  std::int16_t counttimes = 0;

 private:
  Game& g;
  Play& p;
  // Rolls the WIN meter up to the spin's win.
  GameTimer& Timerwincounter;
  // Counts tenths of a second in `counttimes`, the pace of respins and autoplay.
  GameTimer& tmrcounttimes;
  std::int16_t focusplay = 1;
  // How far the WIN meter has counted, and by how much its next tick counts on.
  std::int32_t countedwin = 0;
  std::int16_t countstep = 0;
};

}  // namespace murko
