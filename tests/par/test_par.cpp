// The exact mathematics: the fast enumeration against the machine's own evaluation,
// figures that can be checked by hand, the formulas of the regulation and the free-spin
// series, and Monte Carlo play through the machine against the exact figures.
#include <QtTest>

#include <future>

#include "core/par.h"
#include "core/spin.h"
#include "simulate.h"

using namespace murko;
using namespace murko::par;

namespace {
int prefixOf(int s1, int s2, int s3) { return ((s1 - 1) * kStops + s2 - 1) * kStops + s3 - 1; }

QString firstDifference(const Aggregates& a, const Aggregates& b) {
  for (int s = 0; s < kSettings; ++s)
    for (int w = 0; w < 2; ++w)
      for (int c = 0; c < kScatterCounts; ++c)
        for (int bin = 0; bin < kBins; ++bin) {
          const par::Cell& x = a.cells[s][w][c][bin];
          const par::Cell& y = b.cells[s][w][c][bin];
          if (!(x == y))
            return QString("lines %1, wild %2, scattercount %3, bin %4: count %5 / %6, winning %7 / %8, wins %9 / %10")
                .arg(kLinesPlayed[s])
                .arg(w)
                .arg(c)
                .arg(bin)
                .arg(x.count)
                .arg(y.count)
                .arg(x.winning)
                .arg(y.winning)
                .arg(x.wins)
                .arg(y.wins);
        }
  return {};
}

// The aggregates of all combinations from the machine's own evaluation, on two threads.
const Aggregates& coreAggregates() {
  static const Aggregates all = [] {
    auto half = std::async(std::launch::async, [] { return enumerateWithCore(0, kPrefixes / 2); });
    Aggregates a = enumerateWithCore(kPrefixes / 2, kPrefixes);
    a += half.get();
    return a;
  }();
  return all;
}
}  // namespace

class TestPar : public QObject {
  Q_OBJECT
 private slots:
  void enumerationMatchesCoreOnSlices_data();
  void enumerationMatchesCoreOnSlices();
  void enumerationMatchesCoreEverywhere();
  void threadsShareTheWork();
  void pinnedTotals_data();
  void pinnedTotals();
  void drawnScatterCounts();
  void plainAverageAtMachinepayOne();
  void higherMachinepayReturnsLess();
  void formulas_data();
  void formulas();
  void gameSpread_data();
  void gameSpread();
  void seriesCounting();
  void simulationAgreesWithExact();
  void endlessSeriesAreCut();
};

void TestPar::enumerationMatchesCoreOnSlices_data() {
  QTest::addColumn<int>("first");
  QTest::addColumn<int>("end");
  auto slice = [](const char* name, int s1, int s2, int s3, int count) {
    QTest::newRow(name) << prefixOf(s1, s2, s3) << prefixOf(s1, s2, s3) + count;
  };
  slice("reel 1 Moon on top, every reel 2 and 3", 1, 1, 1, kStops * kStops);
  slice("reel 1 Moon in the middle", 11, 1, 1, kStops);
  slice("reel 2 Devil on top, reel 3 Devil", 4, 2, 9, 3);
  slice("reel 1 Castle row, reel 3 Castle", 20, 19, 15, kStops);
  slice("last prefixes", 22, 22, 1, kStops);
}

void TestPar::enumerationMatchesCoreOnSlices() {
  QFETCH(int, first);
  QFETCH(int, end);
  const Aggregates fast = enumerate(first, end);
  const Aggregates core = enumerateWithCore(first, end);
  QVERIFY2(fast == core, qPrintable(firstDifference(fast, core)));
  QCOMPARE(fast.combinations(0), std::int64_t{end - first} * kStops * kStops);
}

// The fast count, and the counts built into the game (made when it was built), against the
// machine's own draw and evaluation.
void TestPar::enumerationMatchesCoreEverywhere() {
  const Aggregates fast = enumerateAll();
  QVERIFY2(fast == coreAggregates(), qPrintable(firstDifference(fast, coreAggregates())));
  for (int s = 0; s < kSettings; ++s) QCOMPARE(fast.combinations(s), kCombinations);
  QVERIFY2(exactAggregates() == coreAggregates(), qPrintable(firstDifference(exactAggregates(), coreAggregates())));
}

