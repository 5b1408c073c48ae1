// The series bookkeeping of the machine: what an award, each spin of a series, a retrigger,
// the completion and the take do to the counters and the money.
#include <QtTest>

#include "core/series.h"

using namespace murko;

class TestSeries : public QObject {
  Q_OBJECT
 private slots:
  void award_data();
  void award();
  void seriesAddsUpAndCompletes();
  void retriggerOnTheLastSpinExtends();
  void spinWithoutSeriesIsNotBooked();
  void takeCreditsTheSeries();
};

void TestSeries::award_data() {
  QTest::addColumn<int>("scatters");
  QTest::addColumn<int>("awarded");
  QTest::addColumn<int>("total");
  QTest::newRow("two") << 2 << 0 << 0;
  QTest::newRow("three") << 3 << 10 << 11;
  QTest::newRow("four") << 4 << 20 << 21;
  QTest::newRow("five") << 5 << 30 << 31;
}

void TestSeries::award() {
  QFETCH(int, scatters);
  QFETCH(int, awarded);
  QFETCH(int, total);
  Machine m;
  m.scattercount = static_cast<std::int16_t>(scatters);
  m.spinwin = 125;
  QCOMPARE(bookSeriesSpin(m), awarded);
  QCOMPARE(int(m.freespinstotal), total);
  QCOMPARE(int(m.freespinsplayed), awarded ? 1 : 0);
  QCOMPARE(m.freespinwin, awarded ? 125 : 0);
  QCOMPARE(int(m.howmanyspins), awarded ? 1 : 0);
  QVERIFY(!m.inFreeSpins());  // the screen starts the series after its announcement
}

// Ten free spins after the award: the awarding spin's win and each spin's win add up once,
// the count shown falls 9 .. 0, and the tenth completes the series.
void TestSeries::seriesAddsUpAndCompletes() {
  Machine m;
  m.scattercount = 3;
  m.spinwin = 50;
  bookSeriesSpin(m);
  m.freespinmode = kTrue;
  QVERIFY(!completeSeries(m));
  m.scattercount = 1;
  for (int spin = 1; spin <= 10; ++spin) {
    QCOMPARE(freeSpinsRemaining(m), 10 - spin);
    m.spinwin = spin;
    bookSeriesSpin(m);
    QCOMPARE(completeSeries(m), spin == 10);
  }
  QVERIFY(!m.inFreeSpins());
  QCOMPARE(int(m.freespinsplayed), 11);
  QCOMPARE(m.freespinwin, 50 + 55);
  QVERIFY(seriesOwed(m));  // until the take
}

void TestSeries::retriggerOnTheLastSpinExtends() {
  Machine m;
  m.freespinmode = kTrue;
  m.freespinstotal = 11;
  m.freespinsplayed = 10;
  m.freespinwin = 300;
  m.howmanyspins = 4;
  m.scattercount = 4;
  m.spinwin = 40;
  QCOMPARE(bookSeriesSpin(m), 20);
  QVERIFY(!completeSeries(m));
  QVERIFY(m.inFreeSpins());
  QCOMPARE(int(m.freespinstotal), 32);
  QCOMPARE(int(m.freespinsplayed), 11);
  QCOMPARE(m.freespinwin, 340);
  QCOMPARE(int(m.howmanyspins), 5);
  QCOMPARE(freeSpinsRemaining(m), 20);
}

void TestSeries::spinWithoutSeriesIsNotBooked() {
  Machine m;
  m.scattercount = 2;
  m.spinwin = 30;
  QCOMPARE(bookSeriesSpin(m), 0);
  QVERIFY(!completeSeries(m));
  QCOMPARE(m.freespinwin, 0);
  QCOMPARE(int(m.freespinsplayed), 0);
  QVERIFY(!seriesOwed(m));
}

void TestSeries::takeCreditsTheSeries() {
  Machine m;
  m.bank = 1000;
  m.freespinstotal = 11;
  m.freespinsplayed = 11;
  m.freespinwin = 777;
  takeSeries(m);
  QCOMPARE(m.bank, 1777);
  QCOMPARE(m.collectedwin, 777);
  QCOMPARE(m.freespinwin, 0);
  QCOMPARE(int(m.freespinstotal), 0);
  QCOMPARE(int(m.freespinsplayed), 0);
  QVERIFY(!seriesOwed(m));
}

QTEST_APPLESS_MAIN(TestSeries)
#include "test_series.moc"
