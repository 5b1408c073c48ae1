#pragma once
// src/play: the spin sequence and reel animation, the win counter, free spins, wilds and
// respins, autoplay. A handler room: it stands on the Game context and reaches the other
// rooms only through their doors there.
// The play room as the other rooms see it, and the home of its five parts, which reach each
// other through it.
#include <cstdint>
#include <memory>

#include "game/rooms.h"

namespace murko {

class Game;
class SpinSequence;
class WinCounter;
class FreeSpins;
class Wilds;
class Autoplay;

class Play final : public PlayRoom {
 public:
  explicit Play(Game& game);
  ~Play();

  bool spinRunning() const override;
  std::int32_t owedWin() const override;
  void stopWinAnimation() override;
  void forgetWinCount() override;
  void pressPlayOfBet() override;
  void showLineMarkers() override;
  void resumeSeries() override;
  void showReels(bool shown) override;
  void holdAutoplay() override;
  void releaseAutoplay() override;
  void stopAllTimers() override;

  // Made in the order their timers fire when due together: scatters and the free-spin
  // panel, the wild and the respin, the win counter and its tick, autoplay.
  std::unique_ptr<SpinSequence> spin;
  std::unique_ptr<FreeSpins> freespins;
  std::unique_ptr<Wilds> wilds;
  std::unique_ptr<WinCounter> counter;
  std::unique_ptr<Autoplay> autoplay;

 private:
  Game& g;
};

}  // namespace murko