void TestPar::threadsShareTheWork() {
  const Aggregates one = enumerateAll(1);
  QVERIFY(enumerateAll(2) == one);
  QVERIFY(enumerateAll(5) == one);
}

// The signature of the math: the line wins and the scatter wins summed over all 22^5 stop
// combinations at 1 credit per line. Any change to a pay, a reel strip or a payline moves them.
void TestPar::pinnedTotals_data() {
  QTest::addColumn<int>("setting");
  QTest::addColumn<qint64>("lineWins");
  QTest::addColumn<qint64>("scatterWins");
  QTest::newRow("1 line") << 0 << qint64{3235448} << qint64{3887592};
  QTest::newRow("5 lines") << 1 << qint64{15112366} << qint64{19437960};
  QTest::newRow("10 lines") << 2 << qint64{28868564} << qint64{38875920};
  QTest::newRow("15 lines") << 3 << qint64{45137820} << qint64{58313880};
  QTest::newRow("25 lines") << 4 << qint64{71690474} << qint64{97189800};
}

void TestPar::pinnedTotals() {
  QFETCH(int, setting);
  QFETCH(qint64, lineWins);
  QFETCH(qint64, scatterWins);
  // The machine's own evaluation and the fast enumeration, each split by scattercount.
  for (const Aggregates* all : {&coreAggregates(), &exactAggregates()}) {
    std::int64_t wins = 0, scatters = 0;
    for (int w = 0; w < 2; ++w)
      for (int k = 0; k < kScatterCounts; ++k)
        for (const par::Cell& cell : all->cells[setting][w][k]) {
          wins += cell.wins;
          scatters += cell.count * kScatterMultiples[k] * kLinesPlayed[setting];
        }
    QCOMPARE(scatters, scatterWins);
    QCOMPARE(wins - scatters, lineWins);
  }
}

void TestPar::drawnScatterCounts() {
  // Stops that show a Moon or a Devil, read off the strips: reel 1 Moons at positions 1, 12
  // and 23 (stops 1; 10-12; 21-22), reel 2 Devil 2 and Moon 9 (1-2; 7-9), reel 3 Devil 11 and
  // Moon 14 (9-14), reel 4 Moon 7 and Devil 11 (5-7; 9-11), reel 5 Moon 9 (7-9).
  const auto counts = par::drawnScatterCounts();
  QCOMPARE(counts[5], std::int64_t{6 * 5 * 6 * 6 * 3});
  QCOMPARE(counts[0], std::int64_t{16 * 17 * 16 * 16 * 19});
  std::int64_t sum = 0;
  for (std::int64_t c : counts) sum += c;
  QCOMPARE(sum, kCombinations);
  // Against the count of every combination (the lines setting does not matter).
  const Aggregates& all = coreAggregates();
  for (int k = 0; k < kScatterCounts; ++k) {
    std::int64_t direct = 0;
    for (int w = 0; w < 2; ++w)
      for (const par::Cell& cell : all.cells[2][w][k]) direct += cell.count;
    QCOMPARE(direct, counts[k]);
  }
}

void TestPar::plainAverageAtMachinepayOne() {
  // With machinepay 1 nothing is ever replayed: the figures are plain averages over all
  // combinations, here summed from the machine's own evaluation of each one.
  const Aggregates fast = enumerateAll();
  const auto drawn = par::drawnScatterCounts();
  for (int s = 0; s < kSettings; ++s) {
    std::int64_t wins = 0, winning = 0;
    for (int w = 0; w < 2; ++w)
      for (int k = 0; k < kScatterCounts; ++k)
        for (const par::Cell& cell : coreAggregates().cells[s][w][k]) {
          wins += cell.wins;
          winning += cell.winning;
        }
    const SettingReport r = reportFor(fast, s, 1);
    QCOMPARE(r.baseReturn, double(wins) / double(kCombinations) / kLinesPlayed[s]);
    QCOMPARE(r.hitFrequency, double(winning) / double(kCombinations));
    QCOMPARE(r.triggerFrequency, double(drawn[3] + drawn[4] + drawn[5]) / double(kCombinations));
    for (int k = 0; k < kScatterCounts; ++k)
      QCOMPARE(r.scatterProbability[k], double(drawn[k]) / double(kCombinations));
    // Free spins are not regulated either: each awards 10, 20, 30 with the drawn chances, and
    // on average more than a spin's worth, so a series has no finite expectation.
    QCOMPARE(r.retriggerAward, double(drawn[3] * 11 + drawn[4] * 21 + drawn[5] * 31) / double(kCombinations));
    QVERIFY(r.retriggerAward > 1);
    QVERIFY(r.unbounded());
    QVERIFY(!r.totalReturn);
  }
}

