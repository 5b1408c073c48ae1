#pragma once
// Draws that favour the features, for the soak and the kill runs: a stop that shows a Moon
// on its reel comes `moonPercent` times in a hundred (outside free spins, where a bias would
// make series that never end), so series and gambles come many times per thousand spins.
#include <cstdint>
#include <random>

#include "core/machine.h"
#include "core/random.h"

namespace murko::seam {

class FeatureHeavyRandom final : public RandomSource {
 public:
  FeatureHeavyRandom(std::uint64_t seed, int moonPercent);
  // The machine whose free spins are left unbiased; none: every spin is biased.
  const Machine* machine = nullptr;
  int draw(int n) override;

 private:
  GameRandom plain_;
  std::mt19937_64 pick_;
  int moonPercent_;
  int reel_ = 0;
};

}  // namespace murko::seam
