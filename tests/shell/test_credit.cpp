// Coins, notes and the space bar.
#include <QtTest>

#include "gamefixture.h"
#include "play/spinsequence.h"
#include "shell/creditinput.h"
#include "machinebuilder.h"

using namespace murko;

// Each slot is a Qt Test case run by QTEST_MAIN below, and each _data slot feeds rows to the slot
// of the same name without that suffix, which reads them through QFETCH.
class TestCredit : public QObject {
  Q_OBJECT
 private slots:
  void tenCoins();
  void creditAtTheTopOfTheRange_data();
  void creditAtTheTopOfTheRange();
  void note_data();
  void note();
  void noteDuringFreeSpinsDoesNothing();
  void spaceBar_data();
  void spaceBar();
  void heldSpaceIsDroppedDuringASpin();
};

void TestCredit::tenCoins() {
  GameFixture f;
  given(f.m).won(1234);
  control<QLabel>(f.screen(), "pannomoney")->show();
  // Each coin adds 20 to both the bank and the invested total, so ten coins take the bank from
  // 1234 to 1434 and the invested total from 0 to 200. The credit label shows the bank as dollars
  // and cents, so 1434 reads "$ 14.34".
  for (int i = 0; i < 10; ++i) f.game->credit->COINSIN_Click();
  QCOMPARE(f.m.bank(), 1434);
  QCOMPARE(f.m.amountinvested(), 200);
  QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), QString("1434"));
  QCOMPARE(control<QLabel>(f.screen(), "Lblcredit")->text(), QString("$ 14.34"));
  // Taking credit hides the no-money panel shown above, and both new totals are written to the
  // store under player1.
  QVERIFY(control<QLabel>(f.screen(), "pannomoney")->isHidden());
  QCOMPARE(f.store.read("zelto", "player1", "bank"), QString("1434"));
  QCOMPARE(f.store.read("zelto", "player1", "amountinvested"), QString("200"));
}

// Credit that would carry the bank or the invested total past the largest Long is refused
// whole: the books never hold one without the other.
void TestCredit::creditAtTheTopOfTheRange_data() {
  QTest::addColumn<bool>("note");
  QTest::addColumn<int>("bank");
  QTest::addColumn<int>("invested");
  QTest::addColumn<bool>("taken");
  QTest::newRow("coin, bank 2147483640") << false << 2147483640 << 40 << false;
  // A coin adds 20, so 2147483627 + 20 lands exactly on 2147483647, the largest 32-bit value,
  // while 2147483628 would pass it by one.
  QTest::newRow("coin, bank 2147483627 fits exactly") << false << 2147483627 << 40 << true;
  QTest::newRow("coin, bank 2147483628 is one over") << false << 2147483628 << 40 << false;
  QTest::newRow("coin, invested 2147483640") << false << 100 << 2147483640 << false;
  QTest::newRow("coin, invested 2147483627 fits exactly") << false << 100 << 2147483627 << true;
  QTest::newRow("note, bank 2147483640") << true << 2147483640 << 40 << false;
  QTest::newRow("note, invested 2147483640") << true << 100 << 2147483640 << false;
  // A note adds 5000: 2147478647 + 5000 = 2147483647 still fits, and one more does not.
  QTest::newRow("note, invested 2147478647 fits exactly") << true << 100 << 2147478647 << true;
  QTest::newRow("note, invested 2147478648 is one over") << true << 100 << 2147478648 << false;
}

void TestCredit::creditAtTheTopOfTheRange() {
  QFETCH(bool, note);
  QFETCH(int, bank);
  QFETCH(int, invested);
  QFETCH(bool, taken);
  GameFixture f;
  given(f.m).unbalancedBooks(bank, invested, 0, 0);  // only the two amounts at the top matter
  control<QLabel>(f.screen(), "pannomoney")->show();
  if (note)
    f.game->credit->notes_Click();
  else
    f.game->credit->COINSIN_Click();
  const int credits = note ? 5000 : 20;
  QCOMPARE(f.m.bank(), taken ? bank + credits : bank);
  QCOMPARE(f.m.amountinvested(), taken ? invested + credits : invested);
  // A refused credit writes nothing to the store and leaves the no-money panel showing.
  QCOMPARE(f.store.isEmpty(), !taken);
  QCOMPARE(control<QLabel>(f.screen(), "pannomoney")->isHidden(), taken);
  QCOMPARE(f.host.messages.size(), std::size_t(note && !taken ? 1 : 0));  // the note's limit message
}

void TestCredit::note_data() {
  QTest::addColumn<int>("bank");
  QTest::addColumn<int>("after");
  QTest::addColumn<int>("invested");
  // A note may bring the bank up to 50000 but not past it: 45000 + 5000 is exactly 50000, while
  // 45001 would end at 50001, so it is refused and the invested total stays 0.
  QTest::newRow("45000 reaches the ceiling") << 45000 << 50000 << 5000;
  QTest::newRow("45001 is refused") << 45001 << 45001 << 0;
  QTest::newRow("0") << 0 << 5000 << 5000;
}

