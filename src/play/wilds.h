#pragma once
// Wilds and respins: the wild's animation and badge, and the automatic re-press that plays
// a free-spin series.
namespace murko {

class Game;

class Wilds {
 public:
  explicit Wilds(Game& game);
  void Timer4_Timer();
  void timerwild_Timer();
  void Timerrespin_Timer();

 private:
  Game& g;
};

}  // namespace murko
