// The game from the keyboard alone, through the real view the cabinet is shown in: Tab and the
// arrows go round the controls in reading order with the focus ring on the one that has the
// focus, Enter presses it, and the game's keys press their controls where the mode lights them.
#include <QtTest>

#include <QMouseEvent>

#include "gamefixture.h"
#include "play/freespins.h"
#include "screen/cabinetview.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
QString focused(MurkoScreen& s) {
  QWidget* w = s.surface()->focusWidget();
  return w ? w->objectName() : QString();
}

void key(MurkoScreen& s, int k) {
  QTest::keyClick(s.cabinetView(), static_cast<Qt::Key>(k));
  QCoreApplication::processEvents();
}

void showActive(GameFixture& f) {
  f.screen().show();
  f.screen().activateWindow();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  // Qt 6.4's offscreen windows become active only when told (the call is deprecated after it).
  QApplication::setActiveWindow(&f.screen());
#endif
  QVERIFY(QTest::qWaitForWindowActive(&f.screen()));
  f.screen().cabinetView()->setFocus(Qt::ActiveWindowFocusReason);
}
}  // namespace

class TestKeyboard : public QObject {
  Q_OBJECT
 private slots:
  void tabGoesRoundInReadingOrder();
  void arrowsGoAlongAndBetweenRows_data();
  void arrowsGoAlongAndBetweenRows();
  void enterPressesTheFocusedControl();
  void ringOnlyForTheKeyboard();
  void gameKeysPressTheirControls_data();
  void gameKeysPressTheirControls();
  void spaceTakesACompletedSeries();
  void viewerFromMarkerToMarker();
};

void TestKeyboard::tabGoesRoundInReadingOrder() {
  GameFixture f;
  given(f.m).credit(1000);
  showActive(f);
  MurkoScreen& s = f.screen();
  QStringList seen;
  for (int i = 0; i < 14; ++i) {
    key(s, Qt::Key_Tab);
    seen << focused(s);
  }
  // GAMBLE is dark and TAKE WIN and AUTOPLAY OFF hidden: Tab passes them by, and wraps round.
  QCOMPARE(seen, (QStringList{"payline(1)", "payline(2)", "payline(3)", "payline(4)", "payline(5)", "COINSIN", "notes",
                              "autoplayon", "play(1)", "play(2)", "play(3)", "play(4)", "play(5)", "play(6)"}));
  key(s, Qt::Key_Tab);
  QCOMPARE(focused(s), QString("payline(1)"));
  QTest::keyClick(s.cabinetView(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(focused(s), QString("play(6)"));
}

void TestKeyboard::arrowsGoAlongAndBetweenRows_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<int>("arrow");
  QTest::addColumn<QString>("to");
  QTest::newRow("right along the top row") << "payline(5)" << int(Qt::Key_Right) << "COINSIN";
  QTest::newRow("left past the dark GAMBLE") << "autoplayon" << int(Qt::Key_Left) << "notes";
  QTest::newRow("right off the end comes round") << "play(6)" << int(Qt::Key_Right) << "play(1)";
  QTest::newRow("up to the nearest above") << "play(1)" << int(Qt::Key_Up) << "payline(1)";
  QTest::newRow("down to the nearest below") << "COINSIN" << int(Qt::Key_Down) << "play(4)";
  QTest::newRow("nothing below the bottom row") << "play(3)" << int(Qt::Key_Down) << "play(3)";
}

void TestKeyboard::arrowsGoAlongAndBetweenRows() {
  QFETCH(QString, from);
  QFETCH(int, arrow);
  QFETCH(QString, to);
  GameFixture f;
  showActive(f);
  MurkoScreen& s = f.screen();
  s.surface()->findChild<QWidget*>(from)->setFocus(Qt::TabFocusReason);
  key(s, arrow);
  QCOMPARE(focused(s), to);
}

void TestKeyboard::enterPressesTheFocusedControl() {
  GameFixture f;
  showActive(f);
  MurkoScreen& s = f.screen();
  s.controls().COINSIN()->setFocus(Qt::TabFocusReason);
  key(s, Qt::Key_Return);
  key(s, Qt::Key_Enter);
  QCOMPARE(f.m.bank(), 40);
  s.controls().payline(2)->setFocus(Qt::TabFocusReason);
  key(s, Qt::Key_Return);
  QCOMPARE(int(f.m.linesplayed()), 5);
}

void TestKeyboard::ringOnlyForTheKeyboard() {
  GameFixture f;
  showActive(f);
  MurkoScreen& s = f.screen();
  s.controls().play(1)->setFocus(Qt::OtherFocusReason);  // as the game gives it at start-up
  QVERIFY(!s.focusRing()->isVisible());
  // A spin from the space bar darkens the buttons and Qt moves the focus off them: still no ring.
  given(f.m).credit(100);
  f.queueSpin(2, 17, 17, 17, 17);
  key(s, Qt::Key_Space);
  f.finishSpin();
  QVERIFY(!s.focusRing()->isVisible());
  s.controls().play(1)->setFocus(Qt::OtherFocusReason);
  key(s, Qt::Key_Tab);
  QVERIFY(s.focusRing()->isVisible());
  QCOMPARE(s.focusRing()->following(), s.controls().play(2));
  QVERIFY(s.focusRing()->geometry().contains(s.controls().play(2)->geometry()));
  // A spin darkens the button; the focus and the ring come back to it once it is lit again.
  f.queueSpin(2, 2, 2, 2, 2);
  key(s, Qt::Key_Return);
  f.finishSpin();
  QCOMPARE(focused(s), QString("play(2)"));
  QCOMPARE(s.focusRing()->following(), s.controls().play(2));
  // The mouse takes over: no ring.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(s.cabinetView()->viewport(), &press);
  QVERIFY(!s.focusRing()->isVisible());
}

void TestKeyboard::gameKeysPressTheirControls_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("bank");
  QTest::addColumn<int>("bet");
  QTest::addColumn<int>("lines");
  QTest::newRow("C buys a coin") << int(Qt::Key_C) << 520 << 1 << 25;
  QTest::newRow("N buys a note") << int(Qt::Key_N) << 5500 << 1 << 25;
  QTest::newRow("3 bets 3 a line and spins") << int(Qt::Key_3) << 500 - 75 << 3 << 25;
  QTest::newRow("6 bets 20 a line and spins") << int(Qt::Key_6) << 0 << 20 << 25;
  QTest::newRow("L goes round from 25 lines to 1") << int(Qt::Key_L) << 500 << 1 << 1;
  QTest::newRow("space spins at the bet in force") << int(Qt::Key_Space) << 500 - 25 << 1 << 25;
  QTest::newRow("R is nothing outside the gamble") << int(Qt::Key_R) << 500 << 1 << 25;
}

