#include "core/spin.h"

#include <algorithm>

namespace murko {

namespace {
// The order in which the evaluation tests the symbols of a line.
constexpr std::array<Symbol, kLineSymbolCount> kEvaluationOrder = {
    Symbol::Cauldron, Symbol::Castle, Symbol::BlackSkull, Symbol::Skull, Symbol::Werewolf,
    Symbol::Nine,     Symbol::King,   Symbol::Queen,      Symbol::Ghost, Symbol::Jack};

constexpr std::array<std::int8_t, 64> kRunOfCode = [] {
  std::array<std::int8_t, 64> runs{};
  for (int code = 0; code < 64; ++code)
    runs[code] = static_cast<std::int8_t>(runOfCode(static_cast<std::int16_t>(code)));
  return runs;
}();

int run(std::int16_t code) { return code >= 0 && code < 64 ? kRunOfCode[code] : 0; }

// Sieves for paying codes, found by search over the 32 sums of reel codes: `mayPay` keeps
// every paying code and no other sum, `mayPayThreeOrMore` only the runs of 3 to 5. Plain 16-bit
// arithmetic, so that a sweep over a line array becomes a few vector operations; the lines
// they let through are then read exactly.
constexpr std::uint16_t mayPay(std::int16_t code) {
  const auto c = static_cast<std::uint16_t>(code);
  return static_cast<std::uint16_t>(static_cast<std::uint16_t>(c * 159u) & static_cast<std::uint16_t>(c << 8) & 0x100u);
}
constexpr std::uint16_t mayPayThreeOrMore(std::int16_t code) {
  const auto c = static_cast<std::uint16_t>(code);
  return static_cast<std::uint16_t>(mayPay(code) & static_cast<std::uint16_t>(c * 48u));
}
consteval bool sievesAreExactOnSumsAndMissNoPayingCode() {
  for (int subset = 0; subset < 32; ++subset) {
    std::int16_t sum = 0;
    for (int reel = 0; reel < kReels; ++reel)
      if (subset >> reel & 1) sum = static_cast<std::int16_t>(sum + kReelCodes[reel]);
    if ((mayPay(sum) != 0) != (runOfCode(sum) != 0)) return false;
    if ((mayPayThreeOrMore(sum) != 0) != (runOfCode(sum) >= 3)) return false;
  }
  for (std::int16_t code = 0; code < 64; ++code) {
    if (runOfCode(code) != 0 && mayPay(code) == 0) return false;
    if (runOfCode(code) >= 3 && mayPayThreeOrMore(code) == 0) return false;
  }
  return true;
}
static_assert(sievesAreExactOnSumsAndMissNoPayingCode());

}  // namespace

std::int32_t scatterPay(const Machine& m) {
  const int count = std::clamp<int>(m.scattercount, 0, 5);
  return static_cast<std::int16_t>(kScatterMultiples[count] * m.stake());
}

void clearOutcome(Machine& m) {
  m.scattercell.fill(0);
  m.wildcell.fill(0);
  m.scattercount = 0;
  for (Symbol s : kLineArrayOrder) m.lineCodes(s).fill(0);
}

Stop drawStop(RandomSource& rng) { return rng.draw(kStops); }

void drawReel(Machine& m, Reel reel, Stop stop) {
  m.stop[reel] = static_cast<std::int16_t>(stop.number());
  const std::int16_t code = kReelCodes[reel.index()];
  std::int32_t& reeltop = m.reeltop(reel);
  reeltop = -kSymbolTwips * stop.index();
  for (int row = 1; row <= kRows; ++row) {
    const Symbol shown = windowSymbol(reel, stop, row);
    const RowList& lines = kRowLists[reel.index()][row - 1];
    if (isLineSymbol(shown)) {
      LineArray& codes = m.lineCodes(shown);
      for (std::int16_t line : lines)
        if (line != 0) codes[line] = reel == 1 ? code : static_cast<std::int16_t>(codes[line] + code);
    } else if (shown == Symbol::Devil) {
      for (Symbol s : kLineArrayOrder) {
        LineArray& codes = m.lineCodes(s);
        for (std::int16_t line : lines)
          if (line != 0) codes[line] = static_cast<std::int16_t>(codes[line] + code);
      }
    }
    if (shown == Symbol::Moon) {
      ++m.scattercount;
      m.scattercell[reel] = static_cast<std::int16_t>(cellOf(reel, row).number());
    } else if (shown == Symbol::Devil) {
      m.wildcell[reel] = static_cast<std::int16_t>(cellOf(reel, row).number());
      ++m.scattercount;
    }
  }
  reeltop -= kSymbolTwips;
}

void evaluate(Machine& m, std::vector<LineWin>* wins) {
  if (wins) wins->clear();
  m.spinwin = 0;
  m.atrisk = 0;
  std::fill(m.winline.begin() + 1, m.winline.end(), std::int16_t{0});
  m.spinwin += scatterPay(m);
  const int lines = std::clamp<int>(m.linesplayed, 0, kLines);
  // Only a line on which some symbol's code pays needs the walk through the symbols; a run
  // of 2 pays only for the Nine.
  std::array<const LineArray*, kLineSymbolCount> codes{};
  LineArray paying{};
  for (int i = 0; i < kLineSymbolCount; ++i) {
    codes[i] = &m.lineCodes(kEvaluationOrder[i]);
    const LineArray& symbolCodes = *codes[i];
    if (kEvaluationOrder[i] == Symbol::Nine) {
      for (int line = 0; line <= kLines; ++line)
        paying[line] = static_cast<std::int16_t>(paying[line] | mayPay(symbolCodes[line]));
    } else {
      for (int line = 0; line <= kLines; ++line)
        paying[line] = static_cast<std::int16_t>(paying[line] | mayPayThreeOrMore(symbolCodes[line]));
    }
  }
  std::int16_t anyLine = 0;
  for (std::int16_t flag : paying) anyLine = static_cast<std::int16_t>(anyLine | flag);
  for (int line = 1; anyLine != 0 && line <= lines; ++line) {
    if (paying[line] == 0) continue;
    for (int i = 0; i < kLineSymbolCount; ++i) {
      const Symbol s = kEvaluationOrder[i];
      const int length = run((*codes[i])[line]);
      if (length == 0) continue;
      if (length == 2) {
        if (s != Symbol::Nine || m.linecount[line] >= 3) continue;
      }
      const std::int32_t pay = linePay(s, length) * m.betperline;
      m.spinwin += pay;
      if (wins) wins->push_back({line, s, length, pay});
      m.winline[line] = static_cast<std::int16_t>(line);
      m.linecount[line] = static_cast<std::int16_t>(length);
    }
  }
  m.loopcounter = static_cast<std::int16_t>(lines + 1);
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
  for (Reel reel : every<Reel>) drawReel(m, reel, stops[reel.index()]);
  evaluate(m);
}

int playSpin(Machine& m, RandomSource& rng) {
  if (!m.inFreeSpins()) m.freespinmultiplier = 1;
  m.scattercell.fill(0);
  m.linecount.fill(0);
  for (int replays = 0;; ++replays) {
    clearOutcome(m);
    for (Reel reel : every<Reel>) drawReel(m, reel, drawStop(rng));
    evaluate(m);
    if (bookAndRegulate(m, rng)) return replays;
  }
}

}  // namespace murko
