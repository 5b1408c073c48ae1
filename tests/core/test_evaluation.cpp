// Line and scatter pays, the booking and the payout regulation, the free-spin multiplier.
#include <QtTest>

#include "core/credit.h"
#include "core/spin.h"

using namespace murko;

namespace {
// A machine whose per-line codes are set by hand, as the reels would leave them.
Machine withCodes(int lines, int bet) {
  Machine m;
  clearOutcome(m);
  m.linesplayed = static_cast<std::int16_t>(lines);
  m.betperline = static_cast<std::int16_t>(bet);
  m.machinepay = 5;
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
  Machine m = withCodes(25, bet);
  m.lineCodes(symbolNamed(symbol))[12] = static_cast<std::int16_t>(code);
  evaluate(m);
  QCOMPARE(m.spinwin, win);
  QCOMPARE(int(m.winline[12]), win ? 12 : 0);
  QCOMPARE(int(m.linecount[12]), count);
  QCOMPARE(int(m.loopcounter), 26);
  QCOMPARE(int(m.countstep), win ? 1 : 0);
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
  Machine m = withCodes(lines, bet);
  m.scattercount = static_cast<std::int16_t>(scattercount);
  evaluate(m);
  QCOMPARE(m.spinwin, win);
  for (int line = 1; line <= kLines; ++line) QCOMPARE(m.winline[line], 0);
}

void TestEvaluation::linesAbovePlayedDoNotPay() {
  Machine m = withCodes(10, 1);
  m.linecastle[11] = 51;
  m.linenine[10] = 21;
  m.scattercount = 2;
  evaluate(m);
  QCOMPARE(m.spinwin, 10 + 10);
  QCOMPARE(m.winline[11], 0);
  QCOMPARE(int(m.loopcounter), 11);
}

void TestEvaluation::nineRunOfTwoNeedsShortRunLength() {
  Machine m = withCodes(25, 1);
  m.linenine[3] = 15;
  m.linecount[3] = 3;  // a stale run length from an earlier draw blocks the run of 2
  evaluate(m);
  QCOMPARE(m.spinwin, 0);
}

void TestEvaluation::bookingOutsideFreeSpins() {
  Machine m;
  m.bank = 1000;
  m.machinepay = 5;
  const std::int16_t stops[kReels] = {1, 1, 1, 1, 1};
  setOutcome(m, stops);
  ScriptedRandom never;  // draws 1 when empty; this spin stands whatever the draw
  never.push(4);
  QVERIFY(bookAndRegulate(m, never));
  QCOMPARE(m.bank, 1000 - 25);
  QCOMPARE(m.wager, 25);
  QCOMPARE(m.total, 40);
  QCOMPARE(m.games, 1);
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
  Machine m = withCodes(25, 1);
  m.machinepay = static_cast<std::int16_t>(machinepay);
  m.bank = 500;
  m.spinwin = win;
  m.scattercount = 2;
  m.linecount[4] = 3;
  ScriptedRandom rng;
  rng.push(draw);
  QCOMPARE(bookAndRegulate(m, rng), stands);
  if (stands) {
    QCOMPARE(m.bank, 475);
    QCOMPARE(m.total, win);
    QCOMPARE(m.games, 1);
  } else {  // the booking is undone and the result cleared
    QCOMPARE(m.bank, 500);
    QCOMPARE(m.total, 0);
    QCOMPARE(m.wager, 0);
    QCOMPARE(m.games, 0);
    QCOMPARE(m.spinwin, 0);
    QCOMPARE(m.scattercount, 0);
    QCOMPARE(m.freespinmultiplier, 1);
  }
}

// A rejected draw's run lengths must not reach the replay: a stale 3 on a line would
// block the Nine's run of 2 there and mislead the win-line display.
void TestEvaluation::replayStartsFromClearedRunLengths() {
  Machine m = withCodes(25, 1);
  m.linenine[3] = 21;
  evaluate(m);
  m.spinwin = 1000;  // pretend the draw was big
  QCOMPARE(int(m.linecount[3]), 3);
  ScriptedRandom rng;
  rng.push(2);
  QVERIFY(!bookAndRegulate(m, rng));
  for (int line = 0; line <= kLines; ++line) QCOMPARE(m.linecount[line], 0);
  clearOutcome(m);
  m.linenine[3] = 15;  // the replay: two Nines on the same line
  evaluate(m);
  QCOMPARE(m.spinwin, 2);
  QCOMPARE(int(m.linecount[3]), 2);
}

// Five scatters pay 20 times the stake; with the regulation drawing 2 a hundred
// thousand times in a row, every one is replayed, in a loop that costs no stack.
void TestEvaluation::longRunOfReplaysIsALoop() {
  Machine m;
  m.bank = 100;
  m.machinepay = 5;
  m.linesplayed = 1;
  ScriptedRandom rng;
  const int replays = 100000;
  for (int i = 0; i < replays; ++i) {
    rng.pushStops(1, 2, 14, 7, 9);  // Moon, Devil, Moon, Moon, Moon: five scatters, 20 x stake
    rng.push(2);
  }
  rng.pushStops(2, 2, 2, 2, 2);
  rng.push(2);
  QCOMPARE(playSpin(m, rng), replays);
  QVERIFY(rng.empty());
  QCOMPARE(m.games, 1);
  QCOMPARE(m.bank, 99);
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
  Machine m;
  m.wildcell[3] = wild ? 8 : 0;
  ScriptedRandom rng;
  rng.push(draw);
  freespinbusiness(m, rng);
  QCOMPARE(int(m.freespinmultiplier), multiplier);
  QCOMPARE(int(m.freespinpic), badge);
}

void TestEvaluation::freeSpinChargesNothing() {
  Machine m;
  m.bank = 7;
  m.machinepay = 5;
  m.freespinmode = kTrue;
  const std::int16_t stops[kReels] = {1, 1, 1, 1, 1};  // wins 40 with the wild on reel 2
  setOutcome(m, stops);
  ScriptedRandom rng;
  rng.push(1);  // multiplier 10: 400 is above twice the stake...
  rng.push(1);  // ...and stands on a draw of 1
  QVERIFY(bookAndRegulate(m, rng));
  QCOMPARE(m.spinwin, 400);
  QCOMPARE(m.total, 400);
  QCOMPARE(m.bank, 7);
  QCOMPARE(m.wager, 0);
  QCOMPARE(m.games, 0);
}

void TestEvaluation::freeSpinReplayTakesBackTotal() {
  Machine m;
  m.machinepay = 5;
  m.freespinmode = kTrue;
  const std::int16_t stops[kReels] = {1, 1, 1, 1, 1};
  setOutcome(m, stops);
  ScriptedRandom rng;
  rng.push(15);  // multiplier 2: 80 is above twice the stake of 25
  rng.push(5);
  QVERIFY(!bookAndRegulate(m, rng));
  QCOMPARE(m.total, 0);
  QCOMPARE(m.spinwin, 0);
  QCOMPARE(m.freespinmultiplier, 1);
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