void TestPar::higherMachinepayReturnsLess() {
  const Aggregates all = enumerateAll();
  for (int s = 0; s < kSettings; ++s) {
    SettingReport previous = reportFor(all, s, 1);
    for (int level = 2; level <= 8; ++level) {
      const SettingReport r = reportFor(all, s, level);
      QVERIFY(r.baseReturn < previous.baseReturn);
      QVERIFY(r.triggerFrequency < previous.triggerFrequency);
      QVERIFY(r.retriggerAward < previous.retriggerAward);
      QVERIFY(!r.unbounded());
      if (!previous.unbounded()) QVERIFY(*r.totalReturn < *previous.totalReturn);
      previous = r;
    }
  }
}

void TestPar::formulas_data() {
  // Hand-made counts at 1 line, 1 credit (stake 1, so a win above 2 is regulated).
  // Each case: cells as (win, scattercount, wild, count), the level, and the figures by hand.
  QTest::addColumn<QList<QList<int>>>("cells");
  QTest::addColumn<int>("machinepay");
  QTest::addColumn<double>("base");
  QTest::addColumn<double>("trigger");
  QTest::addColumn<double>("freeSpinWin");
  QTest::addColumn<double>("retrigger");
  QTest::addColumn<double>("perAward");  // 0: unbounded
  QTest::addColumn<double>("freeReturn");

  const QList<QList<int>> twoIn100 = {{0, 0, 0, 98}, {5, 3, 0, 2}};
  // a = 0.02 * 11; spins per award 10 / (1 - a); free return 0.02 * 12.8205 * 0.1.
  QTest::newRow("plain") << twoIn100 << 1 << 0.1 << 0.02 << 0.1 << 0.22 << 10 / 0.78 << 0.02 * (10 / 0.78) * 0.1;
  // Regulated triggers weigh 1, the rest 2: 198 in all.
  QTest::newRow("machinepay 2") << twoIn100 << 2 << 10 / 198.0 << 2 / 198.0 << 10 / 198.0 << 22 / 198.0
                                << 10 / (1 - 22 / 198.0) << (2 / 198.0) * (10 / (1 - 22 / 198.0)) * (10 / 198.0);
  QTest::newRow("unbounded") << QList<QList<int>>{{0, 0, 0, 8}, {5, 3, 0, 2}} << 1 << 1.0 << 0.2 << 1.0 << 2.2 << 0.0
                             << 0.0;
  // A win of 1 with a wild: multipliers 2, 3, 5, 10 with chances 11, 9, 4, 1 in 25.
  QTest::newRow("multiplier") << QList<QList<int>>{{1, 0, 1, 1}} << 1 << 1.0 << 0.0 << 79 / 25.0 << 0.0 << 0.0 << 0.0;
  // At machinepay 2 the products 3, 5 and 10 are above 2 and weigh half: (22*2 + 9*3 + 4*5 + 10) / 36.
  QTest::newRow("multiplier, machinepay 2")
      << QList<QList<int>>{{1, 0, 1, 1}} << 2 << 1.0 << 0.0 << 101 / 36.0 << 0.0 << 0.0 << 0.0;
}

void TestPar::formulas() {
  QFETCH(QList<QList<int>>, cells);
  QFETCH(int, machinepay);
  QFETCH(double, base);
  QFETCH(double, trigger);
  QFETCH(double, freeSpinWin);
  QFETCH(double, retrigger);
  QFETCH(double, perAward);
  QFETCH(double, freeReturn);
  Aggregates a;
  for (const QList<int>& c : cells) a.add(0, c[0], c[1], c[2] != 0, c[3]);
  const SettingReport r = reportFor(a, 0, machinepay);
  QCOMPARE(r.baseReturn, base);
  QCOMPARE(r.triggerFrequency, trigger);
  QCOMPARE(r.freeSpinWin, freeSpinWin);
  QCOMPARE(r.retriggerAward, retrigger);
  if (trigger == 0) return;
  if (perAward == 0) {
    QVERIFY(r.unbounded());
    QVERIFY(!r.freespinReturn && !r.totalReturn);
    return;
  }
  QCOMPARE(*r.freespinsPerAward, perAward);
  QCOMPARE(*r.freespinReturn, freeReturn);
  QCOMPARE(*r.totalReturn, base + freeReturn);
}

