// Line and scatter pays, the booking and the payout regulation, the free-spin multiplier.
#include <QtTest>

#include "core/credit.h"
#include "core/spin.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
// A machine at a bet and lines, whose outcome's per-line codes a test sets by hand, as the
// reels would leave them.
Machine playing(int lines, int bet) {
  Machine m;
  given(m).lines(static_cast<std::int16_t>(lines));
  given(m).bet(static_cast<std::int16_t>(bet));
  given(m).machinepay(5);
  return m;
}

Symbol symbolNamed(const QString& name) {
  for (int i = 0; i < kSymbolCount; ++i)
    if (name == QString::fromUtf8(kSymbolNames[i].data())) return static_cast<Symbol>(i);
  qFatal("no symbol %s", qPrintable(name));
}
}  // namespace

class TestEvaluation : public QObject {
  Q_OBJECT
 private slots:
  void linePays_data();
  void linePays();
  void scatterPays_data();
  void scatterPays();
  void linesAbovePlayedDoNotPay();
  void nineRunOfTwoNeedsShortRunLength();
  void bookingOutsideFreeSpins();
  void regulation_data();
  void regulation();
  void replayStartsFromClearedRunLengths();
  void longRunOfReplaysIsALoop();
  void multiplierDraw_data();
  void multiplierDraw();
  void freeSpinChargesNothing();
  void freeSpinReplayTakesBackTotal();
  void dollars_data();
  void dollars();
};

void TestEvaluation::linePays_data() {
  QTest::addColumn<QString>("symbol");
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("bet");
  QTest::addColumn<int>("win");
  QTest::addColumn<int>("count");
  QTest::newRow("three Nines at 2") << "Nine" << 21 << 2 << 20 << 3;
  QTest::newRow("two Nines then other at 2") << "Nine" << 15 << 2 << 4 << 2;
  QTest::newRow("Nines on 1,2,4") << "Nine" << 25 << 1 << 2 << 2;
  QTest::newRow("Nines on 1,2,5") << "Nine" << 35 << 1 << 2 << 2;
  QTest::newRow("Nines on 1,2,4,5") << "Nine" << 45 << 3 << 6 << 2;
  QTest::newRow("two Jacks pay nothing") << "Jack" << 15 << 1 << 0 << 0;
  QTest::newRow("Castle x5 at 20") << "Castle" << 51 << 20 << 30000 << 5;
  QTest::newRow("Castle x4") << "Castle" << 31 << 1 << 600 << 4;
  QTest::newRow("Werewolf 1,2,3,5") << "Werewolf" << 41 << 1 << 100 << 3;
  QTest::newRow("King x3") << "King" << 21 << 5 << 75 << 3;
  QTest::newRow("Black skull x5") << "Black skull" << 51 << 1 << 800 << 5;
  QTest::newRow("Ghost x4") << "Ghost" << 31 << 10 << 750 << 4;
  QTest::newRow("Queen x5") << "Queen" << 51 << 1 << 100 << 5;
  QTest::newRow("Cauldron x3") << "Cauldron" << 21 << 1 << 20 << 3;
  QTest::newRow("Skull x4") << "Skull" << 31 << 1 << 50 << 4;
  QTest::newRow("run from reel 2 pays nothing") << "Castle" << 43 << 20 << 0 << 0;
  QTest::newRow("reels 2 to 5 pay nothing") << "Nine" << 43 << 1 << 0 << 0;
  QTest::newRow("reel 1 alone") << "King" << 8 << 1 << 0 << 0;
  QTest::newRow("reels 1 and 3") << "King" << 14 << 1 << 0 << 0;
}

void TestEvaluation::linePays() {
  QFETCH(QString, symbol);
  QFETCH(int, code);
  QFETCH(int, bet);
  QFETCH(int, win);
  QFETCH(int, count);
  Machine m = playing(25, bet);
  SpinOutcome o;
  o.lineCodes(symbolNamed(symbol))[12] = static_cast<std::int16_t>(code);
  evaluate(m, o);
  QCOMPARE(o.win, win);
  QCOMPARE(int(o.winline[12]), win ? 12 : 0);
  QCOMPARE(int(o.linecount[12]), count);
  if (win)
    QCOMPARE(o.lineWins, (std::vector<LineWin>{{12, symbolNamed(symbol), count, win}}));
  else
    QVERIFY(o.lineWins.empty());
}

void TestEvaluation::scatterPays_data() {
  QTest::addColumn<int>("scattercount");
  QTest::addColumn<int>("lines");
  QTest::addColumn<int>("bet");
  QTest::addColumn<int>("win");
  QTest::newRow("one") << 1 << 25 << 1 << 0;
  QTest::newRow("two") << 2 << 25 << 1 << 25;
  QTest::newRow("three") << 3 << 10 << 2 << 100;
  QTest::newRow("four") << 4 << 1 << 1 << 10;
  QTest::newRow("five at the top stake") << 5 << 25 << 20 << 10000;
}

