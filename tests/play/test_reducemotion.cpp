// "Reduce motion" on the test host: the same spins at the same moments with the same books as
// without it, but reels that stand still until they stop and a win's display that does not flash.
#include <QtTest>

#include "art/picturebox.h"
#include "gamefixture.h"
#include "play/spinsequence.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
// Stops 1,1,1,1,1: a Moon in cell 1, the Devil in cell 5, King x3 on line 5 (cells 3, 5, 7).
// Then Moons on reels 1 and 3 with the Devil on 2: a series is awarded.
struct Played {
  QList<std::int64_t> spinEnds;  // virtual ms after the first press
  QList<std::int32_t> banks, totals, wagers;
  bool reelsMovedBeforeTheirStop = false;
  QSet<QString> moonPictures, devilPictures;
  QSet<bool> lineShown, frameShown;
  QList<int> finalTops;
};

Played play(bool reduceMotion) {
  GameFixture f;
  given(f.m).credit(1000);
  given(f.m).reducemotion(reduceMotion);
  f.screen().show();
  const std::int64_t start = f.host.now();
  Played out;
  const auto book = [&] {
    out.spinEnds << f.host.now() - start;
    out.banks << f.m.bank();
    out.totals << f.m.total();
    out.wagers << f.m.wager();
  };
  f.queueSpin(1, 1, 1, 1, 1);
  f.game->spin->play_Click(1);
  // Until a reel stops, it shows where the last spin left it (-1875) under Reduce motion.
  while (f.game->spin->spinRunning()) {
    f.host.runOneEvent();
    if (f.screen().reelParts().strip(5).topTwips() != -1875 &&
        f.screen().surface()->findChild<QWidget*>("reelveil(5)")->isVisible())
      out.reelsMovedBeforeTheirStop = true;
  }
  book();
  f.host.advance(300);  // the animations' first frames are up
  for (int tick = 0; tick < 30; ++tick) {
    f.host.advance(50);
    out.moonPictures << QString::number(f.screen().highlights().cell(1)->number());
    out.devilPictures << QString::number(f.screen().highlights().cell(5)->number());
    out.lineShown << f.screen().highlights().segment(1).visible;
    out.frameShown << f.screen().highlights().cell(3)->isVisible();
  }
  for (int r = 1; r <= 5; ++r) out.finalTops << f.screen().reelParts().strip(r).topTwips();
  f.host.advance(3000);
  f.queueSpin(1, 1, 12, 1, 1);
  f.rng.push(1);  // the award's sound
  f.pressPlay(1);
  book();
  return out;
}
}  // namespace

class TestReduceMotion : public QObject {
  Q_OBJECT
 private slots:
  void sameTimingAndBooksStillDisplay();
};

void TestReduceMotion::sameTimingAndBooksStillDisplay() {
  const Played moving = play(false);
  const Played still = play(true);
  QCOMPARE(still.spinEnds, moving.spinEnds);
  QCOMPARE(still.banks, moving.banks);
  QCOMPARE(still.totals, moving.totals);
  QCOMPARE(still.wagers, moving.wagers);
  QCOMPARE(still.finalTops, moving.finalTops);
  QVERIFY(!still.reelsMovedBeforeTheirStop);
  // Flashing: the Moon's and the Devil's frames turn, and the line blinks with its cells' frames.
  QVERIFY(moving.moonPictures.size() > 1);
  QVERIFY(moving.devilPictures.size() > 1);
  QCOMPARE(moving.lineShown, (QSet<bool>{true, false}));
  QCOMPARE(moving.frameShown, (QSet<bool>{true, false}));
  // Still: one picture each, the line and its frames lit throughout.
  QCOMPARE(still.moonPictures.size(), 1);
  QCOMPARE(still.devilPictures.size(), 1);
  QCOMPARE(still.lineShown, QSet<bool>{true});
  QCOMPARE(still.frameShown, QSet<bool>{true});
}

QTEST_MAIN(TestReduceMotion)
#include "test_reducemotion.moc"
