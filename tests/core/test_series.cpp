// The series bookkeeping of the machine: what an award, each spin of a series, a retrigger,
// the completion and the take do to the counters and the money.
#include <QtTest>

#include "core/series.h"
#include "machinebuilder.h"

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
  const int scattercount = scatters;
  given(m).spinwin(125);
  QCOMPARE(m.bookSeriesSpin(scattercount), awarded);
  QCOMPARE(int(m.freespinstotal()), total);
  QCOMPARE(int(m.freespinsplayed()), awarded ? 1 : 0);
  QCOMPARE(m.freespinwin(), awarded ? 125 : 0);
  QCOMPARE(int(m.howmanyspins()), awarded ? 1 : 0);
  QVERIFY(!m.inFreeSpins());  // the screen starts the series after its announcement
}

// Ten free spins after the award: the awarding spin's win and each spin's win add up once,
// the count shown falls 9 .. 0, and the tenth completes the series.
void TestSeries::seriesAddsUpAndCompletes() {
  Machine m;
  int scattercount = 3;
  given(m).spinwin(50);
  m.bookSeriesSpin(scattercount);
  given(m).freespinmode(true);
  QVERIFY(!m.completeSeries(scattercount));
  scattercount = 1;
  for (int spin = 1; spin <= 10; ++spin) {
    QCOMPARE(freeSpinsRemaining(m), 10 - spin);
    given(m).spinwin(spin);
    m.bookSeriesSpin(scattercount);
    QCOMPARE(m.completeSeries(scattercount), spin == 10);
  }
  QVERIFY(!m.inFreeSpins());
  QCOMPARE(int(m.freespinsplayed()), 11);
  QCOMPARE(m.freespinwin(), 50 + 55);
  QVERIFY(seriesOwed(m));  // until the take
}

void TestSeries::retriggerOnTheLastSpinExtends() {
  Machine m;
  int scattercount = 0;
  given(m).freespinmode(true);
  given(m).freespinstotal(11);
  given(m).freespinsplayed(10);
  given(m).seriesWin(300);
  given(m).howmanyspins(4);
  scattercount = 4;
  given(m).spinwin(40);
  QCOMPARE(m.bookSeriesSpin(scattercount), 20);
  QVERIFY(!m.completeSeries(scattercount));
  QVERIFY(m.inFreeSpins());
  QCOMPARE(int(m.freespinstotal()), 32);
  QCOMPARE(int(m.freespinsplayed()), 11);
  QCOMPARE(m.freespinwin(), 340);
  QCOMPARE(int(m.howmanyspins()), 5);
  QCOMPARE(freeSpinsRemaining(m), 20);
}

void TestSeries::spinWithoutSeriesIsNotBooked() {
  Machine m;
  int scattercount = 2;
  given(m).spinwin(30);
  QCOMPARE(m.bookSeriesSpin(scattercount), 0);
  QVERIFY(!m.completeSeries(scattercount));
  QCOMPARE(m.freespinwin(), 0);
  QCOMPARE(int(m.freespinsplayed()), 0);
  QVERIFY(!seriesOwed(m));
}

void TestSeries::takeCreditsTheSeries() {
  Machine m;
  given(m).credit(1000);
  given(m).freespinstotal(11);
  given(m).freespinsplayed(11);
  given(m).seriesWin(777);
  m.takeSeries();
  QCOMPARE(m.bank(), 1777);
  QCOMPARE(m.collectedwin(), 777);
  QCOMPARE(m.freespinwin(), 0);
  QCOMPARE(int(m.freespinstotal()), 0);
  QCOMPARE(int(m.freespinsplayed()), 0);
  QVERIFY(!seriesOwed(m));
}

QTEST_APPLESS_MAIN(TestSeries)
#include "test_series.moc"
