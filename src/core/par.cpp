#include "core/par.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "core/spin.h"
#include "core/texts.h"

namespace murko::par {

namespace {

// What one reel at one stop shows: the symbol on each payline, and its scatter or wild.
struct ReelView {
  std::array<Symbol, kLines> onLine{};
  bool scatter = false;  // a Moon or a Devil in view: counts in scattercount
  bool wild = false;
};
using ReelViews = std::array<std::array<ReelView, kStops>, kReels>;

constexpr ReelViews kViews = [] {
  ReelViews views{};
  for (Reel reel : every<Reel>)
    for (Stop stop : every<Stop>) {
      ReelView& view = views[reel.index()][stop.index()];
      for (Line line : every<Line>) view.onLine[line.index()] = windowSymbol(reel, stop, paylineRow(line, reel));
      for (int row = 1; row <= kRows; ++row) {
        const Symbol shown = windowSymbol(reel, stop, row);
        view.scatter = view.scatter || shown == Symbol::Moon || shown == Symbol::Devil;
        view.wild = view.wild || shown == Symbol::Devil;
      }
    }
  return views;
}();

// A run is counted from reel 1, whose symbol is therefore never the wild.
constexpr bool reelOneHasNoWild() {
  for (Symbol s : kStrips[0])
    if (s == Symbol::Devil) return false;
  return true;
}
static_assert(reelOneHasNoWild());

constexpr bool continues(Symbol shown, Symbol run) { return shown == run || shown == Symbol::Devil; }

// The stops of a reel that look alike to everything after the line runs have ended.
struct Group {
  bool scatter = false;
  bool wild = false;
  std::int64_t stops = 0;
};
constexpr std::array<Group, 3> groupsOf(Reel reel) {
  std::array<Group, 3> groups{{{false, false, 0}, {true, false, 0}, {true, true, 0}}};
  for (const ReelView& view : kViews[reel.index()]) ++groups[view.wild ? 2 : view.scatter ? 1 : 0].stops;
  return groups;
}
constexpr std::array<Group, 3> kReel4Groups = groupsOf(4);
constexpr std::array<Group, 3> kReel5Groups = groupsOf(5);

// Lines are paid in bands: band i holds the lines that setting i plays and setting i-1 does not.
constexpr std::array<std::int8_t, kLines> kBandOfLine = [] {
  std::array<std::int8_t, kLines> bands{};
  for (Line line : every<Line>) {
    std::int8_t band = 0;
    while (kLinesPlayed[band] < line) ++band;
    bands[line.index()] = band;
  }
  return bands;
}();
using Bands = std::array<std::int32_t, kSettings>;

struct Run {
  std::int8_t line;  // 0-based
  Symbol symbol;
};
struct Runs {
  std::array<Run, kLines> items{};
  int size = 0;
  void push(Run run) { items[size++] = run; }
  bool empty() const { return size == 0; }
  const Run* begin() const { return items.data(); }
  const Run* end() const { return items.data() + size; }
};

void addBands(Aggregates& out, const Bands& bands, int scattercount, bool wild, std::int64_t weight) {
  if (weight == 0) return;
  std::int32_t lineWin = 0;
  for (int setting = 0; setting < kSettings; ++setting) {
    lineWin += bands[setting];
    const std::int64_t win = lineWin + std::int64_t{kScatterMultiples[scattercount]} * kLinesPlayed[setting];
    out.add(setting, win, scattercount, wild, weight);
  }
}

void enumeratePrefix(Aggregates& out, int prefix) {
  const ReelView& reel1 = kViews[0][prefix / (kStops * kStops)];
  const ReelView& reel2 = kViews[1][prefix / kStops % kStops];
  const ReelView& reel3 = kViews[2][prefix % kStops];
  Bands done{};
  Runs running;
  for (int line = 0; line < kLines; ++line) {
    const Symbol symbol = reel1.onLine[line];
    if (!isLineSymbol(symbol) || !continues(reel2.onLine[line], symbol)) continue;
    if (continues(reel3.onLine[line], symbol))
      running.push({static_cast<std::int8_t>(line), symbol});
    else
      done[kBandOfLine[line]] += linePay(symbol, 2);
  }
  const int scatters3 = reel1.scatter + reel2.scatter + reel3.scatter;
  const bool wild3 = reel2.wild || reel3.wild;

  if (running.empty()) {
    for (const Group& g4 : kReel4Groups)
      for (const Group& g5 : kReel5Groups)
        addBands(out, done, scatters3 + g4.scatter + g5.scatter, wild3 || g4.wild, g4.stops * g5.stops);
    return;
  }
  for (const ReelView& reel4 : kViews[3]) {
    Bands done4 = done;
    Runs longer;
    for (const Run& run : running) {
      if (continues(reel4.onLine[run.line], run.symbol))
        longer.push(run);
      else
        done4[kBandOfLine[run.line]] += linePay(run.symbol, 3);
    }
    const int scatters4 = scatters3 + reel4.scatter;
    const bool wild4 = wild3 || reel4.wild;
    if (longer.empty()) {
      for (const Group& g5 : kReel5Groups) addBands(out, done4, scatters4 + g5.scatter, wild4, g5.stops);
      continue;
    }
    for (const ReelView& reel5 : kViews[4]) {
      Bands done5 = done4;
      for (const Run& run : longer)
        done5[kBandOfLine[run.line]] += linePay(run.symbol, continues(reel5.onLine[run.line], run.symbol) ? 5 : 4);
      addBands(out, done5, scatters4 + reel5.scatter, wild4, 1);
    }
  }
}

// The chance of each of kMultipliers in a free spin with a wild in view, in 25ths.
constexpr std::array<std::int64_t, kMultipliers.size()> kDrawChance = [] {
  std::array<std::int64_t, kMultipliers.size()> chance{};
  int previous = 0;
  for (const MultiplierRow& row : kMultiplierDraw) {
    for (std::size_t i = 0; i < kMultipliers.size(); ++i)
      if (kMultipliers[i] == row.multiplier) chance[i] = row.lastDraw - previous;
    previous = row.lastDraw;
  }
  return chance;
}();
static_assert(kDrawChance[0] == 0 &&
              kDrawChance[1] + kDrawChance[2] + kDrawChance[3] + kDrawChance[4] == kMultiplierDrawRange);

// The weighted sums of a win to the powers 0 to 3.
struct Powers {
  std::array<long double, 4> sum{};
  void add(const Cell& cell, std::int64_t weight, int multiplier) {
    const long double w = static_cast<long double>(weight), m = multiplier;
    sum[0] += cell.count * w;
    sum[1] += cell.wins * w * m;
    sum[2] += cell.squares * w * m * m;
    sum[3] += cell.cubes * w * m * m * m;
  }
};

// The raw moments E[V], E[V^2], E[V^3] of a win.
struct Moments {
  long double m1 = 0, m2 = 0, m3 = 0;
};

// The outcomes of one scattercount: the shares of the win's powers, and how many families
// of free spins they start.
struct Class {
  std::array<long double, 4> share{};
  long double families = 0;
};
using Classes = std::array<Class, kScatterCounts>;

template <typename FamiliesOf>
Classes classesOf(const std::array<Powers, kScatterCounts>& powers, long double total, FamiliesOf familiesOf) {
  Classes classes{};
  for (int k = 0; k < kScatterCounts; ++k) {
    for (int j = 0; j < 4; ++j) classes[k].share[j] = powers[k].sum[j] / total;
    classes[k].families = familiesOf(k);
  }
  return classes;
}

// The moments of V + R_1 + ... + R_c, with V distributed as the classes say, c the families
// of its class, and R_i independent families of the moments given.
Moments compound(const Classes& classes, const Moments& r) {
  Moments out;
  for (const Class& k : classes) {
    const long double c = k.families, c2 = c * (c - 1), c3 = c2 * (c - 2);
    const auto& p = k.share;
    out.m1 += p[1] + c * r.m1 * p[0];
    out.m2 += p[2] + 2 * c * r.m1 * p[1] + (c * r.m2 + c2 * r.m1 * r.m1) * p[0];
    out.m3 += p[3] + 3 * c * r.m1 * p[2] + 3 * (c * r.m2 + c2 * r.m1 * r.m1) * p[1] +
              (c * r.m3 + 3 * c2 * r.m2 * r.m1 + c3 * r.m1 * r.m1 * r.m1) * p[0];
  }
  return out;
}

// The moments of a family R = Y + R_1 + ... + R_A: each moment of R appears on both sides,
// once times E[A] = a, with the lower ones already known; solved one after the other.
Moments familyOf(const Classes& classes) {
  long double a = 0;
  for (const Class& k : classes) a += k.families * k.share[0];
  Moments r;
  r.m1 = compound(classes, r).m1 / (1 - a);
  r.m2 = compound(classes, r).m2 / (1 - a);
  r.m3 = compound(classes, r).m3 / (1 - a);
  return r;
}

}  // namespace

int binOf(std::int64_t win, std::int64_t stake) {
  int bin = 0;
  for (int multiplier : kMultipliers) bin += win * multiplier > 2 * stake;
  return bin;
}

void Aggregates::add(int setting, std::int64_t win, int scattercount, bool wild, std::int64_t weight) {
  Cell& cell = cells[setting][wild][scattercount][binOf(win, kLinesPlayed[setting])];
  cell.count += weight;
  cell.winning += win > 0 ? weight : 0;
  cell.wins += win * weight;
  // A single win is at most a few tens of thousands, so its powers fit; the sums are checked,
  // as a wrapped sum would give a wrong spread without a word.
  const std::int64_t square = win * win;
  if (__builtin_add_overflow(cell.squares, square * weight, &cell.squares) ||
      __builtin_add_overflow(cell.cubes, square * win * weight, &cell.cubes))
    std::abort();
}

std::int64_t Aggregates::combinations(int setting) const {
  std::int64_t total = 0;
  for (const auto& byWild : cells[setting])
    for (const auto& byScatters : byWild)
      for (const Cell& cell : byScatters) total += cell.count;
  return total;
}

Aggregates& Aggregates::operator+=(const Aggregates& other) {
  for (int s = 0; s < kSettings; ++s)
    for (int w = 0; w < 2; ++w)
      for (int c = 0; c < kScatterCounts; ++c)
        for (int b = 0; b < kBins; ++b) {
          Cell& cell = cells[s][w][c][b];
          const Cell& more = other.cells[s][w][c][b];
          cell.count += more.count;
          cell.winning += more.winning;
          cell.wins += more.wins;
          cell.squares += more.squares;
          cell.cubes += more.cubes;
        }
  return *this;
}

Aggregates enumerate(int firstPrefix, int endPrefix) {
  Aggregates out;
  for (int prefix = firstPrefix; prefix < endPrefix; ++prefix) enumeratePrefix(out, prefix);
  return out;
}

Aggregates enumerateAll(int threads) {
  // Prefixes are handed out in slices of one reel-1 stop, so that a thread that drew
  // slices with many long runs does not hold the others up.
  constexpr int kSlice = kStops * kStops;
  std::atomic<int> nextSlice{0};
  std::vector<Aggregates> parts(static_cast<std::size_t>(std::max(threads, 1)));
  auto work = [&](Aggregates& part) {
    for (int slice; (slice = nextSlice.fetch_add(1)) < kStops;) part += enumerate(slice * kSlice, (slice + 1) * kSlice);
  };
  std::vector<std::thread> pool;
  for (std::size_t i = 1; i < parts.size(); ++i) pool.emplace_back(work, std::ref(parts[i]));
  work(parts[0]);
  for (std::thread& t : pool) t.join();
  for (std::size_t i = 1; i < parts.size(); ++i) parts[0] += parts[i];
  return parts[0];
}

Aggregates enumerateWithCore(int firstPrefix, int endPrefix) {
  Aggregates out;
  Machine m;
  m.setBetPerLine(1);
  SpinOutcome o;
  for (int prefix = firstPrefix; prefix < endPrefix; ++prefix)
    for (int s4 = 1; s4 <= kStops; ++s4)
      for (int s5 = 1; s5 <= kStops; ++s5) {
        const std::int16_t stops[kReels] = {static_cast<std::int16_t>(prefix / (kStops * kStops) + 1),
                                            static_cast<std::int16_t>(prefix / kStops % kStops + 1),
                                            static_cast<std::int16_t>(prefix % kStops + 1),
                                            static_cast<std::int16_t>(s4), static_cast<std::int16_t>(s5)};
        setOutcome(m, o, stops);
        for (int setting = 0; setting < kSettings; ++setting) {
          m.setLinesPlayed(kLinesPlayed[setting]);
          evaluate(m, o);
          out.add(setting, o.win, o.scattercount, o.wildInView(), 1);
        }
      }
  return out;
}

std::array<std::int64_t, kScatterCounts> drawnScatterCounts() {
  std::array<std::int64_t, kScatterCounts> counts{1};
  for (int reel = 0; reel < kReels; ++reel) {
    std::int64_t showing = 0;
    for (const ReelView& view : kViews[reel]) showing += view.scatter;
    std::array<std::int64_t, kScatterCounts> next{};
    for (int k = 0; k < kScatterCounts; ++k) {
      next[k] += counts[k] * (kStops - showing);
      if (k + 1 < kScatterCounts) next[k + 1] += counts[k] * showing;
    }
    counts = next;
  }
  return counts;
}

SettingReport reportFor(const Aggregates& aggregates, int setting, int machinepay) {
  // Kept outcomes are weighted by 1/machinepay when regulated and 1 otherwise; scaled by
  // machinepay the weights are whole numbers and every sum below is exact. Free spins weigh
  // in the multiplier draw too, in 25ths.
  const std::int64_t stake = kLinesPlayed[setting];
  std::int64_t baseWeight = 0, baseWins = 0, baseWinning = 0;
  std::array<std::int64_t, kScatterCounts> baseByScatters{};
  std::int64_t freeWeight = 0, freeWins = 0;
  std::array<std::int64_t, kScatterCounts> freeByScatters{};
  // By scattercount, the weighted sums of the win to the powers 0 to 3 (the multiplier applied
  // in free spins): what the spread of a game is worked out from.
  std::array<Powers, kScatterCounts> basePowers{}, freePowers{};
  for (int wild = 0; wild < 2; ++wild)
    for (int scatters = 0; scatters < kScatterCounts; ++scatters)
      for (int bin = 0; bin < kBins; ++bin) {
        const Cell& cell = aggregates.cells[setting][wild][scatters][bin];
        // The b largest multipliers of kMultipliers are the ones that make this win regulated.
        auto weightWith = [&](std::size_t multiplierIndex) -> std::int64_t {
          return static_cast<int>(multiplierIndex) >= kBins - 1 - bin ? 1 : machinepay;
        };
        const std::int64_t base = weightWith(0);
        baseWeight += cell.count * base;
        baseWins += cell.wins * base;
        baseWinning += cell.winning * base;
        baseByScatters[scatters] += cell.count * base;
        basePowers[scatters].add(cell, base, 1);

        for (std::size_t i = 0; i < kMultipliers.size(); ++i) {
          // Without a wild in view the multiplier is 1, whatever was drawn.
          const std::int64_t chance = wild ? kDrawChance[i] : i == 0 ? kMultiplierDrawRange : 0;
          const std::int64_t weight = chance * weightWith(i);
          freeWeight += cell.count * weight;
          freeWins += cell.wins * weight * kMultipliers[i];
          freeByScatters[scatters] += cell.count * weight;
          freePowers[scatters].add(cell, weight, kMultipliers[i]);
        }
      }

  SettingReport r;
  r.lines = static_cast<int>(stake);
  r.machinepay = machinepay;
  const auto base = static_cast<long double>(baseWeight);
  r.baseReturn = static_cast<double>(baseWins / base / stake);
  r.hitFrequency = static_cast<double>(baseWinning / base);
  std::int64_t triggering = 0, awarded = 0;
  for (int k = 0; k < kScatterCounts; ++k) {
    r.scatterProbability[k] = static_cast<double>(baseByScatters[k] / base);
    if (freeSpinsAwarded(k) > 0) {
      triggering += baseByScatters[k];
      awarded += baseByScatters[k] * freeSpinsAwarded(k);
    }
  }
  r.triggerFrequency = static_cast<double>(triggering / base);
  const long double initialAward = triggering > 0 ? static_cast<long double>(awarded) / triggering : 0;
  r.meanInitialAward = static_cast<double>(initialAward);

  const auto free = static_cast<long double>(freeWeight);
  const long double freeSpinWin = freeWins / free / stake;
  long double retrigger = 0;
  for (int k = 0; k < kScatterCounts; ++k)
    if (freeSpinsAwarded(k) > 0) retrigger += freeByScatters[k] / free * (freeSpinsAwarded(k) + 1);
  r.freeSpinWin = static_cast<double>(freeSpinWin);
  r.retriggerAward = static_cast<double>(retrigger);
  if (retrigger < 1) {
    // Each free spin changes the count still owed by a - 1 on average; by Wald's identity a
    // series that starts owing N0 lasts N0 / (1 - a) spins, each winning freeSpinWin on average.
    const long double perAward = initialAward / (1 - retrigger);
    const long double freeReturn = triggering / base * perAward * freeSpinWin;
    r.freespinsPerAward = static_cast<double>(perAward);
    r.freespinReturn = static_cast<double>(freeReturn);
    r.totalReturn = static_cast<double>(baseWins / base / stake + freeReturn);

    // The spread: a free spin and every spin it awards, in turn, form a family whose win R
    // satisfies R = Y + R_1 + ... + R_A (Y the spin's win, A = N + 1 when it awards N, the
    // R_i alike and independent of it), which fixes E[R], E[R^2], E[R^3] one after the other.
    // A game is then its paid spin's win X and N0 such families.
    const Moments family = familyOf(classesOf(freePowers, free, [](int k) {
      return freeSpinsAwarded(k) > 0 ? freeSpinsAwarded(k) + 1 : 0;
    }));
    const Moments game = compound(classesOf(basePowers, base, freeSpinsAwarded), family);
    const long double mean = game.m1, variance = game.m2 - mean * mean;
    const long double third = game.m3 - 3 * mean * game.m2 + 2 * mean * mean * mean;
    if (variance > 0) {
      r.gameDeviation = static_cast<double>(std::sqrt(variance) / stake);
      r.gameSkewness = static_cast<double>(third / (variance * std::sqrt(variance)));
    }
  }
  return r;
}

std::optional<double> SettingReport::volatilityIndex() const {
  if (!gameDeviation) return std::nullopt;
  return kNormal95 * *gameDeviation;
}

const char* levelName(int machinepay) {
  switch (machinepay) {
    case 5:
      return MURKO_TEXT("murko::Payout", "Realistic");
    case 4:
      return MURKO_TEXT("murko::Payout", "Loose");
    case 3:
      return MURKO_TEXT("murko::Payout", "Dream Machine !!");
    default:
      return nullptr;
  }
}

}  // namespace murko::par
