// The machine's books behind its acts, and a spin's outcome as a value.
#include <QtTest>

#include <functional>
#include <limits>

#include "core/gamble.h"
#include "core/random.h"
#include "core/series.h"
#include "core/spin.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// What the player has, what the machine owes counted, against what the books say they should
// have. `owed` is a spin's win booked but not yet credited.
std::int64_t held(const Machine& m, std::int64_t owed = 0) {
  return std::int64_t{m.bank()} + (m.gambleopen() ? m.atrisk() : 0) + m.freespinwin() + owed;
}
std::int64_t booked(const Machine& m) { return std::int64_t{m.amountinvested()} + m.total() - m.wager(); }

// A player who put in 1000 and has played 400 of it back and forth.
Machine player() {
  Machine m;
  given(m).credit(1000).played(400, 16).bet(1).lines(25).machinepay(5);
  return m;
}

// The player just after a spin that won 40, credited.
Machine wonForty() {
  Machine m = player();
  given(m).won(40).spinwin(40);
  return m;
}

struct Act {
  const char* name;
  std::function<Machine()> situation;
  // Does the act; returns what it leaves owed outside the machine.
  std::function<std::int64_t(Machine&)> act;
  bool changesBooks;  // false: a sum past the largest Long is skipped and nothing moves
};

const std::vector<Act>& acts() {
  static const std::vector<Act> table = {
      {"credit bought", player, [](Machine& m) { return m.buyCredit(5000) ? 0 : -1; }, true},
      {"credit past the largest Long",
       [] {
         Machine m;
         given(m).credit(kMax - 10);
         return m;
       },
       [](Machine& m) { return m.buyCredit(20) ? -1 : 0; }, false},
      {"spin booked, win owed", player, [](Machine& m) { return m.bookSpin(80) ? std::int64_t{80} : -1; }, true},
      {"spin booked and credited", player,
       [](Machine& m) {
         m.bookSpin(80);
         return m.creditWin(80) ? 0 : -1;
       },
       true},
      {"losing spin", player, [](Machine& m) { return m.bookSpin(0) ? 0 : -1; }, true},
      {"spin taken back by the regulation", player,
       [](Machine& m) {
         m.takeBackSpin(m.bookSpin(900));
         return 0;
       },
       false},
      {"spin whose win would pass the largest total",
       [] {
         Machine m = player();
         given(m).won(kMax - 1400);
         return m;
       },
       [](Machine& m) {
         // The win is not booked; neither may it be credited.
         return m.bookSpin(5000) ? -1 : 0;
       },
       true},
      {"award joins its win to the series", player,
       [](Machine& m) {
         m.bookSpin(125);
         return m.bookSeriesSpin(3) == 10 ? 0 : -1;
       },
       true},
      {"free spin joins the series",
       [] {
         Machine m = player();
         given(m).series(11, 3).seriesWin(300).freespinmode(true);
         return m;
       },
       [](Machine& m) {
         m.bookSpin(60);
         m.bookSeriesSpin(1);
         return 0;
       },
       true},
      {"series taken",
       [] {
         Machine m = player();
         given(m).series(11, 11).seriesWin(777);
         return m;
       },
       [](Machine& m) { return m.takeSeries() ? 0 : -1; }, true},
      {"series past the largest Long waits",
       [] {
         Machine m;
         given(m).credit(kMax - 100).series(11, 11).seriesWin(500);
         return m;
       },
       [](Machine& m) { return m.takeSeries() ? -1 : 0; }, false},
      {"series ended for a full credit",
       [] {
         Machine m = player();
         given(m).series(11, 4).seriesWin(90).freespinmode(true);
         return m;
       },
       [](Machine& m) {
         m.endSeriesNow();
         return 0;
       },
       false},
      {"gamble entered, won twice, left", wonForty,
       [](Machine& m) {
         m.enterGamble();
         m.winGambleBet(2);
         m.winGambleBet(4);
         m.leaveGamble();
         return m.bank() == 1000 + 40 + 280 ? 0 : -1;
       },
       true},
      {"gamble lost", wonForty,
       [](Machine& m) {
         m.enterGamble();
         m.loseGambleBet();
         return m.bank() == 1000 ? 0 : -1;
       },
       true},
      {"gamble won at the top of the credit",
       [] {
         Machine m;
         given(m).credit(kMax - 1000).won(600).spinwin(600);
         return m;
       },
       [](Machine& m) {
         m.enterGamble();
         m.winGambleBet(2);  // 1200 back would not fit: the stake stays
         return m.atrisk() == 600 ? 0 : -1;
       },
       true},
      {"money and statistics cleared", player,
       [](Machine& m) {
         m.clearMoneyAndStatistics();
         return 0;
       },
       true},
  };
  return table;
}
}  // namespace

class TestBooks : public QObject {
  Q_OBJECT
 private slots:
  void everyActKeepsTheBooks_data();
  void everyActKeepsTheBooks();
  void builderRefusesNothingThatAddsUp();
  void outcomeOfKnownStops_data();
  void outcomeOfKnownStops();
  void regulationReplaysUntilAnOutcomeStands();
};

void TestBooks::everyActKeepsTheBooks_data() {
  QTest::addColumn<int>("act");
  for (std::size_t i = 0; i < acts().size(); ++i) QTest::newRow(acts()[i].name) << int(i);
}

void TestBooks::everyActKeepsTheBooks() {
  QFETCH(int, act);
  const Act& a = acts()[static_cast<std::size_t>(act)];
  Machine m = a.situation();
  QCOMPARE(held(m), booked(m));
  const PlayerRecord before = m.record();
  const std::int64_t owed = a.act(m);
  QVERIFY2(owed >= 0, "the act did not go as the game's own would");
  QCOMPARE(held(m, owed), booked(m));
  if (!a.changesBooks) {
    QCOMPARE(m.bank(), before.bank);
    QCOMPARE(m.amountinvested(), before.amountinvested);
    QCOMPARE(m.total(), before.total);
    QCOMPARE(m.wager(), before.wager);
  }
}