void TestEvaluation::scatterPays() {
  QFETCH(int, scattercount);
  QFETCH(int, lines);
  QFETCH(int, bet);
  QFETCH(int, win);
  Machine m = playing(lines, bet);
  SpinOutcome o;
  o.scattercount = static_cast<std::int16_t>(scattercount);
  evaluate(m, o);
  QCOMPARE(o.win, win);
  QCOMPARE(o.scatterWin, win);
  for (int line = 1; line <= kLines; ++line) QCOMPARE(o.winline[line], 0);
}

void TestEvaluation::linesAbovePlayedDoNotPay() {
  Machine m = playing(10, 1);
  SpinOutcome o;
  o.lineCodes(Symbol::Castle)[11] = 51;
  o.lineCodes(Symbol::Nine)[10] = 21;
  o.scattercount = 2;
  evaluate(m, o);
  QCOMPARE(o.win, 10 + 10);
  QCOMPARE(o.winline[11], 0);
  QCOMPARE(o.winline[10], 10);
}

// Devils on reels 1 and 2 stand in for every symbol: a line that pays a run of 3 for another
// symbol first does not pay the Nine's run of 2 as well.
void TestEvaluation::nineRunOfTwoNeedsShortRunLength() {
  Machine m = playing(25, 1);
  SpinOutcome o;
  o.lineCodes(Symbol::Nine)[3] = 15;
  o.lineCodes(Symbol::Castle)[3] = 21;
  evaluate(m, o);
  QCOMPARE(o.win, linePay(Symbol::Castle, 3));
  QCOMPARE(int(o.linecount[3]), 3);
  o.lineCodes(Symbol::Castle)[3] = 15;  // two Castles pay nothing: the two Nines pay
  evaluate(m, o);
  QCOMPARE(o.win, linePay(Symbol::Nine, 2));
  QCOMPARE(int(o.linecount[3]), 2);
}

void TestEvaluation::bookingOutsideFreeSpins() {
  Machine m;
  given(m).credit(1000);
  given(m).machinepay(5);
  const std::int16_t stops[kReels] = {1, 1, 1, 1, 1};
  SpinOutcome o = setOutcome(m, stops);
  ScriptedRandom never;  // draws 1 when empty; this spin stands whatever the draw
  never.push(4);
  QVERIFY(bookAndRegulate(m, o, never));
  QCOMPARE(m.bank(), 1000 - 25);
  QCOMPARE(m.wager(), 25);
  QCOMPARE(m.total(), 40);
  QCOMPARE(m.games(), 1);
}

void TestEvaluation::regulation_data() {
  QTest::addColumn<int>("machinepay");
  QTest::addColumn<int>("draw");
  QTest::addColumn<int>("win");
  QTest::addColumn<bool>("stands");
  QTest::newRow("machinepay 1 keeps everything") << 1 << 1 << 5000 << true;
  QTest::newRow("exactly twice the stake stands") << 5 << 3 << 50 << true;
  QTest::newRow("above twice the stake, draw 1") << 5 << 1 << 51 << true;
  QTest::newRow("above twice the stake, draw 2") << 5 << 2 << 51 << false;
  QTest::newRow("big win, draw 3 of 3") << 3 << 3 << 30000 << false;
  QTest::newRow("small win, any draw") << 4 << 4 << 20 << true;
}

void TestEvaluation::regulation() {
  QFETCH(int, machinepay);
  QFETCH(int, draw);
  QFETCH(int, win);
  QFETCH(bool, stands);
  Machine m = playing(25, 1);
  given(m).machinepay(static_cast<std::int16_t>(machinepay));
  given(m).credit(500);
  SpinOutcome o;
  o.win = win;
  ScriptedRandom rng;
  rng.push(draw);
  QCOMPARE(bookAndRegulate(m, o, rng), stands);
  if (stands) {
    QCOMPARE(m.bank(), 475);
    QCOMPARE(m.total(), win);
    QCOMPARE(m.games(), 1);
  } else {  // the booking is undone and the result cleared
    QCOMPARE(m.bank(), 500);
    QCOMPARE(m.total(), 0);
    QCOMPARE(m.wager(), 0);
    QCOMPARE(m.games(), 0);
    QCOMPARE(m.spinwin(), 0);
  }
}

// A rejected draw's run lengths must not reach the replay: a stale 3 on a line would
// block the Nine's run of 2 there and mislead the win-line display.
void TestEvaluation::replayStartsFromClearedRunLengths() {
  Machine m = playing(25, 1);
  SpinOutcome o;
  o.lineCodes(Symbol::Nine)[3] = 21;
  evaluate(m, o);
  o.win = 1000;  // pretend the draw was big
  QCOMPARE(int(o.linecount[3]), 3);
  ScriptedRandom rng;
  rng.push(2);
  QVERIFY(!bookAndRegulate(m, o, rng));
  o.lineCodes(Symbol::Nine)[3] = 15;  // the replay: two Nines on the same line
  evaluate(m, o);
  QCOMPARE(o.win, 2);
  QCOMPARE(int(o.linecount[3]), 2);
}

