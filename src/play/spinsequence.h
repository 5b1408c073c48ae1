#pragma once
// Bets, lines and the road of one spin: play_Click → choosereel1..5 → spinbusiness,
// with the reel animation and the reel-stop and win sounds.
#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <vector>

#include "core/spin.h"
#include "game/sequence.h"

class QWidget;

namespace murko {

class Game;
class Play;
class Reels;
class Meters;

// The win sound for a spin's win; 0 for none.
int winSound(std::int32_t spinwin);

class SpinSequence {
  Q_DECLARE_TR_FUNCTIONS(murko::SpinSequence)

 public:
  SpinSequence(Game& game, Play& play);

  void payline_Click(int Index);
  void showLineMarkers();
  void play_Click(int Index);
  // The road of a spin pauses for the reels' frames and the award: each step returns to the
  // event loop at a pause and goes on when it ends.
  Step choosereel1();
  Step choosereel2();
  Step choosereel3();
  Step choosereel4();
  Step choosereel5();
  Step spinbusiness();
  // The spin's win from its booking in `total` until it is credited to `bank` or added to a
  // free-spin series; whoever moves it there calls winHandedOver() in the same step.
  std::int32_t owedWin() const { return owedwin_; }
  // A spin is running: from its start until its chain has returned to play_Click.
  bool spinRunning() const { return spinning_; }
  // The outcome of the spin: being drawn while the spin runs, then the one that stands.
  const SpinOutcome& outcome() const { return outcome_; }

 private:
  void winHandedOver() { owedwin_ = 0; }
  void announceOutcome();
  void restartAnimations();
  void drawReel(int reel);
  // The rest of play_Click once the reels have stopped and the outcome is shown.
  Step spinAndSettle();
  Step animateReels();
  void reelStopped(int reel);
  void moveReel(int reel, std::int32_t twips);
  // A reel `fromStop` twips below its stop as it settles; a quarter of it under Reduce motion.
  void settleReel(int reel, std::int32_t fromStop);
  void endOfSpin();
  Game& g;
  Play& p;
  Reels& reels_;
  Meters& meters_;
  std::int16_t reelpause = 0;
  SpinOutcome outcome_;
  bool replay_ = false;  // the payout regulation took the outcome back
  std::int32_t owedwin_ = 0;
  bool spinning_ = false;
  Sequence spin_;
  // Under Reduce motion a reel does not turn: it stands dimmed until it stops.
  std::array<QWidget*, 6> reelVeil_{};
};

}  // namespace murko
