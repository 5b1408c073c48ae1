#pragma once
// Wilds and respins: the wild's animation and badge, and the automatic re-press that plays
// a free-spin series.
#include <cstdint>

namespace murko {

class Game;
class GameTimer;
class Play;

class Wilds {
 public:
  Wilds(Game& game, Play& play);
  void Timer4_Timer();
  void timerwild_Timer();
  void Timerrespin_Timer();

  // The Devil's and the badge's frames start again with the next spin.
  void restartAnimations();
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
  // The Devil's animation in its cell, after every spin.
  GameTimer& Timer4;
  // The multiplier badge over the Devils of a paying free spin.
  GameTimer& timerwild;
  // Presses play for the next free spin once the tick count has passed two seconds.
  GameTimer& Timerrespin;
};

}  // namespace murko