namespace {
// The win of a whole game played out as the machine's counters run: every state (free spins
// still owed, won so far) with its chance, one spin at a time, until the chance left in play
// is nothing. Independent of the moments' recursion; only for hand-made counts at 1 line,
// machinepay 1, no wild.
std::vector<double> playedOut(const QList<QList<int>>& cells) {
  long double all = 0;
  for (const QList<int>& c : cells) all += c[3];
  constexpr int kOwed = 1000, kWon = 1000;
  std::vector<long double> done(kWon, 0), state(std::size_t(kOwed) * kWon, 0), next(state.size());
  auto at = [](std::vector<long double>& v, int owed, int won) -> long double& { return v[std::size_t(owed) * kWon + won]; };
  int mostOwed = 0, mostWon = 0;
  for (const QList<int>& c : cells) {
    const int awarded = freeSpinsAwarded(c[1]);
    (awarded ? at(state, awarded, c[0]) : done[c[0]]) += c[3] / all;
    mostOwed = std::max(mostOwed, awarded);
    mostWon = std::max(mostWon, c[0]);
  }
  long double lost = 0;
  for (long double inPlay = 1; inPlay > 1e-20L;) {
    inPlay = 0;
    int owedNext = 0, wonNext = 0;
    for (int owed = 1; owed <= mostOwed; ++owed)
      for (int won = 0; won <= mostWon; ++won) {
        const long double chance = at(state, owed, won);
        if (chance == 0) continue;
        for (const QList<int>& c : cells) {
          const int awarded = freeSpinsAwarded(c[1]);
          const int left = owed - 1 + (awarded ? awarded + 1 : 0), total = won + c[0];
          const long double p = chance * c[3] / all;
          if (left >= kOwed || total >= kWon) {
            lost += p;
          } else if (left == 0) {
            done[total] += p;
          } else {
            at(next, left, total) += p;
            inPlay += p;
            owedNext = std::max(owedNext, left);
            wonNext = std::max(wonNext, total);
          }
        }
      }
    // What was read becomes the next table: only the part in use needs clearing.
    for (int owed = 1; owed <= mostOwed; ++owed) std::fill_n(&at(state, owed, 0), mostWon + 1, 0);
    std::swap(state, next);
    mostOwed = owedNext;
    mostWon = wonNext;
  }
  if (lost > 1e-24L) qFatal("the played-out game outgrew its table: %g", double(lost));
  return {done.begin(), done.end()};
}
}  // namespace

void TestPar::gameSpread_data() {
  // Cells as (win, scattercount, wild, count) at 1 line, machinepay 1.
  QTest::addColumn<QList<QList<int>>>("cells");
  // Win 0 three times in four, 4 once: mean 1, variance 3, third central moment 6.
  QTest::newRow("no series") << QList<QList<int>>{{0, 0, 0, 3}, {4, 0, 0, 1}};
  // 10 free spins 2 times in 100, each free spin retriggering as often (11 more spins).
  QTest::newRow("series with retriggers") << QList<QList<int>>{{0, 0, 0, 97}, {2, 0, 0, 1}, {5, 3, 0, 2}};
  QTest::newRow("awards of 10, 20 and 30")
      << QList<QList<int>>{{0, 0, 0, 2000}, {1, 1, 0, 100}, {3, 3, 0, 5}, {4, 4, 0, 1}, {9, 5, 0, 1}};
}

