// A shutdown at any moment leaves a store that is either untouched or a player whose books
// balance: bank + what is still owed = invested + won - wagered, in what was saved.
#include <QtTest>

#include "gamefixture.h"
#include "play/spinsequence.h"
#include "shell/creditinput.h"
#include "shell/startup.h"

using namespace murko;

namespace {
// A player with some history whose books balance: 2000 + 500 - 1500 = 1000.
void storeKeep(MemorySettingsStore& store, int reelspeed = 10) {
  store.writeSection("zelto", "player1",
                     {{"howmanyspins", "3"},
                      {"soundonoff", "0"},
                      {"machinepay", "4"},
                      {"winroll", "1"},
                      {"reelspeed", QString::number(reelspeed)},
                      {"amountinvested", "2000"},
                      {"wager", "1500"},
                      {"total", "500"},
                      {"bank", "1000"},
                      {"games", "60"},
                      {"currentplayer", "Keep"}});
}

int value(const MemorySettingsStore::Batch& batch, const char* key) {
  for (const auto& [k, v] : batch.values)
    if (k == QLatin1String(key)) return v.toInt();
  return 0;
}

bool balances(const MemorySettingsStore::Batch& b) {
  return value(b, "bank") == value(b, "amountinvested") + value(b, "total") - value(b, "wager");
}

// Every stop of a spin that wins 40 on 25 lines at 1 credit (two scatters show too).
void queueWinningSpin(GameFixture& f) { f.queueSpin(1, 1, 1, 1, 1); }

// How many pauses a winning spin at the stored reel speed takes.
int waitsOfAWinningSpin() {
  GameFixture f;
  storeKeep(f.store);
  f.game->shell->Form_Load();
  const auto before = f.host.pauses.size();
  queueWinningSpin(f);
  f.pressPlay(1);
  return static_cast<int>(f.host.pauses.size() - before);
}
}  // namespace

class TestShutdown : public QObject {
  Q_OBJECT
 private slots:
  void requestWhileTheWindowComesUp_data();
  void requestWhileTheWindowComesUp();
  void requestAtEveryWaitOfAWinningSpin_data();
  void requestAtEveryWaitOfAWinningSpin();
  void everySaveOfAPlayingGameBalances();
  void failedSavesAreToldOnceAndRetriedAtTheEnd();
};

void TestShutdown::requestWhileTheWindowComesUp_data() {
  QTest::addColumn<bool>("closeButton");
  QTest::newRow("signal or session end") << false;
  QTest::newRow("window closed") << true;
}

// Before the player is loaded there is nothing to save: saving then would write an empty
// player over the stored one. The game ends, and later requests change nothing.
void TestShutdown::requestWhileTheWindowComesUp() {
  QFETCH(bool, closeButton);
  GameFixture f;
  storeKeep(f.store);
  const auto writes = f.store.writes().size();
  f.host.onWait = [&] {
    f.host.onWait = nullptr;
    if (closeButton)
      f.screen().close();
    else
      f.game->shell->Form_QueryUnload();
  };
  QVERIFY(!f.game->shell->Form_Load());
  QVERIFY(f.game->shell->shutDown());
  QCOMPARE(f.host.quitRequests, 1);
  QCOMPARE(f.host.soundLoads, 0);
  f.game->shell->Form_QueryUnload();
  f.game->shell->mnuexit_Click();
  QCOMPARE(f.host.quitRequests, 1);
  QCOMPARE(f.store.writes().size(), writes);
  QCOMPARE(f.store.read("zelto", "player1", "bank"), QString("1000"));
}

void TestShutdown::requestAtEveryWaitOfAWinningSpin_data() {
  QTest::addColumn<int>("wait");
  const int waits = waitsOfAWinningSpin();
  QVERIFY(waits > 200);  // reel speed 10: a pause at every move of the reels
  for (int wait = 1; wait <= waits; ++wait) QTest::addRow("wait %d of %d", wait, waits) << wait;
}

