// The draw of the reels: what each stop shows, the per-line codes, scatters and wilds.
#include <QtTest>

#include "core/spin.h"

using namespace murko;

class TestReels : public QObject {
  Q_OBJECT
 private slots:
  void workedExample();
  void windowOfStop_data();
  void windowOfStop();
  void scatterAndWildCells_data();
  void scatterAndWildCells();
  void cellNumbering_data();
  void cellNumbering();
  void stripOffsets();
  void codesAreSumsOfShowingReels();
  void noReelShowsScatterAndWild();
};

void TestReels::workedExample() {
  Machine m;
  const std::int16_t stops[kReels] = {1, 1, 1, 1, 1};
  const SpinOutcome o = setOutcome(m, stops);
  QCOMPARE(o.lineCodes(Symbol::King)[5], 41);
  QCOMPARE(o.lineCodes(Symbol::Jack)[1], 15);
  QCOMPARE(o.lineCodes(Symbol::King)[3], 35);
  QCOMPARE(o.scattercount, 2);
  QCOMPARE(o.scattercell[1], 1);
  QCOMPARE(o.wildcell[2], 5);
  QCOMPARE(o.win, 40);
  QCOMPARE(o.winline[5], 5);
  QCOMPARE(o.linecount[5], 3);
  for (int line = 1; line <= kLines; ++line)
    if (line != 5) QCOMPARE(o.winline[line], 0);
}

void TestReels::windowOfStop_data() {
  QTest::addColumn<int>("reel");
  QTest::addColumn<int>("stop");
  QTest::addColumn<QStringList>("shown");
  QTest::newRow("reel 4 stop 22") << 4 << 22 << QStringList{"Queen", "Ghost", "Werewolf"};
  QTest::newRow("reel 1 stop 1") << 1 << 1 << QStringList{"Moon", "Jack", "King"};
  QTest::newRow("reel 5 stop 1") << 5 << 1 << QStringList{"Nine", "Ghost", "King"};
  QTest::newRow("reel 2 stop 13") << 2 << 13 << QStringList{"Jack", "Black skull", "King"};
  QTest::newRow("reel 3 stop 16") << 3 << 16 << QStringList{"Cauldron", "Castle", "Black skull"};
}

void TestReels::windowOfStop() {
  QFETCH(int, reel);
  QFETCH(int, stop);
  QFETCH(QStringList, shown);
  for (int row = 1; row <= 3; ++row)
    QCOMPARE(QString::fromUtf8(symbolName(windowSymbol(reel, stop, row)).data()), shown[row - 1]);
}

void TestReels::scatterAndWildCells_data() {
  QTest::addColumn<int>("reel");
  QTest::addColumn<int>("stop");
  QTest::addColumn<int>("scattercell");
  QTest::addColumn<int>("wildcell");
  QTest::newRow("reel 3 wild bottom") << 3 << 9 << 0 << 9;
  QTest::newRow("reel 3 wild middle") << 3 << 10 << 0 << 8;
  QTest::newRow("reel 3 wild top") << 3 << 11 << 0 << 7;
  QTest::newRow("reel 1 moon bottom") << 1 << 10 << 3 << 0;
  QTest::newRow("reel 1 moon middle") << 1 << 11 << 2 << 0;
  QTest::newRow("reel 1 moon top") << 1 << 12 << 1 << 0;
  QTest::newRow("reel 1 moon of position 1") << 1 << 1 << 1 << 0;
  QTest::newRow("reel 1 moon of position 23, stop 21") << 1 << 21 << 3 << 0;
  QTest::newRow("reel 1 moon of position 23, stop 22") << 1 << 22 << 2 << 0;
  QTest::newRow("reel 2 wild top is cell 6") << 2 << 2 << 0 << 6;
  QTest::newRow("reel 2 moon bottom is cell 4") << 2 << 7 << 4 << 0;
  QTest::newRow("reel 4 wild top is cell 12") << 4 << 11 << 0 << 12;
  QTest::newRow("reel 5 moon bottom") << 5 << 7 << 15 << 0;
  QTest::newRow("reel 5 nothing") << 5 << 10 << 0 << 0;
}

