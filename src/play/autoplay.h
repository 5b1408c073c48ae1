#pragma once
// Autoplay: the machine presses play by itself until the player stops it or the credit
// runs short.
namespace murko {

class Game;

class Autoplay {
 public:
  explicit Autoplay(Game& game);
  void tmrautospin_Timer();

 private:
  Game& g;
};

}  // namespace murko
