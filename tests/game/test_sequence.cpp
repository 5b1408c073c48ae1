// A handler's pauses on virtual time: steps inside steps run in order, a sequence ended where
// it stands leaves no pause to resume a step that is gone, and a running one is never cut off.
#include <QtTest>

#include "game/sequence.h"
#include "host/settings/store.h"
#include "testhost.h"

using namespace murko;

namespace {
struct Fixture {
  MemorySettingsStore store;
  TestHost host{store};
  QStringList seen;

  Step inner(const QString& name, int ms) {
    seen << name + " starts";
    co_await pause(host, ms);
    seen << QString("%1 after %2 ms").arg(name).arg(ms);
  }
  Step outer() {
    seen << "outer starts";
    co_await inner("first", 100);
    co_await inner("second", 50);
    seen << "outer ends";
  }
};
}  // namespace

class TestSequence : public QObject {
  Q_OBJECT
 private slots:
  void stepsInsideStepsRunInOrder();
  void cancelledMidPause();
  void aRunningSequenceIsNotCutOff();
};

void TestSequence::stepsInsideStepsRunInOrder() {
  Fixture f;
  Sequence sequence;
  QVERIFY(sequence.start(f.outer()));
  QCOMPARE(f.seen, (QStringList{"outer starts", "first starts"}));  // up to the first pause, at once
  QVERIFY(sequence.running());
  f.host.advance(99);
  QCOMPARE(f.seen.size(), 2);
  f.host.advance(1);
  QCOMPARE(f.seen.last(), QString("second starts"));
  f.host.advance(50);
  QCOMPARE(f.seen, (QStringList{"outer starts", "first starts", "first after 100 ms", "second starts",
                                "second after 50 ms", "outer ends"}));
  QVERIFY(!sequence.running());
  QCOMPARE(f.host.pauses, (std::vector<int>{100, 50}));
}

void TestSequence::cancelledMidPause() {
  Fixture f;
  {
    Sequence sequence;
    sequence.start(f.outer());
    f.host.advance(120);
    sequence.cancel();
    QVERIFY(!sequence.running());
    f.host.advance(1000);  // the pending pause comes due and resumes nothing
    QCOMPARE(f.seen.last(), QString("second starts"));
    QVERIFY(sequence.start(f.outer()));  // and the sequence may start again
  }
  // Dropped with its room, a sequence takes its pending pause along.
  f.host.advance(1000);
  QCOMPARE(f.seen.last(), QString("first starts"));
  QCOMPARE(f.host.pendingPauses(), std::size_t{0});
}

void TestSequence::aRunningSequenceIsNotCutOff() {
  Fixture f;
  Sequence sequence;
  sequence.start(f.outer());
  QVERIFY(!sequence.start(f.outer()));
  f.host.advance(200);
  QCOMPARE(f.seen.count("outer starts"), 1);
  QCOMPARE(f.seen.last(), QString("outer ends"));
}

QTEST_MAIN(TestSequence)
#include "test_sequence.moc"
