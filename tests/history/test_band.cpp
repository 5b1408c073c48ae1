// The statistics page's 95% band against sessions of the machine's own games: whole games
// (a paid spin and its series) played through the core, then drawn at random into sessions
// of a given length. Of the sessions long enough for a band, 95 in 100 must end inside it,
// and a session one game shorter than the band needs gets no band at all.
#include <QtTest>

#include <map>
#include <random>

#include "core/random.h"
#include "history/statistics.h"
#include "simulate.h"
#include "machinebuilder.h"

using namespace murko;
using namespace murko::history;

namespace {

// A million games at one setting, as returns on the stake: every row of a setting draws its
// sessions from the same games.
const std::vector<std::int64_t>& gamesAt(int lines, int machinepay) {
  static std::map<std::pair<int, int>, std::vector<std::int64_t>> pools;
  auto& pool = pools[{lines, machinepay}];
  if (pool.empty()) {
    Machine m;
    given(m).lines(static_cast<std::int16_t>(lines));
    given(m).bet(1);
    given(m).machinepay(static_cast<std::int16_t>(machinepay));
    GameRandom rng = GameRandom::withSeed(std::uint64_t(1000 * lines + machinepay));
    pool.resize(1'000'000);
    for (std::int64_t& win : pool) win = par::playGame(m, rng).win;
  }
  return pool;
}

std::vector<GameSummary> sessionOf(int games, int lines, int machinepay) {
  GameSummary g;
  g.linesplayed = static_cast<std::int16_t>(lines);
  g.machinepay = static_cast<std::int16_t>(machinepay);
  g.stake = lines;
  return std::vector<GameSummary>(std::size_t(games), g);
}

}  // namespace

class TestBand : public QObject {
  Q_OBJECT
 private slots:
  void sessionsEndInsideTheBand_data();
  void sessionsEndInsideTheBand();
};

void TestBand::sessionsEndInsideTheBand_data() {
  QTest::addColumn<int>("lines");
  QTest::addColumn<int>("machinepay");
  QTest::addColumn<int>("games");  // 0: the fewest that have a band
  QTest::addColumn<int>("sessions");
  for (auto [lines, machinepay] : {std::pair{25, 5}, {1, 5}, {5, 4}, {25, 3}, {10, 5}})
    QTest::addRow("lines %d, level %d, first band", lines, machinepay) << lines << machinepay << 0 << 4000;
  QTest::newRow("25 lines, level 5, 1000 games") << 25 << 5 << 1000 << 4000;
  QTest::newRow("25 lines, level 5, 10000 games") << 25 << 5 << 10000 << 2000;
  QTest::newRow("1 line, level 5, 10000 games") << 1 << 5 << 10000 << 2000;
  QTest::newRow("5 lines, level 4, 3000 games") << 5 << 4 << 3000 << 3000;
  QTest::newRow("25 lines, level 3, 10000 games") << 25 << 3 << 10000 << 2000;
}

void TestBand::sessionsEndInsideTheBand() {
  QFETCH(int, lines);
  QFETCH(int, machinepay);
  QFETCH(int, games);
  QFETCH(int, sessions);
  const MachineOdds odds = machineOdds();
  if (games == 0) {
    const Figures one = figuresOf(sessionOf(1, lines, machinepay), odds);
    QVERIFY(!one.band && one.gamesForBand);
    games = *one.gamesForBand;
    const Figures shorter = figuresOf(sessionOf(games - 1, lines, machinepay), odds);
    QVERIFY2(!shorter.band && verdictOf(shorter) == Verdict::TooFewGames, "one game short of the band");
  }
  const std::vector<std::int64_t>& pool = gamesAt(lines, machinepay);
  std::mt19937_64 pick(std::uint64_t(games) * 31 + std::uint64_t(lines));
  std::uniform_int_distribution<std::size_t> anyGame(0, pool.size() - 1);
  std::vector<GameSummary> session = sessionOf(games, lines, machinepay);
  int inside = 0;
  for (int s = 0; s < sessions; ++s) {
    for (GameSummary& g : session) g.won = pool[anyGame(pick)];
    const Figures f = figuresOf(session, odds);
    QVERIFY2(f.band, qPrintable(QString("no band for %1 games").arg(games)));
    inside += verdictOf(f) == Verdict::InsideBand;
  }
  const double share = double(inside) / sessions;
  QVERIFY2(share >= 0.935 && share <= 0.965,
           qPrintable(QString("%1 of %2 sessions of %3 games inside the band").arg(inside).arg(sessions).arg(games)));
  qInfo("%d games: %.1f%% of sessions inside the band", games, 100 * share);
}

QTEST_GUILESS_MAIN(TestBand)
#include "test_band.moc"
