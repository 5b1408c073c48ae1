#include "core/series.h"

#include <limits>

namespace murko {

namespace {
// A 16-bit counter that would overflow keeps its value, as the game skips a failing statement.
bool checkedAdd16(std::int16_t& target, int amount) {
  const int sum = target + amount;
  if (sum > std::numeric_limits<std::int16_t>::max() || sum < std::numeric_limits<std::int16_t>::min()) return false;
  target = static_cast<std::int16_t>(sum);
  return true;
}
}  // namespace

int bookSeriesSpin(Machine& m) {
  const int awarded = freeSpinsAwarded(m.scattercount);
  if (awarded == 0 && !m.inFreeSpins()) return 0;
  checkedAdd(m.freespinwin, m.spinwin);
  if (awarded > 0) {
    checkedAdd16(m.howmanyspins, 1);
    checkedAdd16(m.freespinstotal, awarded + 1);
  }
  checkedAdd16(m.freespinsplayed, 1);
  return awarded;
}

bool completeSeries(Machine& m) {
  if (!m.inFreeSpins() || m.scattercount >= 3 || m.freespinsplayed != m.freespinstotal) return false;
  m.freespinmode = kFalse;
  return true;
}

int freeSpinsRemaining(const Machine& m) { return m.freespinstotal - 1 - m.freespinsplayed; }

bool seriesOwed(const Machine& m) { return m.freespinstotal > 0; }

void takeSeries(Machine& m) {
  m.freespinsplayed = 0;
  m.freespinstotal = 0;
  m.freespinmode = kFalse;
  checkedAdd(m.bank, m.freespinwin);
  m.collectedwin = m.freespinwin;
  m.freespinwin = 0;
}

}  // namespace murko