// Five scatters pay 20 times the stake; with the regulation drawing 2 a hundred
// thousand times in a row, every one is replayed, in a loop that costs no stack.
void TestEvaluation::longRunOfReplaysIsALoop() {
  Machine m;
  given(m).credit(100);
  given(m).machinepay(5);
  given(m).lines(1);
  ScriptedRandom rng;
  const int replays = 100000;
  for (int i = 0; i < replays; ++i) {
    rng.pushStops(1, 2, 14, 7, 9);  // Moon, Devil, Moon, Moon, Moon: five scatters, 20 x stake
    rng.push(2);
  }
  rng.pushStops(2, 2, 2, 2, 2);
  rng.push(2);
  SpinOutcome o;
  QCOMPARE(playSpin(m, o, rng), replays);
  QVERIFY(rng.empty());
  QCOMPARE(m.games(), 1);
  QCOMPARE(m.bank(), 99);
}

void TestEvaluation::multiplierDraw_data() {
  QTest::addColumn<int>("draw");
  QTest::addColumn<bool>("wild");
  QTest::addColumn<int>("multiplier");
  QTest::addColumn<int>("badge");
  QTest::newRow("1 gives 10") << 1 << true << 10 << 33;
  QTest::newRow("2 gives 5") << 2 << true << 5 << 29;
  QTest::newRow("5 gives 5") << 5 << true << 5 << 29;
  QTest::newRow("6 gives 3") << 6 << true << 3 << 25;
  QTest::newRow("14 gives 3") << 14 << true << 3 << 25;
  QTest::newRow("15 gives 2") << 15 << true << 2 << 21;
  QTest::newRow("25 gives 2") << 25 << true << 2 << 21;
  QTest::newRow("no wild: 1, badge kept") << 1 << false << 1 << 33;
}

void TestEvaluation::multiplierDraw() {
  QFETCH(int, draw);
  QFETCH(bool, wild);
  QFETCH(int, multiplier);
  QFETCH(int, badge);
  SpinOutcome o;
  o.wildcell[3] = wild ? 8 : 0;
  ScriptedRandom rng;
  rng.push(draw);
  freespinbusiness(o, rng);
  QCOMPARE(int(o.multiplier), multiplier);
  QCOMPARE(int(o.badge), badge);
}

void TestEvaluation::freeSpinChargesNothing() {
  Machine m;
  given(m).credit(7);
  given(m).machinepay(5);
  given(m).freespinmode(true);
  const std::int16_t stops[kReels] = {1, 1, 1, 1, 1};  // wins 40 with the wild on reel 2
  SpinOutcome o = setOutcome(m, stops);
  ScriptedRandom rng;
  rng.push(1);  // multiplier 10: 400 is above twice the stake...
  rng.push(1);  // ...and stands on a draw of 1
  QVERIFY(bookAndRegulate(m, o, rng));
  QCOMPARE(o.win, 400);
  QCOMPARE(m.spinwin(), 400);
  QCOMPARE(m.total(), 400);
  QCOMPARE(m.bank(), 7);
  QCOMPARE(m.wager(), 0);
  QCOMPARE(m.games(), 0);
}

void TestEvaluation::freeSpinReplayTakesBackTotal() {
  Machine m;
  given(m).machinepay(5);
  given(m).freespinmode(true);
  const std::int16_t stops[kReels] = {1, 1, 1, 1, 1};
  SpinOutcome o = setOutcome(m, stops);
  ScriptedRandom rng;
  rng.push(15);  // multiplier 2: 80 is above twice the stake of 25
  rng.push(5);
  QVERIFY(!bookAndRegulate(m, o, rng));
  QCOMPARE(m.total(), 0);
  QCOMPARE(m.spinwin(), 0);
}

void TestEvaluation::dollars_data() {
  QTest::addColumn<int>("credits");
  QTest::addColumn<QString>("text");
  QTest::newRow("1250") << 1250 << "$ 12.5";
  QTest::newRow("1200") << 1200 << "$ 12";
  QTest::newRow("5") << 5 << "$ 0.05";
  QTest::newRow("0") << 0 << "$ 0";
  QTest::newRow("1234") << 1234 << "$ 12.34";
  QTest::newRow("150") << 150 << "$ 1.5";
  QTest::newRow("-150") << -150 << "$ -1.5";
  QTest::newRow("max") << 2147483647 << "$ 21474836.47";
}

void TestEvaluation::dollars() {
  QFETCH(int, credits);
  QFETCH(QString, text);
  QCOMPARE(QString::fromStdString(moneyText(credits)), text);
}

QTEST_GUILESS_MAIN(TestEvaluation)
#include "test_evaluation.moc"
