// Windows made ahead on the test host's virtual time: one once the game is idle, none while it
// is busy (a spin, a window up), one again after the last was taken and has gone.
#include <QtTest>

#include "gamefixture.h"
#include "play/spinsequence.h"
#include "shell/creditinput.h"
#include "shell/startup.h"
#include "shell/windowahead.h"

using namespace murko;

namespace {
constexpr int kAfter = WindowAhead<QWidget>::kAfterMs;
constexpr int kAfterClose = WindowAhead<QWidget>::kAfterCloseMs;

// A started game with credit, and a window made ahead whose makings it counts.
struct Fixture {
  Fixture() {
    if (!f.game->shell->Form_Load()) return;
    f.game->credit->notes_Click();
    ahead = std::make_unique<WindowAhead<QWidget>>(f.game->game, [this] {
      ++made;
      madeWhileBusy = madeWhileBusy || !f.mode().mayOpen(Door::Options);
      return new QWidget;
    });
  }
  GameFixture f;
  std::unique_ptr<WindowAhead<QWidget>> ahead;
  int made = 0;
  bool madeWhileBusy = false;
};
}  // namespace

class TestWindowAhead : public QObject {
  Q_OBJECT
 private slots:
  void madeOnceTheGameIsIdle_data();
  void madeOnceTheGameIsIdle();
  void madeAgainAfterOneIsTaken();
};

void TestWindowAhead::madeOnceTheGameIsIdle_data() {
  QTest::addColumn<QString>("busy");
  QTest::newRow("idle") << "";
  QTest::newRow("a spin") << "spin";
  QTest::newRow("a window open") << "window";
}

void TestWindowAhead::madeOnceTheGameIsIdle() {
  QFETCH(QString, busy);
  Fixture x;
  QVERIFY(x.ahead);
  GameFixture& f = x.f;
  const std::int64_t start = f.host.now();
  std::int64_t idleFrom = start;
  if (busy == "spin") {
    f.run(kAfter - 100);  // the first try comes while the reels turn
    f.queueSpin(2, 6, 1, 1, 1);
    f.game->spin->play_Click(1);
    QVERIFY(f.game->spin->spinRunning());
    f.finishSpin();
    QVERIFY(f.host.now() - start > kAfter);
    QCOMPARE(x.made, 0);
    QVERIFY(f.runUntil([&] { return f.mode().mayOpen(Door::Options); }, 60'000));
    idleFrom = f.host.now();
  } else if (busy == "window") {
    f.mode().windowOpened();
    f.run(3 * kAfter);
    QCOMPARE(x.made, 0);
    f.mode().windowClosed();
    idleFrom = f.host.now();
  }
  QVERIFY(f.runUntil([&] { return x.made > 0; }, 10 * kAfter));
  QVERIFY(!x.madeWhileBusy);
  if (busy.isEmpty()) QCOMPARE(f.host.now() - idleFrom, std::int64_t{kAfter});
  else QVERIFY(f.host.now() - idleFrom <= kAfter);  // at the next try after the game is idle
  f.run(10 * kAfter);
  QCOMPARE(x.made, 1);  // one spare at a time
}

void TestWindowAhead::madeAgainAfterOneIsTaken() {
  Fixture x;
  QVERIFY(x.ahead);
  GameFixture& f = x.f;
  f.run(kAfter);
  QCOMPARE(x.made, 1);
  std::unique_ptr<QWidget> taken(x.ahead->take());
  QCOMPARE(x.made, 1);  // the one made ahead
  f.run(5 * kAfter);
  QCOMPARE(x.made, 1);  // none while it is up

  // Gone while another window is up: made at the first try once that has closed.
  f.mode().windowOpened();
  taken.reset();
  f.run(3 * kAfter);
  QCOMPARE(x.made, 1);
  f.mode().windowClosed();
  QVERIFY(f.runUntil([&] { return x.made == 2; }, kAfter));

  // Gone in the player's own turn: made a quarter second later.
  taken.reset(x.ahead->take());
  taken.reset();
  f.run(kAfterClose - 1);
  QCOMPARE(x.made, 2);
  f.run(1);
  QCOMPARE(x.made, 3);
  QVERIFY(!x.madeWhileBusy);
}

QTEST_MAIN(TestWindowAhead)
#include "test_windowahead.moc"