// The stake and the win are booked before the reels turn, the win reaches the bank when
// they stop: a shutdown in between saves the win as part of the bank, and is the last save.
void TestShutdown::requestAtEveryWaitOfAWinningSpin() {
  QFETCH(int, wait);
  GameFixture f;
  storeKeep(f.store);
  QVERIFY(f.game->shell->Form_Load());
  qsizetype writesAtShutdown = 0;
  const auto before = f.host.pauses.size();
  queueWinningSpin(f);
  f.game->spin->play_Click(1);
  // The request comes from the event loop while the spin's wait-th pause runs.
  while (f.host.pauses.size() - before < std::size_t(wait)) f.host.runOneEvent();
  f.game->shell->Form_QueryUnload();
  writesAtShutdown = f.store.writes().size();
  f.host.advance(5000);
  QVERIFY(f.game->shell->shutDown());
  const auto& writes = f.store.writes();
  QCOMPARE(writes.size(), writesAtShutdown);  // the shutdown's save is the last one
  for (const MemorySettingsStore::Batch& batch : writes) QVERIFY(balances(batch));
  const MemorySettingsStore::Batch& saved = writes.back();
  QVERIFY2(balances(saved), qPrintable(QStringLiteral("bank %1 invested %2 total %3 wager %4")
                                           .arg(value(saved, "bank"))
                                           .arg(value(saved, "amountinvested"))
                                           .arg(value(saved, "total"))
                                           .arg(value(saved, "wager"))));
  QCOMPARE(value(saved, "amountinvested"), 2000);
  const bool spun = value(saved, "games") == 61;  // the spin is booked from its first draw
  QCOMPARE(value(saved, "bank"), spun ? 1000 - 25 + 40 : 1000);
  QCOMPARE(f.m.bank(), 1000 - 25 + 40);  // in memory the spin ran out as usual
}

// Coins, a winning spin, a losing one, another coin: each save balances.
void TestShutdown::everySaveOfAPlayingGameBalances() {
  GameFixture f;
  storeKeep(f.store, 1);
  QVERIFY(f.game->shell->Form_Load());
  f.game->credit->COINSIN_Click();
  queueWinningSpin(f);
  f.pressPlay(1, 3000);
  f.queueSpin(2, 10, 1, 1, 1);
  f.pressPlay(1, 3000);
  f.game->credit->COINSIN_Click();
  f.game->shell->mnuexit_Click();
  QCOMPARE(f.store.writes().size(), qsizetype(6));
  for (const MemorySettingsStore::Batch& batch : f.store.writes()) QVERIFY(balances(batch));
  QCOMPARE(value(f.store.writes().back(), "bank"), 1000 + 20 - 25 + 40 - 25 + 20);
}

// The player hears of the first save that failed, not of every one, plays on, hears when
// saving works again, and at the end may retry until the save is through.
void TestShutdown::failedSavesAreToldOnceAndRetriedAtTheEnd() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.store.setFailWrites(true);
  for (int i = 0; i < 3; ++i) f.game->credit->COINSIN_Click();
  f.host.runPosted();
  QCOMPARE(f.host.messages.size(), std::size_t{1});
  QVERIFY(f.host.messages.back().text.startsWith("Sorry... Your game could not be saved !!!"));
  QCOMPARE(f.host.messages.back().title, QString("Slot_Murko"));
  f.store.setFailWrites(false);
  f.game->credit->COINSIN_Click();
  f.host.runPosted();
  QCOMPARE(f.host.messages.size(), std::size_t{2});
  QCOMPARE(f.store.read("zelto", "player1", "bank"), QString("80"));

  f.store.setFailWrites(true);
  f.game->credit->COINSIN_Click();
  int asked = 0;
  f.host.onMessage = [&](const TestHost::Message& message) {
    if (message.buttons == MessageButtons::YesNo && ++asked == 2) f.store.setFailWrites(false);
  };
  f.host.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
  f.game->shell->Form_QueryUnload();
  f.host.runPosted();
  QCOMPARE(asked, 2);  // tried again while still failing, then once more after room was made
  QCOMPARE(f.store.read("zelto", "player1", "bank"), QString("100"));
  // The notice of the fifth coin's failed save was still waiting: once the game ends it no
  // longer shows; the two questions did.
  QCOMPARE(f.host.messages.size(), std::size_t{4});
}

QTEST_MAIN(TestShutdown)
#include "test_shutdown.moc"