void TestPar::gameSpread() {
  QFETCH(QList<QList<int>>, cells);
  Aggregates a;
  for (const QList<int>& c : cells) a.add(0, c[0], c[1], c[2] != 0, c[3]);
  const SettingReport r = reportFor(a, 0, 1);
  const std::vector<double> win = playedOut(cells);
  double mean = 0, m2 = 0, m3 = 0;
  for (std::size_t w = 0; w < win.size(); ++w) mean += double(w) * win[w];
  for (std::size_t w = 0; w < win.size(); ++w) {
    const double d = double(w) - mean;
    m2 += d * d * win[w];
    m3 += d * d * d * win[w];
  }
  QVERIFY(r.totalReturn && r.gameDeviation && r.gameSkewness);
  QVERIFY(qAbs(*r.totalReturn - mean) < 1e-9);
  QVERIFY2(qAbs(*r.gameDeviation - std::sqrt(m2)) < 1e-9 * std::sqrt(m2),
           qPrintable(QString("deviation %1, played out %2").arg(*r.gameDeviation).arg(std::sqrt(m2))));
  const double skew = m3 / (m2 * std::sqrt(m2));
  QVERIFY2(qAbs(*r.gameSkewness - skew) < 1e-8 * qAbs(skew),
           qPrintable(QString("skewness %1, played out %2").arg(*r.gameSkewness).arg(skew)));
  QCOMPARE(*r.volatilityIndex(), kNormal95 * *r.gameDeviation);
  if (QTest::currentDataTag() == QLatin1String("no series")) {
    QCOMPARE(*r.gameDeviation, std::sqrt(3.0));
    QCOMPARE(*r.gameSkewness, 6 / (3 * std::sqrt(3.0)));
  }
}

void TestPar::seriesCounting() {
  Machine m;
  SpinOutcome o;
  o.scattercount = 3;  // an award of 10 outside a series
  QCOMPARE(endOfSpin(m, o), 10);
  QCOMPARE(int(m.freespinstotal()), 11);
  QCOMPARE(int(m.freespinsplayed()), 1);
  QVERIFY(m.inFreeSpins());
  o.scattercount = 0;
  for (int spin = 1; spin <= 9; ++spin) QCOMPARE(endOfSpin(m, o), 0);
  QVERIFY(m.inFreeSpins());
  o.scattercount = 4;  // the last free spin awards 20 more
  QCOMPARE(endOfSpin(m, o), 20);
  QCOMPARE(int(m.freespinstotal()), 32);
  QCOMPARE(int(m.freespinsplayed()), 11);
  QVERIFY(m.inFreeSpins());
  // The awarding spin used up no count: 1 + 20 spins remain.
  o.scattercount = 2;
  for (int spin = 1; spin <= 21; ++spin) {
    QVERIFY(m.inFreeSpins());
    endOfSpin(m, o);
  }
  QVERIFY(!m.inFreeSpins());
  QCOMPARE(int(m.freespinsplayed()), 32);
}

void TestPar::simulationAgreesWithExact() {
  // Play through the machine's own spin, booking and free-spin multiplier; a fixed seed keeps
  // the run the same every time.
  const int setting = 4;  // 25 lines
  const SettingReport exact = reportFor(enumerateAll(), setting, 5);
  GameRandom rng = GameRandom::withSeed(20240611);
  const Simulation sim = simulate(3'000'000, kLinesPlayed[setting], 5, rng);
  auto check = [](const char* what, const Estimate& e, double value) {
    QVERIFY2(e.low() <= value && value <= e.high(),
             qPrintable(QString("%1: exact %2 outside %3 .. %4").arg(what).arg(value).arg(e.low()).arg(e.high())));
  };
  check("base return", sim.baseReturn, exact.baseReturn);
  check("total return", sim.totalReturn, *exact.totalReturn);
  check("free-spin win", sim.freeSpinWin, exact.freeSpinWin);
  check("a game's standard deviation", sim.gameDeviation, *exact.gameDeviation);
  QVERIFY(sim.baseReturn.halfWidth < 0.01);
  QVERIFY(sim.series > 1000);
}

void TestPar::endlessSeriesAreCut() {
  // At machinepay 1 a free spin awards more than a spin on average: some series never end.
  GameRandom rng = GameRandom::withSeed(3);
  const Simulation sim = simulate(2000, 25, 1, rng);
  QVERIFY(sim.cutSeries > 0);
  QVERIFY(sim.cutSeries <= sim.series);
  QVERIFY(sim.freeSpins > sim.cutSeries * 30000);
}

QTEST_GUILESS_MAIN(TestPar)
#include "test_par.moc"
