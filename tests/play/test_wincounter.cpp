// The win roll-up and the take of a free-spin series.
#include <QtTest>

#include "gamefixture.h"
#include "play/wincounter.h"
#include "machinebuilder.h"

using namespace murko;

// Drives the win counter through the fixture's host timers, advancing virtual time in 50 ms ticks
// and reading the labels after each one.
class TestWinCounter : public QObject {
  Q_OBJECT
 private slots:
  void rollUp_data();
  void rollUp();
  void countSteps_data();
  void countSteps();
  void freeSpinTickShowsTheSeriesAndRespins();
  void takeWin_data();
  void takeWin();
};

// With winroll 1 the label climbs in steps from countStepFor and finishes on the exact win. For
// 250: steps of 5 up to 101, then 10 (111, 121), 15 (136, 151) and 40 (191, 231), and the last
// step stops at 250 instead of going past it. With winroll 0 the win is shown at once.
void TestWinCounter::rollUp_data() {
  QTest::addColumn<int>("win");
  QTest::addColumn<int>("winroll");
  QTest::addColumn<QStringList>("shown");
  QStringList fifty;
  for (int v = 1; v < 50; v += 5) fifty << QString::number(v);
  fifty << "50";
  QTest::newRow("50 rolls up") << 50 << 1 << fifty;
  QTest::newRow("3 rolls up") << 3 << 1 << QStringList{"1", "3"};
  QStringList hundredOne;
  for (int v = 1; v <= 96; v += 5) hundredOne << QString::number(v);
  hundredOne << "101";
  QTest::newRow("101 rolls up") << 101 << 1 << hundredOne;
  QTest::newRow("1000 shown at once") << 1000 << 0 << QStringList{"1000"};
  QTest::newRow("250 rolls past the 60s")
      << 250 << 1
      << QStringList{"1",  "6",  "11", "16", "21", "26", "31",  "36",  "41",  "46",  "51",  "56",  "61",  "66",
                     "71", "76", "81", "86", "91", "96", "101", "111", "121", "136", "151", "191", "231", "250"};
}

void TestWinCounter::rollUp() {
  QFETCH(int, win);
  QFETCH(int, winroll);
  QFETCH(QStringList, shown);
  GameFixture f;
  given(f.m).winroll(static_cast<std::int16_t>(winroll));
  given(f.m).spinwin(win);
  f.game->counter->countFromFirstStep();
  // The model already holds 700 plus the win while the panel shows 700, so the test can see when
  // the panel catches up.
  given(f.m).credit(700 + win);
  control<QLabel>(f.screen(), "PANELBANK")->setText("700");
  QStringList seen;
  GameTimer* counter = f.host.timer("Timerwincounter");
  counter->setEnabled(true);
  // The 200-tick limit stops the loop if the counter never switches its own timer off.
  for (int tick = 0; tick < 200 && counter->isEnabled(); ++tick) {
    QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), QString("700"));  // the credit follows the last tick
    f.host.advance(50);
    seen << control<QLabel>(f.screen(), "LABWIN")->text();
  }
  QCOMPARE(seen, shown);
  QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), QString::number(700 + win));
  // Once the roll-up ends, the counted win is back to 0.
  QCOMPARE(f.game->counter->countedWin(), 0);
}

void TestWinCounter::countSteps_data() {
  QTest::addColumn<int>("counted");
  QTest::addColumn<int>("step");
  // Each pair is an amount already counted and the step that follows it, with rows at both ends of
  // each band.
  const int table[][2] = {{0, 0},      {1, 5},      {100, 5},    {101, 10},  {120, 10},  {121, 15},
                          {150, 15},   {151, 40},   {200, 40},   {201, 50},  {300, 50},  {301, 80},
                          {450, 80},   {451, 60},   {600, 60},   {601, 100}, {700, 100}, {701, 150},
                          {1000, 150}, {1001, 200}, {1500, 200}, {1501, 500}};
  for (const auto& row : table) QTest::addRow("%d", row[0]) << row[0] << row[1];
}

