// Coins, notes and the space bar.
#include <QtTest>

#include "gamefixture.h"
#include "play/spinsequence.h"
#include "shell/creditinput.h"

using namespace murko;

class TestCredit : public QObject {
  Q_OBJECT
 private slots:
  void tenCoins();
  void coinAtTheTopOfTheRange();
  void note_data();
  void note();
  void noteDuringFreeSpinsDoesNothing();
  void spaceBar_data();
  void spaceBar();
  void heldSpaceIsDroppedDuringASpin();
};

void TestCredit::tenCoins() {
  GameFixture f;
  f.m.bank = 1234;
  f.screen().pannomoney->show();
  for (int i = 0; i < 10; ++i) f.game->credit->COINSIN_Click();
  QCOMPARE(f.m.bank, 1434);
  QCOMPARE(f.m.amountinvested, 200);
  QCOMPARE(f.screen().PANELBANK->text(), QString("1434"));
  QCOMPARE(f.screen().Lblcredit->text(), QString("$ 14.34"));
  QVERIFY(f.screen().pannomoney->isHidden());
  QCOMPARE(f.store.read("zelto", "player1", "bank"), QString("1434"));
  QCOMPARE(f.store.read("zelto", "player1", "amountinvested"), QString("200"));
}

// An addition that would overflow a Long is skipped; the rest of the press still runs.
void TestCredit::coinAtTheTopOfTheRange() {
  GameFixture f;
  f.m.bank = INT32_MAX - 5;
  f.m.amountinvested = 40;
  f.game->credit->COINSIN_Click();
  QCOMPARE(f.m.bank, INT32_MAX - 5);
  QCOMPARE(f.m.amountinvested, 60);
}

void TestCredit::note_data() {
  QTest::addColumn<int>("bank");
  QTest::addColumn<int>("after");
  QTest::addColumn<int>("invested");
  QTest::newRow("45000 reaches the ceiling") << 45000 << 50000 << 5000;
  QTest::newRow("45001 is refused") << 45001 << 45001 << 0;
  QTest::newRow("0") << 0 << 5000 << 5000;
}

void TestCredit::note() {
  QFETCH(int, bank);
  QFETCH(int, after);
  QFETCH(int, invested);
  GameFixture f;
  f.m.soundonoff = kTrue;
  f.m.bank = bank;
  QString shownWhileOpen;
  int bankWhileOpen = -1;
  f.host.onMessage = [&](const TestHost::Message&) {
    bankWhileOpen = f.m.bank;
    f.host.advance(500);  // timers keep running while the box is open
    shownWhileOpen = f.screen().PANELBANK->text();
  };
  f.game->credit->notes_Click();
  QCOMPARE(f.host.soundNumbers(), std::vector<int>{122});
  QCOMPARE(f.m.bank, after);
  QCOMPARE(f.m.amountinvested, invested);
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
    QCOMPARE(f.screen().PANELBANK->text(), QString::number(after));
  }
}

void TestCredit::noteDuringFreeSpinsDoesNothing() {
  GameFixture f;
  f.m.soundonoff = kTrue;
  f.m.freespinmode = kTrue;
  f.game->credit->notes_Click();
  QCOMPARE(f.m.bank, 0);
  QVERIFY(f.host.sounds.empty());
}

void TestCredit::spaceBar_data() {
  QTest::addColumn<int>("bank");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("freespins");
  QTest::addColumn<bool>("spins");
  QTest::addColumn<int>("keyAfter");
  QTest::newRow("space spins") << 100 << int(' ') << false << true << int(' ');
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
  f.m.bank = bank;
  f.m.betperline = 2;
  f.m.freespinmode = freespins ? kTrue : kFalse;
  f.queueSpin(2, 10, 1, 1, 1);
  int k = key;
  f.game->credit->Form_KeyPress(k);
  QCOMPARE(k, keyAfter);
  QCOMPARE(f.rng.drawsMade() > 0, spins);
  QCOMPARE(int(f.m.keypresscount), 0);
  if (spins) QCOMPARE(f.m.bank, bank - 50);
  if (bank == 0) {
    QCOMPARE(f.host.soundNumbers(), std::vector<int>{119});  // even with sounds off
    QVERIFY(f.screen().pannomoney->isVisibleTo(&f.screen()));
  }
  if (freespins) QVERIFY(f.host.sounds.empty());
}

void TestCredit::heldSpaceIsDroppedDuringASpin() {
  GameFixture f;
  f.m.bank = 100;
  f.m.soundonoff = kTrue;
  f.queueSpin(2, 10, 1, 1, 1);
  f.queueSpin(3, 3, 3, 3, 3);
  int repeats = 0;
  f.host.onSound = [&](int sound) {
    if (sound == 106 && repeats < 3) {  // the key repeats while the reels run
      ++repeats;
      int k = ' ';
      f.game->credit->Form_KeyPress(k);
    }
  };
  int k = ' ';
  f.game->credit->Form_KeyPress(k);
  QCOMPARE(f.m.games, 1);
  QCOMPARE(int(f.m.keypresscount), 0);
  QVERIFY(f.screen().autoplayon->isEnabled());
  f.host.onSound = nullptr;
  f.game->credit->Form_KeyPress(k);
  QCOMPARE(f.m.games, 2);
}

QTEST_MAIN(TestCredit)
#include "test_credit.moc"
