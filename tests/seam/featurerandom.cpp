/*
 * Biases the stop drawn for each reel towards stops that show a Moon in that reel's window, taking
 * reels 1 to 5 in turn across draws of kStops. Other draws, a failed percent roll, a reel with no
 * Moon and the watched machine's free spins all go to the seeded plain source.
 */
#include "featurerandom.h"

#include <vector>

#include "core/tables.h"

namespace murko::seam {

FeatureHeavyRandom::FeatureHeavyRandom(std::uint64_t seed, int moonPercent)
    : plain_(GameRandom::withSeed(seed)), pick_(seed ^ 0x5eed), moonPercent_(moonPercent) {}

int FeatureHeavyRandom::draw(int n) {
  if (n == kStops && !(machine && machine->inFreeSpins())) {
    const int reel = reel_ % kReels + 1;  // stops are drawn reel 1 to 5, spin after spin
    ++reel_;
    if (std::uniform_int_distribution<int>(1, 100)(pick_) <= moonPercent_) {
      std::vector<int> moons;
      for (int stop = 1; stop <= kStops; ++stop)
        for (int row = 1; row <= kRows; ++row)
          if (windowSymbol(reel, stop, row) == Symbol::Moon) moons.push_back(stop);
      if (!moons.empty()) return moons[std::uniform_int_distribution<std::size_t>(0, moons.size() - 1)(pick_)];
    }
  }
  return plain_.draw(n);
}

}  // namespace murko::seam