void TestWinCounter::countSteps() {
  QFETCH(int, counted);
  QFETCH(int, step);
  QCOMPARE(int(countStepFor(counted)), step);
}

void TestWinCounter::freeSpinTickShowsTheSeriesAndRespins() {
  GameFixture f;
  given(f.m).freespinmode(true);
  given(f.m).seriesWin(1234);
  given(f.m).spinwin(80);
  given(f.m).winroll(1);
  f.host.timer("Timerwincounter")->setEnabled(true);
  // With free-spin mode on, a single tick shows the whole series instead of rolling up.
  f.host.advance(50);
  QCOMPARE(control<QLabel>(f.screen(), "LABWIN")->text(), QString("1234"));
  QCOMPARE(control<QLabel>(f.screen(), "lblwin")->text(), QString("$ 12.34"));
  QCOMPARE(control<QLabel>(f.screen(), "Lblcurrentwin")->text(), QString("80"));
  QVERIFY(!f.screen().controls().takewin()->isEnabled());
  // The tick switches off every other timer and leaves only the respin timer running.
  QCOMPARE(f.host.enabledTimers(), QStringList{"Timerrespin"});
}

void TestWinCounter::takeWin_data() {
  QTest::addColumn<int>("bet");
  QTest::addColumn<int>("autoplay");
  QTest::addColumn<int>("focus");
  // The focus column names the play button expected to have focus after the take. Under autoplay
  // it is 0, and no focus is checked.
  QTest::newRow("bet 1") << 1 << 0 << 1;
  QTest::newRow("bet 5") << 5 << 0 << 4;
  QTest::newRow("bet 10") << 10 << 0 << 5;
  QTest::newRow("bet 20 focuses the 10 button") << 20 << 0 << 5;
  QTest::newRow("under autoplay") << 3 << 10 << 0;
}

void TestWinCounter::takeWin() {
  QFETCH(int, bet);
  QFETCH(int, autoplay);
  QFETCH(int, focus);
  GameFixture f;
  f.screen().show();
  // Focus can only land on a shown window, so the test waits for the window to be exposed before
  // checking hasFocus.
  QVERIFY(QTest::qWaitForWindowExposed(&f.screen()));
  given(f.m).soundonoff(kTrue);
  given(f.m).bet(static_cast<std::int16_t>(bet));
  f.setAutoplay(autoplay != 0);
  given(f.m).credit(100);
  // Taking the 900 series on top of the 100 credit gives the 1000 bank checked below.
  given(f.m).seriesWin(900);
  f.enterFreeSpins(11, 11);
  f.host.timer("timerwild")->setEnabled(true);
  // The counter is put in TakeWin mode before the take button is clicked.
  f.mode().enter(Mode::TakeWin);
  f.game->counter->takewin_Click();
  QCOMPARE(f.host.soundNumbers(), std::vector<int>{114});
  QCOMPARE(f.m.bank(), 1000);
  QCOMPARE(f.m.collectedwin(), 900);
  QCOMPARE(f.m.freespinwin(), 0);
  QCOMPARE(int(f.m.freespinstotal()), 0);
  QCOMPARE(f.m.freespinmode(), kFalse);
  QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), QString("1000"));
  QVERIFY(!f.host.timer("timerwild")->isEnabled());
  QCOMPARE(f.screen().controls().autoplayoff()->isVisible(), autoplay > 0);
  QCOMPARE(f.screen().controls().mnuplayer()->isEnabled(), autoplay == 0);
  QVERIFY(!f.screen().controls().takewin()->isVisible());
  if (focus) {
    QVERIFY(f.screen().controls().doublebutton()->isEnabled());
    QVERIFY(f.screen().controls().play(focus)->hasFocus());
  }
  // The collected series reaches the store at once.
  QCOMPARE(f.store.read("zelto", "player1", "bank"), QString("1000"));
}

QTEST_MAIN(TestWinCounter)
#include "test_wincounter.moc"
