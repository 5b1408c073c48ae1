#pragma once
// Scatters and free spins: the scatter flash after a spin and the free-spin panel's
// announcement of a series.
namespace murko {

class Game;

class FreeSpins {
 public:
  explicit FreeSpins(Game& game);
  void Timerscatters_Timer();
  void Timerfreespins_Timer();

 private:
  Game& g;
};

}  // namespace murko
