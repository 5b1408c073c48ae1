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

bool SpinOutcome::wildInView() const {
  for (Reel r : every<Reel>)
    if (wildcell[r] != 0) return true;
  return false;
}

std::int32_t scatterPay(const Machine& m, const SpinOutcome& o) {
  const int count = std::clamp<int>(o.scattercount, 0, 5);
  return static_cast<std::int16_t>(kScatterMultiples[count] * m.stake());
}

void clearOutcome(SpinOutcome& o) {
  for (LineArray& codes : o.linecodes) codes.fill(0);
  o.scattercell.fill(0);
  o.wildcell.fill(0);
  o.scattercount = 0;
  o.winline.fill(0);
  o.linecount.fill(0);
  o.lineWins.clear();
  o.scatterWin = 0;
  o.multiplier = 1;
  o.badge = 0;
  o.win = 0;
}

Stop drawStop(RandomSource& rng) { return rng.draw(kStops); }

void drawReel(Machine& m, SpinOutcome& o, Reel reel, Stop stop) {
  m.setReelStop(reel, stop);
  const std::int16_t code = kReelCodes[reel.index()];
  for (int row = 1; row <= kRows; ++row) {
    const Symbol shown = windowSymbol(reel, stop, row);
    const RowList& lines = kRowLists[reel.index()][row - 1];
    if (isLineSymbol(shown)) {
      LineArray& codes = o.lineCodes(shown);
      for (std::int16_t line : lines)
        if (line != 0) codes[line] = reel == 1 ? code : static_cast<std::int16_t>(codes[line] + code);
    } else if (shown == Symbol::Devil) {
      for (LineArray& codes : o.linecodes)
        for (std::int16_t line : lines)
          if (line != 0) codes[line] = static_cast<std::int16_t>(codes[line] + code);
    }
    if (shown == Symbol::Moon) {
      ++o.scattercount;
      o.scattercell[reel] = static_cast<std::int16_t>(cellOf(reel, row).number());
    } else if (shown == Symbol::Devil) {
      o.wildcell[reel] = static_cast<std::int16_t>(cellOf(reel, row).number());
      ++o.scattercount;
    }
  }
}

void evaluate(const Machine& m, SpinOutcome& o) {
  o.lineWins.clear();
  o.winline.fill(0);
  o.linecount.fill(0);
  o.scatterWin = scatterPay(m, o);
  o.win = o.scatterWin;
  const int lines = std::clamp<int>(m.linesplayed(), 0, kLines);
  const std::int16_t betperline = m.betperline();
  // Only a line on which some symbol's code pays needs the walk through the symbols; a run
  // of 2 pays only for the Nine.
  std::array<const LineArray*, kLineSymbolCount> codes{};
  LineArray paying{};
  for (int i = 0; i < kLineSymbolCount; ++i) {
    codes[i] = &o.lineCodes(kEvaluationOrder[i]);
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
        if (s != Symbol::Nine || o.linecount[line] >= 3) continue;
      }
      const std::int32_t pay = linePay(s, length) * betperline;
      o.win += pay;
      o.lineWins.push_back({line, s, length, pay});
      o.winline[line] = static_cast<std::int16_t>(line);
      o.linecount[line] = static_cast<std::int16_t>(length);
    }
  }
}

void freespinbusiness(SpinOutcome& o, RandomSource& rng) {
  const int r = rng.draw(kMultiplierDrawRange);
  for (const MultiplierRow& row : kMultiplierDraw) {
    if (r <= row.lastDraw) {
      o.multiplier = row.multiplier;
      o.badge = row.badge;
      break;
    }
  }
  if (!o.wildInView()) o.multiplier = 1;
}

bool mayBeReplayed(const Machine& m, const SpinOutcome& o) { return o.win > 2 * m.stake(); }

bool bookAndRegulate(Machine& m, SpinOutcome& o, RandomSource& rng) {
  if (m.inFreeSpins()) {
    freespinbusiness(o, rng);
    o.win *= o.multiplier;
  }
  const bool booked = m.bookSpin(o.win);
  if (rng.draw(m.machinepay()) == 1 || !mayBeReplayed(m, o)) return true;
  m.takeBackSpin(booked);
  return false;
}

void setOutcome(Machine& m, SpinOutcome& o, const std::int16_t (&stops)[kReels]) {
  clearOutcome(o);
  for (Reel reel : every<Reel>) drawReel(m, o, reel, stops[reel.index()]);
  evaluate(m, o);
}

SpinOutcome setOutcome(Machine& m, const std::int16_t (&stops)[kReels]) {
  SpinOutcome o;
  setOutcome(m, o, stops);
  return o;
}

int playSpin(Machine& m, SpinOutcome& o, RandomSource& rng) {
  for (int replays = 0;; ++replays) {
    clearOutcome(o);
    for (Reel reel : every<Reel>) drawReel(m, o, reel, drawStop(rng));
    evaluate(m, o);
    if (bookAndRegulate(m, o, rng)) return replays;
  }
}

}  // namespace murko
