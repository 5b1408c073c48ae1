// The flashing of winning lines, tick by tick.
#include <QtTest>

#include "art/picturebox.h"
#include "core/spin.h"
#include "gamefixture.h"
#include "lines/paylineviewer.h"
#include "lines/winlines.h"
#include "screen/paylinedrawing.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
// A spin's winning lines as the evaluation leaves them.
void won(SpinOutcome& o, int line, int run) {
  o.winline[line] = static_cast<std::int16_t>(line);
  o.linecount[line] = static_cast<std::int16_t>(run);
}
// The outcome handed to the win lines, as the spin hands it once its result stands.
void afterSpinStart(GameFixture& f, const SpinOutcome& o) { f.game->lines->showOutcome(o); }
struct Tick {
  bool lit;
  bool marker;
  int firstX1, firstY1;
};
}  // namespace

class TestWinLines : public QObject {
  Q_OBJECT
 private slots:
  void lineSevenBlinks();
  void twoLinesTakeTurns();
  void wildFrameStaysLit();
  void lineOneBlinksBothMarkers();
  void nothingToShowStopsTheTimer_data();
  void nothingToShowStopsTheTimer();
  void drawingTable();
  void linesToldApartWithoutColour();
  void outlineWhateverTheDesktopLooks_data();
  void outlineWhateverTheDesktopLooks();
};

void TestWinLines::lineSevenBlinks() {
  GameFixture f;
  SpinOutcome o;
  f.screen().show();
  won(o, 7, 3);
  afterSpinStart(f, o);
  GameTimer* timer = f.host.timer("tmrlineflash");
  timer->setEnabled(true);
  QList<bool> lit, marker, frames;
  for (int tick = 0; tick < 10; ++tick) {
    f.host.advance(150);  // the blink's pace
    const LineShape& first = f.screen().highlights().segment(1);
    lit << first.visible;
    marker << f.screen().highlights().marker(7)->isVisible();
    for (int k = 1; k <= 4; ++k) {
      QCOMPARE(f.screen().highlights().segment(k).visible, first.visible);
      QCOMPARE(f.screen().highlights().segment(k).color, QColor(0xFF, 0x00, 0x00));
    }
    QCOMPARE(f.screen().highlights().segment(1).X1, 870);
    QCOMPARE(f.screen().highlights().segment(1).Y1, 6200);
    for (int cell : {3, 4, 8}) QCOMPARE(f.screen().highlights().cell(cell)->isVisible(), first.visible);
    QVERIFY(!f.screen().highlights().cell(9)->isVisible());
    frames << f.screen().highlights().cell(3)->isVisible();
  }
  const QList<bool> expected{false, true, false, true, false, true, false, true, false, false};
  QCOMPARE(lit, expected);
  for (int tick = 0; tick < 10; ++tick) QCOMPARE(marker[tick], !expected[tick]);
  QVERIFY(timer->isEnabled());
  QCOMPARE(f.host.pauses.size(), std::size_t{0});  // the ticks leave the event loop free
}

void TestWinLines::twoLinesTakeTurns() {
  GameFixture f;
  SpinOutcome o;
  won(o, 2, 3);
  won(o, 9, 4);
  afterSpinStart(f, o);
  f.host.timer("tmrlineflash")->setEnabled(true);
  QList<int> shownY;
  for (int tick = 0; tick < 11; ++tick) {
    f.host.advance(150);
    shownY << f.screen().highlights().segment(1).Y1;
  }
  QCOMPARE(shownY, (QList<int>{1920, 1920, 1920, 1920, 1920, 4600, 4600, 4600, 4600, 4600, 1920}));
}

void TestWinLines::wildFrameStaysLit() {
  GameFixture f;
  SpinOutcome o;
  f.screen().show();
  won(o, 1, 3);
  o.wildcell[2] = 5;
  afterSpinStart(f, o);
  f.host.timer("tmrlineflash")->setEnabled(true);
  for (int tick = 0; tick < 5; ++tick) {
    f.host.advance(150);
    QVERIFY(f.screen().highlights().cell(5)->isVisible());
    QCOMPARE(f.screen().highlights().cell(2)->isVisible(), f.screen().highlights().segment(1).visible);
    QCOMPARE(f.screen().highlights().cell(8)->isVisible(), f.screen().highlights().segment(1).visible);
    QVERIFY(!f.screen().highlights().cell(11)->isVisible());  // beyond the run of 3
  }
}

void TestWinLines::lineOneBlinksBothMarkers() {
  GameFixture f;
  SpinOutcome o;
  f.screen().show();
  won(o, 1, 5);
  afterSpinStart(f, o);
  f.host.timer("tmrlineflash")->setEnabled(true);
  for (int tick = 0; tick < 4; ++tick) {
    f.host.advance(150);
    const bool lit = f.screen().highlights().segment(1).visible;
    QCOMPARE(f.screen().highlights().marker(1)->isVisible(), !lit);
    QCOMPARE(f.screen().highlights().marker(26)->isVisible(), !lit);
  }
}

