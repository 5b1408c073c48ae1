// The random source: uniform over 1..n, reels independent within a spin.
// Thresholds are chi-square quantiles at p = 1e-6, so a sound generator fails
// about once in a million runs.
#include <QtTest>

#include <vector>

#include "core/random.h"

using namespace murko;

namespace {
double chiSquare(const std::vector<long>& counts, double expected) {
  double sum = 0;
  for (long c : counts) sum += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
  return sum;
}
constexpr int kSpins = 440000;
}  // namespace

class TestRandom : public QObject {
  Q_OBJECT
 private slots:
  void rangeIsExact_data();
  void rangeIsExact();
  void stopsOfEachReelAreUniform();
  void pairsOfReelsAreIndependent();
  void seededIsReproducible();
};

void TestRandom::rangeIsExact_data() {
  QTest::addColumn<int>("n");
  for (int n : {1, 2, 3, 5, 22, 25}) QTest::addRow("%d", n) << n;
}

void TestRandom::rangeIsExact() {
  QFETCH(int, n);
  GameRandom rng;
  std::vector<bool> seen(n + 1, false);
  for (int i = 0; i < 2000 * n; ++i) {
    const int v = rng.draw(n);
    QVERIFY(v >= 1 && v <= n);
    seen[v] = true;
  }
  for (int v = 1; v <= n; ++v) QVERIFY(seen[v]);
  QCOMPARE(rng.draw(0), 1);
}

void TestRandom::stopsOfEachReelAreUniform() {
  GameRandom rng;  // the game's own: clock mixed in before every draw
  std::vector<std::vector<long>> counts(5, std::vector<long>(22, 0));
  for (int spin = 0; spin < kSpins; ++spin)
    for (int reel = 0; reel < 5; ++reel) ++counts[reel][rng.draw(22) - 1];
  for (int reel = 0; reel < 5; ++reel) {
    const double chi = chiSquare(counts[reel], kSpins / 22.0);
    QVERIFY2(chi < 67.9, qPrintable(QString("reel %1: chi-square %2 with 21 degrees").arg(reel + 1).arg(chi)));
  }
}

void TestRandom::pairsOfReelsAreIndependent() {
  GameRandom rng;
  std::vector<std::vector<long>> counts(10, std::vector<long>(22 * 22, 0));
  for (int spin = 0; spin < kSpins; ++spin) {
    int stops[5];
    for (int& stop : stops) stop = rng.draw(22) - 1;
    int pair = 0;
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b) ++counts[pair++][stops[a] * 22 + stops[b]];
  }
  for (int pair = 0; pair < 10; ++pair) {
    const double chi = chiSquare(counts[pair], kSpins / 484.0);
    QVERIFY2(chi < 645.5, qPrintable(QString("pair %1: chi-square %2 with 483 degrees").arg(pair).arg(chi)));
  }
}

void TestRandom::seededIsReproducible() {
  GameRandom a = GameRandom::withSeed(42), b = GameRandom::withSeed(42), c = GameRandom::withSeed(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.draw(22);
    QCOMPARE(x, b.draw(22));
    differs |= x != c.draw(22);
  }
  QVERIFY(differs);
}

QTEST_GUILESS_MAIN(TestRandom)
#include "test_random.moc"
