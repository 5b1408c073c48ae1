#pragma once
// The reel animation's speed table: one row per speed setting the options offer. The valid
// reel speeds are exactly the table's rows.
#include <array>
#include <cstdint>

namespace murko {

struct ReelSpeedRow {
  std::int16_t reelspeed;
  std::int16_t step;       // twips per move
  std::int16_t reelpause;  // extra ms per move
  std::int16_t rounds;     // passes per stopping stage
};

// Fastest setting first.
inline constexpr std::array<ReelSpeedRow, 5> kReelSpeedTable = {
    {{1, 1200, 1, 5}, {2, 1000, 2, 9}, {4, 800, 3, 8}, {8, 600, 4, 7}, {10, 400, 5, 3}}};

constexpr bool isReelSpeed(int speed) {
  for (const ReelSpeedRow& row : kReelSpeedTable)
    if (row.reelspeed == speed) return true;
  return false;
}

// The playable speed nearest to a stored one; a tie goes to the faster (smaller) step.
constexpr std::int16_t nearestReelSpeed(int speed) {
  // Beyond either end the end is nearest; checking first keeps the distances from overflowing.
  if (speed <= kReelSpeedTable.front().reelspeed) return kReelSpeedTable.front().reelspeed;
  if (speed >= kReelSpeedTable.back().reelspeed) return kReelSpeedTable.back().reelspeed;
  const auto distance = [speed](int step) { return speed > step ? speed - step : step - speed; };
  std::int16_t best = kReelSpeedTable.front().reelspeed;
  for (const ReelSpeedRow& row : kReelSpeedTable)
    if (distance(row.reelspeed) < distance(best)) best = row.reelspeed;
  return best;
}

// The row of a speed; a speed with no row runs as the nearest one that has a row.
constexpr const ReelSpeedRow& reelSpeedRow(int reelspeed) {
  const std::int16_t speed = nearestReelSpeed(reelspeed);
  for (const ReelSpeedRow& row : kReelSpeedTable)
    if (row.reelspeed == speed) return row;
  return kReelSpeedTable.front();
}

// Moves of one pass over a reel at a step: k = floor(4050 / step) + 1.
constexpr int movesPerPass(int step) { return 4050 / step + 1; }

}  // namespace murko
