#pragma once
// Wilds and respins: the wild's animation and badge, and the automatic re-press that plays
// a free-spin series.
#include <cstdint>

#include "core/machine.h"

namespace murko {

class Game;
class GameTimer;
class Play;
struct SpinOutcome;

class Wilds {
 public:
  Wilds(Game& game, Play& play);
  void Timer4_Timer();
  void timerwild_Timer();
  void Timerrespin_Timer();

  // The Devil's and the badge's frames start again with the next spin.
  void restartAnimations();
  // The wilds and the multiplier badge of the outcome that stands.
  void showOutcome(const SpinOutcome& outcome);
  void startWildAnimation();
  void stopWildAnimation();
  bool wildAnimating() const;
  void startBadge();
  void stopBadge();
  void startRespin();
  void stopRespin();

 private:
  Game& g;
  Play& p;
  // The Devil's frame in its cell, and the badge's frames: its last picture and the Devil under it.
  std::int32_t animcount4 = 0, animcount1 = 0, animcount2 = 0;
  // The outcome's wild cells and scatter count, its multiplier, and the badge's picture.
  ReelArray wildcell{};
  std::int16_t scattercount = 0;
  std::int16_t freespinmultiplier = 1;
  std::int16_t freespinpic = 0;
  // The Devil's animation in its cell, after every spin.
  GameTimer& Timer4;
  // The multiplier badge over the Devils of a paying free spin.
  GameTimer& timerwild;
  // Presses play for the next free spin once the tick count has passed two seconds.
  GameTimer& Timerrespin;
};

}  // namespace murko