void TestWinLines::nothingToShowStopsTheTimer_data() {
  QTest::addColumn<int>("linesplayed");
  QTest::addColumn<int>("winningLine");
  QTest::newRow("scatters only") << 25 << 0;
  QTest::newRow("win above the lines now played") << 5 << 9;
}

void TestWinLines::nothingToShowStopsTheTimer() {
  QFETCH(int, linesplayed);
  QFETCH(int, winningLine);
  GameFixture f;
  SpinOutcome o;
  if (winningLine) won(o, winningLine, 3);
  given(f.m).lines(static_cast<std::int16_t>(linesplayed));
  given(f.m).spinwin(50);
  afterSpinStart(f, o);
  GameTimer* timer = f.host.timer("tmrlineflash");
  timer->setEnabled(true);
  f.host.advance(150);
  QVERIFY(!timer->isEnabled());
  for (int k = 1; k <= 6; ++k) QVERIFY(!f.screen().highlights().segment(k).visible);
}

// Where a line meets the window's edge on its marker's side, it does so beside the marker.
void TestWinLines::drawingTable() {
  for (int line = 1; line <= 25; ++line) {
    const PaylineDrawing& d = kPaylineDrawing[line - 1];
    QVERIFY(d.segments >= 1 && d.segments <= 6);
    const int marker = line;
    const bool right = marker >= 14;
    int edgeY = -1;
    for (int k = 0; k < d.segments; ++k) {
      const Segment& s = d.ends[k];
      for (const auto& [x, y] : {std::pair{s.X1, s.Y1}, std::pair{s.X2, s.Y2}})
        if (right ? x == 11160 : x <= 870) edgeY = y;
    }
    QVERIFY2(edgeY >= 0, qPrintable(QString("line %1 never meets its edge").arg(line)));
    const int top = kMarkerTopTwips[marker];
    const int slack = line == 13 ? 5 : 0;
    QVERIFY2(edgeY >= top && edgeY <= top + kMarkerHeightTwips + slack,
             qPrintable(QString("line %1 meets the edge at %2, marker band %3").arg(line).arg(edgeY).arg(top)));
  }
}

// Lines of one colour (six share a purple, in the viewer line 7 is black) differ in pattern,
// and any two lines drawn over the same cells would still differ by the number they carry.
void TestWinLines::linesToldApartWithoutColour() {
  for (int a = 1; a <= 25; ++a)
    for (int b = a + 1; b <= 25; ++b)
      if (kPaylineDrawing[a - 1].rgb == kPaylineDrawing[b - 1].rgb)
        QVERIFY2(paylinePattern(a) != paylinePattern(b), qPrintable(QString("lines %1 and %2").arg(a).arg(b)));
  for (const auto& dashes : kPaylineDashes)
    for (double d : dashes) QVERIFY(d >= 0);
}

void TestWinLines::outlineWhateverTheDesktopLooks_data() {
  QTest::addColumn<QColor>("window");
  QTest::addColumn<QColor>("text");
  QTest::newRow("the desktop's own look") << QColor() << QColor();
  QTest::newRow("high contrast, white on black") << QColor(Qt::black) << QColor(Qt::white);
  QTest::newRow("high contrast, black on white") << QColor(Qt::white) << QColor(Qt::black);
}

// The win line's dark halo and pale rim are the cabinet's own: a high-contrast palette on the
// desktop leaves them as they are, so line 7 (black in the viewer) stays outlined on the reels.
void TestWinLines::outlineWhateverTheDesktopLooks() {
  QFETCH(QColor, window);
  QFETCH(QColor, text);
  const QPalette before = QApplication::palette();
  if (window.isValid()) {
    QPalette contrast(text, window);
    contrast.setColor(QPalette::Highlight, Qt::yellow);
    QApplication::setPalette(contrast);
  }
  GameFixture f;
  SpinOutcome o;
  f.screen().show();
  f.game->viewer->Mnupaylines_Click();
  f.game->viewer->lin_MouseMove(7);
  const QImage shot = f.screen().surface()->grab().toImage();
  QApplication::setPalette(before);
  // Across the bottom row's line at x 3000 twips (200 px), y 6200 twips (413 px): halo, rim, core.
  bool rim = false, halo = false;
  for (int y = 402; y <= 424; ++y) {
    const QColor c = shot.pixelColor(200, y);
    rim = rim || (c.red() > 180 && c.green() > 170 && c.blue() > 140);
    halo = halo || (c.lightness() < 30);
  }
  QVERIFY(rim);
  QVERIFY(halo);
}

QTEST_MAIN(TestWinLines)
#include "test_winlines.moc"