void TestCredit::note() {
  QFETCH(int, bank);
  QFETCH(int, after);
  QFETCH(int, invested);
  GameFixture f;
  given(f.m).soundonoff(kTrue);
  given(f.m).won(bank);
  QString shownWhileOpen;
  int bankWhileOpen = -1;
  // Runs while the limit message is open. It records the bank, lets timers run for 500 ms and then
  // reads the bank label, to show that neither holds the refused 5000 while the box is up.
  f.host.onMessage = [&](const TestHost::Message&) {
    bankWhileOpen = f.m.bank();
    f.host.advance(500);  // timers keep running while the box is open
    shownWhileOpen = control<QLabel>(f.screen(), "PANELBANK")->text();
  };
  f.game->credit->notes_Click();
  // Sound 122 plays for every note, whether it is taken or refused.
  QCOMPARE(f.host.soundNumbers(), std::vector<int>{122});
  QCOMPARE(f.m.bank(), after);
  QCOMPARE(f.m.amountinvested(), invested);
  if (after == bank) {
    QCOMPARE(f.host.messages.size(), std::size_t(1));
    QCOMPARE(
        f.host.messages[0].text,
        QString("Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take toooo long !!!)"));
    QCOMPARE(f.host.messages[0].title, QString("Slot_Murko"));
    QCOMPARE(bankWhileOpen, bank);
    QVERIFY(shownWhileOpen != QString::number(bank + 5000));
  } else {
    QVERIFY(f.host.messages.empty());
    QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), QString::number(after));
  }
}

void TestCredit::noteDuringFreeSpinsDoesNothing() {
  GameFixture f;
  given(f.m).soundonoff(kTrue);
  given(f.m).freespinmode(true);
  f.game->credit->notes_Click();
  // In free-spin mode a note neither credits the bank nor plays any sound, even though sound is
  // switched on.
  QCOMPARE(f.m.bank(), 0);
  QVERIFY(f.host.sounds.empty());
}

void TestCredit::spaceBar_data() {
  QTest::addColumn<int>("bank");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("freespins");
  QTest::addColumn<bool>("spins");
  QTest::addColumn<int>("keyAfter");
  QTest::newRow("space spins") << 100 << int(' ') << false << true << int(' ');
  // Any key is rewritten to a space, but only a real space can start a spin.
  QTest::newRow("letter becomes a space, no spin") << 100 << int('a') << false << false << int(' ');
  QTest::newRow("space without credit") << 0 << int(' ') << false << false << int(' ');
  QTest::newRow("space during free spins") << 100 << int(' ') << true << false << int(' ');
}

void TestCredit::spaceBar() {
  QFETCH(int, bank);
  QFETCH(int, key);
  QFETCH(bool, freespins);
  QFETCH(bool, spins);
  QFETCH(int, keyAfter);
  GameFixture f;
  given(f.m).credit(bank);
  given(f.m).bet(2);
  if (freespins) f.enterFreeSpins();
  // A spin outcome is queued in every row, so the draw count afterwards tells whether the key
  // press started a spin.
  f.queueSpin(2, 10, 1, 1, 1);
  int k = key;
  f.game->credit->Form_KeyPress(k);
  QCOMPARE(k, keyAfter);
  QCOMPARE(f.rng.drawsMade() > 0, spins);
  // The key-press counter is back at zero after every press, whether or not a spin ran.
  QCOMPARE(int(f.game->credit->keypresscount), 0);
  if (spins) QCOMPARE(f.m.bank(), bank - 50);
  if (bank == 0) {
    // With no credit, space plays sound 119 even though sound was never switched on, prepares no
    // other sound and shows the no-money panel.
    QCOMPARE(f.host.soundNumbers(), std::vector<int>{119});  // even with sounds off
    QCOMPARE(f.host.soundPreparations, 0);                    // and nothing else made ready
    QVERIFY(control<QLabel>(f.screen(), "pannomoney")->isVisibleTo(&f.screen()));
  }
  if (freespins) QVERIFY(f.host.sounds.empty());
}

void TestCredit::heldSpaceIsDroppedDuringASpin() {
  GameFixture f;
  given(f.m).credit(100);
  given(f.m).soundonoff(kTrue);
  f.queueSpin(2, 10, 1, 1, 1);
  f.queueSpin(3, 3, 3, 3, 3);
  int k = ' ';
  f.game->credit->Form_KeyPress(k);
  // Repeated spaces while the reels are still running must neither start another spin nor use up
  // the second queued outcome.
  for (int repeat = 0; repeat < 3; ++repeat) {  // the key repeats while the reels run
    f.host.advance(10);
    QVERIFY(f.game->spin->spinRunning());
    k = ' ';
    f.game->credit->Form_KeyPress(k);
  }
  f.finishSpin();
  // Only the first press was counted, the counter is clear and autoplay is enabled again, so a
  // fresh press after the spin ends starts the second game.
  QCOMPARE(f.m.games(), 1);
  QCOMPARE(int(f.game->credit->keypresscount), 0);
  QVERIFY(f.screen().controls().autoplayon()->isEnabled());
  k = ' ';
  f.game->credit->Form_KeyPress(k);
  f.finishSpin();
  QCOMPARE(f.m.games(), 2);
}

QTEST_MAIN(TestCredit)
#include "test_credit.moc"