// Losing spins (stops 2,17,17,17,17) so the bank shows the stake alone.
void TestKeyboard::gameKeysPressTheirControls() {
  QFETCH(int, key);
  QFETCH(int, bank);
  QFETCH(int, bet);
  QFETCH(int, lines);
  GameFixture f;
  given(f.m).credit(500);
  showActive(f);
  f.queueSpin(2, 17, 17, 17, 17);
  ::key(f.screen(), key);
  f.finishSpin();
  QCOMPARE(f.m.bank(), bank);
  QCOMPARE(int(f.m.betperline()), bet);
  QCOMPARE(int(f.m.linesplayed()), lines);
}

// A completed series waits for TAKE WIN: the space bar takes it, as T does.
void TestKeyboard::spaceTakesACompletedSeries() {
  GameFixture f;
  showActive(f);
  given(f.m).credit(100);
  given(f.m).freespinstotal(10);
  given(f.m).freespinsplayed(10);
  given(f.m).seriesWin(300);
  f.game->freespins->resumeSeries();
  QCOMPARE(f.mode().mode(), Mode::TakeWin);
  key(f.screen(), Qt::Key_Space);
  f.host.advance(100);
  QVERIFY(f.mode().mode() != Mode::TakeWin);
  QCOMPARE(f.m.freespinstotal(), std::int16_t{0});
  QCOMPARE(f.m.bank(), 400);
}

void TestKeyboard::viewerFromMarkerToMarker() {
  GameFixture f;
  showActive(f);
  MurkoScreen& s = f.screen();
  key(s, Qt::Key_Tab);
  s.controls().Mnupaylines()->trigger();
  QCOMPARE(focused(s), QString("lin(1)"));  // the keyboard's first stop in the viewer
  key(s, Qt::Key_Down);
  key(s, Qt::Key_Down);
  key(s, Qt::Key_Down);
  QCOMPARE(focused(s), QString("lin(4)"));
  QCOMPARE(s.highlights().segment(1).X1, 6000);  // line 4's V is drawn
  QVERIFY(s.highlights().segment(2).visible && !s.highlights().segment(3).visible);
  key(s, Qt::Key_Escape);
  QCOMPARE(f.mode().mode(), Mode::Idle);
  QVERIFY(s.controls().play(1)->isVisible());
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