void TestReels::scatterAndWildCells() {
  QFETCH(int, reel);
  QFETCH(int, stop);
  QFETCH(int, scattercell);
  QFETCH(int, wildcell);
  Machine m;
  SpinOutcome o;
  drawReel(m, o, reel, static_cast<std::int16_t>(stop));
  QCOMPARE(int(o.scattercell[reel]), scattercell);
  QCOMPARE(int(o.wildcell[reel]), wildcell);
  QCOMPARE(int(o.scattercount), (scattercell ? 1 : 0) + (wildcell ? 1 : 0));
}

void TestReels::cellNumbering_data() {
  QTest::addColumn<int>("reel");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("cell");
  const int cells[3][5] = {{1, 6, 7, 12, 13}, {2, 5, 8, 11, 14}, {3, 4, 9, 10, 15}};
  for (int row = 1; row <= 3; ++row)
    for (int reel = 1; reel <= 5; ++reel)
      QTest::addRow("reel %d row %d", reel, row) << reel << row << cells[row - 1][reel - 1];
}

void TestReels::cellNumbering() {
  QFETCH(int, reel);
  QFETCH(int, row);
  QFETCH(int, cell);
  QCOMPARE(cellOf(reel, row).number(), cell);
  QCOMPARE(reelOfCell(cell).number(), reel);
  QCOMPARE(rowOfCell(cell), row);
  for (Reel other : every<Reel>) QCOMPARE(cellOnReel(cell, other), other == reel);
  QVERIFY(!cellOnReel(0, reel));  // no cell recorded
}

void TestReels::stripOffsets() {
  Machine m;
  const std::int16_t stops[kReels] = {1, 7, 13, 21, 22};
  setOutcome(m, stops);
  for (int reel = 1; reel <= kReels; ++reel) QCOMPARE(m.reeltop(reel), -1875 * stops[reel - 1]);
}

// For every combination of stops on a sample of lines, each code must be the sum of
// the codes of exactly the reels that show the symbol or the wild on that line.
void TestReels::codesAreSumsOfShowingReels() {
  Machine m;
  for (int s1 = 1; s1 <= kStops; s1 += 3)
    for (int s2 = 1; s2 <= kStops; s2 += 1)
      for (int s3 = 1; s3 <= kStops; s3 += 2)
        for (int s4 = 2; s4 <= kStops; s4 += 5) {
          const std::int16_t stops[kReels] = {std::int16_t(s1), std::int16_t(s2), std::int16_t(s3), std::int16_t(s4),
                                              9};
          const SpinOutcome o = setOutcome(m, stops);
          for (int line = 1; line <= kLines; ++line)
            for (Symbol s : kLineArrayOrder) {
              int expected = 0;
              for (int reel = 1; reel <= kReels; ++reel) {
                const Symbol shown = windowSymbol(reel, stops[reel - 1], kPaylines[line - 1][reel - 1]);
                if (shown == s || shown == Symbol::Devil) expected += kReelCodes[reel - 1];
              }
              if (o.lineCodes(s)[line] != expected)
                QFAIL(qPrintable(QString("stops %1,%2,%3,%4 line %5 %6: %7, expected %8")
                                     .arg(s1)
                                     .arg(s2)
                                     .arg(s3)
                                     .arg(s4)
                                     .arg(line)
                                     .arg(lineArrayName(s))
                                     .arg(o.lineCodes(s)[line])
                                     .arg(expected)));
            }
        }
}

void TestReels::noReelShowsScatterAndWild() {
  for (int reel = 1; reel <= kReels; ++reel)
    for (int stop = 1; stop <= kStops; ++stop) {
      Machine m;
      SpinOutcome o;
      drawReel(m, o, reel, static_cast<std::int16_t>(stop));
      QVERIFY(o.scattercount <= 1);
      if (reel == 1 || reel == 5) QCOMPARE(o.wildcell[reel], 0);
    }
}

QTEST_GUILESS_MAIN(TestReels)
#include "test_reels.moc"
