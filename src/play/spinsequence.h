#pragma once
// Bets, lines and the road of one spin: play_Click → choosereel1..5 → spinbusiness,
// with the reel animation and the reel-stop and win sounds.
#include <array>
#include <cstdint>

namespace murko {

class Game;

// One row of the reel speed table.
struct ReelSpeedRow {
  std::int16_t reelspeed;
  std::int16_t step;       // twips per move
  std::int16_t reelpause;  // extra ms per move
  std::int16_t rounds;     // passes per stopping stage
};
inline constexpr std::array<ReelSpeedRow, 5> kReelSpeedTable = {{
    {1, 1200, 1, 5}, {2, 1000, 2, 9}, {4, 800, 3, 8}, {8, 600, 4, 7}, {10, 400, 5, 3}}};
// The row of a speed; a speed with no row runs as the nearest one that has a row.
const ReelSpeedRow& reelSpeedRow(int reelspeed);
// Moves of one pass over a reel at a step: k = floor(4050 / step) + 1.
constexpr int movesPerPass(int step) { return 4050 / step + 1; }

// The win sound for a spin's win; 0 for none.
int winSound(std::int32_t spinwin);

class SpinSequence {
 public:
  explicit SpinSequence(Game& game) : g(game) {}

  void payline_Click(int Index);
  void showLineMarkers();
  void play_Click(int Index);
  void choosereel1();
  void choosereel2();
  void choosereel3();
  void choosereel4();
  void choosereel5();
  void spinbusiness();

 private:
  void drawReel(int reel);
  void animateReels();
  void reelStopped(int reel);
  void moveReel(int reel, std::int32_t twips);
  void endOfSpin();
  Game& g;
  std::int16_t reelpause = 0;
  bool replay_ = false;  // the payout regulation took the outcome back
};

}  // namespace murko
