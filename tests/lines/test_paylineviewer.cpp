// The payline viewer on the test host: entering, hovering the markers, leaving.
#include <QAction>
#include <QMouseEvent>
#include <QtTest>

#include "art/picturebox.h"
#include "gamefixture.h"
#include "lines/paylineviewer.h"
#include "shell/startup.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
// A mouse move over a marker, as the window system delivers it.
void hover(GameFixture& f, int marker) {
  art::PictureBox* lin = f.screen().highlights().marker(marker);
  const QPointF at(5, 5);
  // The move lands 5 px inside the marker's top-left corner, with the global point taken from the
  // marker itself. sendEvent delivers it at once, so the viewer has finished redrawing by the time
  // hover returns.
  QMouseEvent move(QEvent::MouseMove, at, lin->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(lin, &move);
}

int visibleSegments(GameFixture& f) {
  int n = 0;
  for (int k = 1; k <= 6; ++k) n += f.screen().highlights().segment(k).visible;
  return n;
}

// Gives the lit segments' ends in twips, in segment order; unlit ones are skipped without leaving
// a gap. QRect(QPoint, QPoint) keeps the ends as given, so a left-pointing segment such as
// (6000,5750)-(870,870) compares by exactly those corners.
QList<QRect> segments(GameFixture& f) {
  QList<QRect> out;
  for (int k = 1; k <= 6; ++k)
    if (f.screen().highlights().segment(k).visible) {
      const LineShape& l = f.screen().highlights().segment(k);
      out << QRect(QPoint(l.X1, l.Y1), QPoint(l.X2, l.Y2));
    }
  return out;
}
}  // namespace

// Each test builds its own GameFixture and runs Form_Load before touching the viewer, so no state
// carries over between tests.
class TestPaylineViewer : public QObject {
  Q_OBJECT
 private slots:
  void enteringTurnsTheScreenIntoTheViewer();
  void markerFourDrawsTheV();
  void markerOneThenFourteen();
  void markerTwentySixIsLineOne();
  void lineSevenInBlack();
  void leaving();
  void afterLeavingNoMarkerReacts();
  void unavailable_data();
  void unavailable();
};

void TestPaylineViewer::enteringTurnsTheScreenIntoTheViewer() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  MurkoScreen& s = f.screen();
  // The flash timer is switched on first, so the check below shows that entering the viewer turns
  // it off.
  f.host.timer("tmrlineflash")->setEnabled(true);
  f.game->viewer->Mnupaylines_Click();
  QVERIFY(!f.host.timer("tmrlineflash")->isEnabled());
  QVERIFY(!s.KeyPreview);
  for (int r = 1; r <= 5; ++r) QVERIFY(s.reelParts().strip(r).isHidden() && s.reelParts().window(r)->isHidden());
  for (int i = 1; i <= 26; ++i) QVERIFY(s.highlights().marker(i)->isEnabled() && !s.highlights().marker(i)->isHidden());
  for (int i = 1; i <= 6; ++i) QVERIFY(s.controls().play(i)->isHidden());
  QVERIFY(s.controls().COINSIN()->isHidden() && s.controls().notes()->isHidden() &&
          s.controls().doublebutton()->isHidden() && s.controls().autoplayon()->isHidden());
  for (QAction* a :
       {s.controls().mnuplayer(), s.controls().mnuabout(), s.controls().mnuptble(), s.controls().Mnupaylines()})
    QVERIFY(!a->isVisible());
  QVERIFY(s.controls().mnuexit()->isVisible());
  QVERIFY(!s.controls().Btnreturn2game()->isHidden());
  QCOMPARE(s.controls().Btnreturn2game()->text(),
           QString("Move Mouse Curser Over Line Markers To View PayLines ( CLICK TO RETURN TO GAME )"));
  QCOMPARE(visibleSegments(f), 0);
}

void TestPaylineViewer::markerFourDrawsTheV() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.game->viewer->Mnupaylines_Click();
  f.game->viewer->lin_MouseMove(14);  // six segments first, so the V must hide four
  hover(f, 4);
  const MurkoScreen& s = f.screen();
  QCOMPARE(segments(f),
           (QList<QRect>{QRect(QPoint(6000, 5750), QPoint(870, 870)), QRect(QPoint(6000, 5750), QPoint(11160, 870))}));
  QCOMPARE(s.highlights().segment(1).color, QColor(0xC0, 0x00, 0xC0));
  QCOMPARE(s.highlights().segment(2).color, QColor(0xC0, 0x00, 0xC0));
  for (int k = 3; k <= 6; ++k) QVERIFY(!s.highlights().segment(k).visible);
}

void TestPaylineViewer::markerOneThenFourteen() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.game->viewer->Mnupaylines_Click();
  hover(f, 1);
  QCOMPARE(segments(f), QList<QRect>{QRect(QPoint(870, 3825), QPoint(11160, 3825))});
  QCOMPARE(f.screen().highlights().segment(1).color, QColor(0x00, 0xFF, 0xFF));
  hover(f, 14);
  QCOMPARE(visibleSegments(f), 6);
  QCOMPARE(segments(f).first(), QRect(QPoint(870, 1420), QPoint(2000, 1420)));
  QCOMPARE(segments(f).last(), QRect(QPoint(11160, 1420), QPoint(10100, 1420)));
  QCOMPARE(f.screen().highlights().segment(6).color, QColor(0xFF, 0xC0, 0xFF));
}

