#include "spin.h"

#include <algorithm>

namespace murko {

namespace {
// The order in which the evaluation tests the symbols of a line.
constexpr std::array<Symbol, kLineSymbolCount> kEvaluationOrder = {
    Symbol::Cauldron, Symbol::Castle, Symbol::BlackSkull, Symbol::Skull, Symbol::Werewolf,
    Symbol::Nine, Symbol::King, Symbol::Queen, Symbol::Ghost, Symbol::Jack};

constexpr std::array<std::int8_t, 64> kRunOfCode = [] {
  std::array<std::int8_t, 64> runs{};
  for (int code = 0; code < 64; ++code) runs[code] = static_cast<std::int8_t>(runOfCode(static_cast<std::int16_t>(code)));
  return runs;
}();

int run(std::int16_t code) { return code >= 0 && code < 64 ? kRunOfCode[code] : 0; }

std::int16_t scatterPay(const Machine& m) {
  const int count = std::clamp<int>(m.scattercount, 0, 5);
  return static_cast<std::int16_t>(kScatterMultiples[count] * m.stake());
}
}  // namespace

void clearOutcome(Machine& m) {
  m.scattercell.fill(0);
  m.wildcell.fill(0);
  m.scattercount = 0;
  for (Symbol s : kLineArrayOrder) m.lineCodes(s).fill(0);
}

std::int16_t drawStop(RandomSource& rng) { return static_cast<std::int16_t>(rng.draw(kStops)); }

void drawReel(Machine& m, int reel, std::int16_t stop) {
  m.stop[reel] = stop;
  const std::int16_t code = kReelCodes[reel - 1];
  m.reeltop(reel) = -kSymbolTwips * (stop - 1);
  for (int row = 1; row <= kRows; ++row) {
    const Symbol shown = windowSymbol(reel, stop, row);
    for (std::int16_t line : kRowLists[reel - 1][row - 1]) {
      if (line == 0) continue;
      if (isLineSymbol(shown)) {
        auto& entry = m.lineCodes(shown)[line];
        entry = reel == 1 ? code : static_cast<std::int16_t>(entry + code);
      } else if (shown == Symbol::Devil) {
        for (Symbol s : kLineArrayOrder) m.lineCodes(s)[line] = static_cast<std::int16_t>(m.lineCodes(s)[line] + code);
      }
    }
    if (shown == Symbol::Moon) {
      ++m.scattercount;
      m.scattercell[reel] = static_cast<std::int16_t>(cellOf(reel, row));
    } else if (shown == Symbol::Devil) {
      m.wildcell[reel] = static_cast<std::int16_t>(cellOf(reel, row));
      ++m.scattercount;
    }
  }
  m.reeltop(reel) -= kSymbolTwips;
}

void evaluate(Machine& m) {
  m.spinwin = 0;
  m.atrisk = 0;
  std::fill(m.winline.begin() + 1, m.winline.end(), std::int16_t{0});
  m.spinwin += scatterPay(m);
  const int lines = std::clamp<int>(m.linesplayed, 0, kLines);
  for (m.loopcounter = 1; m.loopcounter <= lines; ++m.loopcounter) {
    const int line = m.loopcounter;
    for (Symbol s : kEvaluationOrder) {
      const int length = run(m.lineCodes(s)[line]);
      if (length == 0) continue;
      if (length == 2) {
        if (s != Symbol::Nine || m.linecount[line] >= 3) continue;
      }
      m.spinwin += linePay(s, length) * m.betperline;
      m.winline[line] = static_cast<std::int16_t>(line);
      m.linecount[line] = static_cast<std::int16_t>(length);
    }
  }
  if (m.spinwin > 0) m.countstep = 1;
}

void freespinbusiness(Machine& m, RandomSource& rng) {
  const int r = rng.draw(kMultiplierDrawRange);
  for (const MultiplierRow& row : kMultiplierDraw) {
    if (r <= row.lastDraw) {
      m.freespinmultiplier = row.multiplier;
      m.freespinpic = row.badge;
      break;
    }
  }
  if (!m.wildInView()) m.freespinmultiplier = 1;
}

bool mayBeReplayed(const Machine& m) { return m.spinwin > 2 * m.stake(); }

bool bookAndRegulate(Machine& m, RandomSource& rng) {
  const std::int16_t stake = m.stake();
  if (!m.inFreeSpins()) {
    const bool booked = checkedAdd(m.total, m.spinwin);
    checkedAdd(m.wager, stake);
    checkedAdd(m.games, 1);
    checkedAdd(m.bank, -stake);
    if (rng.draw(m.machinepay) == 1 || !mayBeReplayed(m)) return true;
    checkedAdd(m.wager, -stake);
    if (booked) checkedAdd(m.total, -static_cast<std::int64_t>(m.spinwin));
    checkedAdd(m.bank, stake);
    checkedAdd(m.games, -1);
  } else {
    freespinbusiness(m, rng);
    m.spinwin *= m.freespinmultiplier;
    const bool booked = checkedAdd(m.total, m.spinwin);
    if (rng.draw(m.machinepay) == 1 || !mayBeReplayed(m)) return true;
    if (booked) checkedAdd(m.total, -static_cast<std::int64_t>(m.spinwin));
  }
  m.spinwin = 0;
  m.scattercount = 0;
  m.freespinmultiplier = 1;
  // A replay starts from cleared run lengths, as every first draw does.
  m.linecount.fill(0);
  return false;
}

void setOutcome(Machine& m, const std::int16_t (&stops)[kReels]) {
  clearOutcome(m);
  for (int reel = 1; reel <= kReels; ++reel) drawReel(m, reel, stops[reel - 1]);
  evaluate(m);
}

int playSpin(Machine& m, RandomSource& rng) {
  if (!m.inFreeSpins()) m.freespinmultiplier = 1;
  m.scattercell.fill(0);
  m.linecount.fill(0);
  for (int replays = 0;; ++replays) {
    clearOutcome(m);
    for (int reel = 1; reel <= kReels; ++reel) drawReel(m, reel, drawStop(rng));
    evaluate(m);
    if (bookAndRegulate(m, rng)) return replays;
  }
}

}  // namespace murko