// The builder's own acts keep the books too: a situation made of them adds up.
void TestBooks::builderRefusesNothingThatAddsUp() {
  Machine m;
  given(m).credit(500).played(300, 12).won(75).series(11, 5).seriesWin(120).atrisk(0, false).spinwin(75);
  QCOMPARE(held(m), booked(m));
  given(m).books(900, 800, 740, 520);  // the series' 120 owed beside the bank
  QCOMPARE(held(m), booked(m));
  QCOMPARE(m.bank(), 900);
  given(m).credit(100);
  QCOMPARE(m.amountinvested(), 0);
  QCOMPARE(held(m), booked(m));
}

// Stops whose outcome the machine gave before its outcome became a value of its own, at 25
// lines and 2 credits a line: the paying lines with their runs, the scatters and wilds.
void TestBooks::outcomeOfKnownStops_data() {
  QTest::addColumn<QList<int>>("stops");
  QTest::addColumn<QList<int>>("lines");  // line, run, line, run, ...
  QTest::addColumn<int>("scattercount");
  QTest::addColumn<QList<int>>("scattercell");
  QTest::addColumn<QList<int>>("wildcell");
  QTest::addColumn<int>("win");
  QTest::newRow("worked example") << QList<int>{1, 1, 1, 1, 1} << QList<int>{5, 3} << 2 << QList<int>{1, 0, 0, 0, 0}
                                  << QList<int>{0, 5, 0, 0, 0} << 80;
  QTest::newRow("five scatters") << QList<int>{1, 2, 14, 7, 9} << QList<int>{} << 5 << QList<int>{1, 0, 7, 12, 13}
                                 << QList<int>{0, 6, 0, 0, 0} << 1000;
  QTest::newRow("award of ten") << QList<int>{1, 1, 12, 1, 1} << QList<int>{} << 3 << QList<int>{1, 0, 9, 0, 0}
                                << QList<int>{0, 5, 0, 0, 0} << 250;
  QTest::newRow("nothing") << QList<int>{2, 10, 1, 1, 1} << QList<int>{} << 0 << QList<int>{0, 0, 0, 0, 0}
                           << QList<int>{0, 0, 0, 0, 0} << 0;
  QTest::newRow("two wilds") << QList<int>{5, 10, 10, 11, 3} << QList<int>{} << 2 << QList<int>{0, 0, 0, 0, 0}
                             << QList<int>{0, 0, 8, 12, 0} << 50;
  QTest::newRow("three wilds, seven lines")
      << QList<int>{7, 2, 9, 11, 1} << QList<int>{3, 3, 8, 2, 15, 2, 19, 4, 20, 4, 22, 2, 25, 3} << 3
      << QList<int>{0, 0, 0, 0, 0} << QList<int>{0, 6, 9, 12, 0} << 382;
}

void TestBooks::outcomeOfKnownStops() {
  QFETCH(QList<int>, stops);
  QFETCH(QList<int>, lines);
  QFETCH(int, scattercount);
  QFETCH(QList<int>, scattercell);
  QFETCH(QList<int>, wildcell);
  QFETCH(int, win);
  Machine m;
  given(m).bet(2).lines(25);
  std::int16_t drawn[kReels];
  for (int i = 0; i < kReels; ++i) drawn[i] = static_cast<std::int16_t>(stops[i]);
  const SpinOutcome o = setOutcome(m, drawn);
  QCOMPARE(o.win, win);
  QCOMPARE(int(o.scattercount), scattercount);
  for (Reel r : every<Reel>) {
    QCOMPARE(int(o.scattercell[r]), scattercell[r.index()]);
    QCOMPARE(int(o.wildcell[r]), wildcell[r.index()]);
    QCOMPARE(int(m.stop(r)), stops[r.index()]);
  }
  QList<int> paying;
  for (int line = 1; line <= kLines; ++line) {
    QCOMPARE(int(o.winline[line]), o.linecount[line] ? line : 0);
    if (o.linecount[line]) paying << line << o.linecount[line];
  }
  QCOMPARE(paying, lines);
  // The pays listed are the win: every one on a paying line, the scatter pay beside them.
  std::int32_t sum = o.scatterWin;
  for (const LineWin& w : o.lineWins) {
    QVERIFY(o.winline[w.line] == w.line);
    QCOMPARE(w.pay, linePay(w.symbol, w.run) * 2);
    sum += w.pay;
  }
  QCOMPARE(sum, win);
  QCOMPARE(o.scatterWin, scatterPay(m, o));
}

// Replays draw again until a result stands; the outcome left is the one that stood, and the
// books hold only it.
void TestBooks::regulationReplaysUntilAnOutcomeStands() {
  Machine m = player();
  ScriptedRandom rng;
  rng.pushStops(1, 2, 14, 7, 9);  // five scatters: 20 times the stake
  rng.push(2);                    // replayed
  rng.pushStops(1, 1, 1, 1, 1);   // 40 at 1 a line: not above twice the stake
  rng.push(2);
  SpinOutcome o;
  QCOMPARE(playSpin(m, o, rng), 1);
  QCOMPARE(o.win, 40);
  QCOMPARE(int(o.scattercount), 2);
  QCOMPARE(m.spinwin(), 40);
  QCOMPARE(m.games(), 16 + 1);
  QCOMPARE(held(m, o.win), booked(m));
}

QTEST_GUILESS_MAIN(TestBooks)
#include "test_books.moc"