void TestPaylineViewer::markerTwentySixIsLineOne() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.game->viewer->Mnupaylines_Click();
  hover(f, 1);
  const QList<QRect> one = segments(f);
  const QColor colour = f.screen().highlights().segment(1).color;
  hover(f, 14);
  hover(f, 26);
  QCOMPARE(segments(f), one);
  QCOMPARE(f.screen().highlights().segment(1).color, colour);
}

void TestPaylineViewer::lineSevenInBlack() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.game->viewer->Mnupaylines_Click();
  hover(f, 7);
  QCOMPARE(visibleSegments(f), 4);
  for (int k = 1; k <= 4; ++k) QCOMPARE(f.screen().highlights().segment(k).color, QColor(Qt::black));
}

void TestPaylineViewer::leaving() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  MurkoScreen& s = f.screen();
  f.game->viewer->Mnupaylines_Click();
  QVERIFY(f.game->viewer->isOpen());
  // A line is drawn before leaving, so the zero count below shows that the return click clears it.
  hover(f, 5);
  s.controls().Btnreturn2game()->click();
  QVERIFY(f.host.timer("tmrlineflash")->isEnabled());
  QCOMPARE(visibleSegments(f), 0);
  QVERIFY(s.KeyPreview);
  for (int r = 1; r <= 5; ++r) QVERIFY(!s.reelParts().strip(r).isHidden() && !s.reelParts().window(r)->isHidden());
  for (int i = 1; i <= 6; ++i) QVERIFY(!s.controls().play(i)->isHidden() && s.controls().play(i)->isEnabled());
  QVERIFY(!s.controls().autoplayon()->isHidden() && s.controls().autoplayoff()->isHidden());
  for (QAction* a :
       {s.controls().mnuplayer(), s.controls().mnuabout(), s.controls().mnuptble(), s.controls().Mnupaylines()})
    QVERIFY(a->isVisible());
  QVERIFY(s.controls().Btnreturn2game()->isHidden());
  QVERIFY(!f.game->viewer->isOpen());
}

// Outside the viewer no marker draws its line, line 1's right-hand twin included.
void TestPaylineViewer::afterLeavingNoMarkerReacts() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.game->viewer->Mnupaylines_Click();
  f.screen().controls().Btnreturn2game()->click();
  // Every marker is hovered even though it is disabled, so any marker that still reacted would
  // leave a lit segment behind for the final count.
  for (int i = 1; i <= 26; ++i) {
    QVERIFY(!f.screen().highlights().marker(i)->isEnabled());
    hover(f, i);
  }
  QCOMPARE(visibleSegments(f), 0);
}

void TestPaylineViewer::unavailable_data() {
  QTest::addColumn<QString>("state");
  QTest::newRow("free spins") << "freespins";
  QTest::newRow("gamble panel open") << "gamble";
  QTest::newRow("a spin running") << "spin";
  QTest::newRow("autoplay running") << "autoplay";
}

// In each of the four states a click on the menu entry must open nothing: the viewer stays closed,
// the return button stays hidden and the menu entry stays in place.
void TestPaylineViewer::unavailable() {
  QFETCH(QString, state);
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  MurkoScreen& s = f.screen();
  if (state == "freespins") f.enterFreeSpins();
  if (state == "gamble") f.mode().enter(Mode::Gamble);
  if (state == "autoplay") f.setAutoplay(true);
  if (state == "spin") {
    // The viewer is asked for from inside a spin, while its reels are turning.
    given(f.m).credit(100);
    f.queueSpin(3, 3, 3, 3, 3);
    bool asked = false;
    // The hook runs on every sound the game plays. The first sound after the press clicks the menu
    // entry exactly once, while pressPlay is still inside the spin.
    f.host.onSound = [&](int n) {
      if (!asked && n != 122) {  // past the press sound: the reels are turning
        asked = true;
        f.game->viewer->Mnupaylines_Click();
      }
    };
    // Sound is switched on so the hook fires at all; the check on asked then shows that the click
    // really happened during the spin.
    given(f.m).soundonoff(kTrue);
    f.pressPlay(1);
    QVERIFY(asked);
  } else {
    f.game->viewer->Mnupaylines_Click();
  }
  QVERIFY(!f.game->viewer->isOpen());
  QVERIFY(s.controls().Btnreturn2game()->isHidden());
  QVERIFY(s.controls().Mnupaylines()->isVisible());
  // Gamble and autoplay leave Play disabled, and a refused viewer must not enable it again.
  if (state == "gamble" || state == "autoplay") QVERIFY(!s.controls().play(1)->isEnabled());
}

// QTEST_MAIN is used here, not the GUI-less main, because the screen's widgets need a full
// application object.
QTEST_MAIN(TestPaylineViewer)
#include "test_paylineviewer.moc"
