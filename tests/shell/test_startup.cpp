// Start-up and shutdown of the game screen on the test host.
#include <QtTest>

#include "art/picturebox.h"
#include "gamefixture.h"
#include "shell/creditinput.h"
#include "shell/startup.h"
#include "machinebuilder.h"

using namespace murko;

// Each slot builds its own GameFixture, so no store, host or machine state carries from one test
// into the next.
class TestStartup : public QObject {
  Q_OBJECT
 private slots:
  void firstRun();
  void storedPlayer_data();
  void storedPlayer();
  void largeFontsRefuse();
  void shutdownSavesOnceAndStopsTimers();
  void exitAndCloseLeaveTheSameStore();
};

// With nothing in the store, Form_Load falls back to defaults: machine pay 5, reel speed 1, sound
// off, all 25 lines at a bet of 1.
void TestStartup::firstRun() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  QCOMPARE(f.host.soundLoads, 1);
  QCOMPARE(f.screen().windowTitle(), QString("Current Player       "));
  QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), QString("0"));
  QCOMPARE(control<QLabel>(f.screen(), "Lblcredit")->text(), QString("$ 0"));
  QCOMPARE(int(f.m.machinepay()), 5);
  QCOMPARE(int(f.m.reelspeed()), 1);
  QCOMPARE(f.m.soundonoff(), kFalse);
  QVERIFY(f.host.sounds.empty());  // sounds are off on a first run, so no start-up sound
  QCOMPARE(f.host.soundPreparations, 0);  // and no clip is made ready for nothing
  QCOMPARE(int(f.m.linesplayed()), 25);
  QCOMPARE(int(f.m.betperline()), 1);
  // Markers 1 to 25 each carry their own number and start disabled.
  for (int i = 1; i <= 25; ++i) {
    QCOMPARE(f.screen().highlights().marker(i)->number(), i);
    QVERIFY(!f.screen().highlights().marker(i)->isEnabled());
  }
  QCOMPARE(f.screen().highlights().marker(26)->number(), 1);
  QVERIFY(f.host.enabledTimers().isEmpty());  // nothing runs until the first spin
  QVERIFY(f.store.isEmpty());                 // and nothing is written
  QCOMPARE(f.screen().pos().x(), 0);
}

// Each row stores one bank value and expects PANELBANK to show it as it is and Lblcredit to show
// it divided by 100, so 1234 gives "$ 12.34". Text such as "abc" and a negative value both end as
// 0 with this fixture's books.
void TestStartup::storedPlayer_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("value");
  QTest::addColumn<QString>("panelbank");
  QTest::addColumn<QString>("lblcredit");
  QTest::newRow("bank 5") << "bank"
                          << "5"
                          << "5"
                          << "$ 0.05";
  QTest::newRow("bank abc stays 0") << "bank"
                                    << "abc"
                                    << "0"
                                    << "$ 0";
  QTest::newRow("bank -500 is worked out from the books") << "bank"
                                                         << "-500"
                                                         << "0"
                                                         << "$ 0";
  QTest::newRow("bank 1234") << "bank"
                             << "1234"
                             << "1234"
                             << "$ 12.34";
}

// The stored player has a name, and soundonoff is "-1". Unlike the first run, sound is then on, so
// sound 111 plays and clips are prepared.
void TestStartup::storedPlayer() {
  QFETCH(QString, key);
  QFETCH(QString, value);
  QFETCH(QString, panelbank);
  QFETCH(QString, lblcredit);
  GameFixture f;
  // The row's key goes into the same player1 section as the name and sound setting, so a single
  // section read supplies all three.
  f.store.writeSection("zelto", "player1", {{key, value}, {"currentplayer", "Vlad"}, {"soundonoff", "-1"}});
  QVERIFY(f.game->shell->Form_Load());
  QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), panelbank);
  QCOMPARE(control<QLabel>(f.screen(), "Lblcredit")->text(), lblcredit);
  QCOMPARE(f.screen().windowTitle(), QString("Current Player       Vlad"));
  QCOMPARE(f.host.soundNumbers(), std::vector<int>{111});
  QVERIFY(f.host.soundPreparations > 0);  // the sound is on: every clip is made ready
}

// A host at 120 dpi makes Form_Load return false before the stored player is loaded. The bank
// stays 0 although 700 is stored, and no sounds are loaded.
void TestStartup::largeFontsRefuse() {
  GameFixture f;
  f.host.dpi = 120;
  f.store.writeSection("zelto", "player1", {{"bank", "700"}});
  // The write count is taken after the test's own setup, so the final comparison counts only what
  // the game writes.
  const auto writes = f.store.writes().size();
  QVERIFY(!f.game->shell->Form_Load());
  QCOMPARE(f.host.messages.size(), std::size_t(1));
  QCOMPARE(f.host.messages[0].title, QString("               LARGE FONTS BEING USED !!!"));
  const QStringList lines = f.host.messages[0].text.split('\r');
  QCOMPARE(lines.size(), 12);  // eleven lines, each ended by a carriage return
  QCOMPARE(lines[0], QString("You are still using Large Fonts!!,This Game Will Not Run Correctly."));
  QCOMPARE(lines[7], QString("Select SMALL Fonts (or 96 DPI)"));
  QCOMPARE(lines[9], QString(""));
  QCOMPARE(lines[10], QString("To Change Back After Do The Reverse :-"));
  QCOMPARE(f.m.screendpi(), 120);
  QCOMPARE(f.host.quitRequests, 0);  // the game ends once the notice is answered
  // The quit is posted, not done at once, so it counts only after the posted work runs.
  f.host.runPosted();
  QCOMPARE(f.host.quitRequests, 1);
  QCOMPARE(f.host.soundLoads, 0);
  QCOMPARE(f.m.bank(), 0);
  QVERIFY(!f.screen().isVisible());
  f.game->shell->Form_QueryUnload();  // the ending closes the window: still nothing saved
  QCOMPARE(f.store.writes().size(), writes);
}

// Sound is turned on and credit set only after loading, so the exit sound (122) and the saved bank
// (420) come from the live machine state, not the store.
void TestStartup::shutdownSavesOnceAndStopsTimers() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  given(f.m).soundonoff(kTrue);
  given(f.m).credit(420);
  f.host.screen = QSize(800, 600);
  for (const char* name : {"tmrlineflash", "Timer4", "Timerwincounter", "tmrautospin"})
    f.host.timer(name)->setEnabled(true);
  // Exit and the unload that follows both run, yet the store must hold exactly one batch, so
  // saving happens only once across the two.
  f.game->shell->mnuexit_Click();
  f.game->shell->Form_QueryUnload();  // the unload that follows the Exit command
  QCOMPARE(f.host.soundNumbers(), std::vector<int>{122});
  QCOMPARE(f.store.writes().size(), qsizetype(1));
  QCOMPARE(f.store.read("zelto", "player1", "bank"), QString("420"));
  QCOMPARE(f.host.screen, QSize(1024, 768));  // the user's display mode is back
  QVERIFY(f.host.enabledTimers().isEmpty());
  QCOMPARE(f.host.quitRequests, 1);
}

// The same stored player and one coin insert are run twice: once ended by the Exit command, once
// by closing the window.
void TestStartup::exitAndCloseLeaveTheSameStore() {
  QList<MemorySettingsStore::Batch> stored[2];
  for (int way = 0; way < 2; ++way) {
    GameFixture f;
    f.store.writeSection("zelto", "player1", {{"bank", "300"}, {"machinepay", "4"}, {"currentplayer", "Ada"}});
    QVERIFY(f.game->shell->Form_Load());
    f.game->credit->COINSIN_Click();
    if (way == 0)
      f.game->shell->mnuexit_Click();
    else
      f.screen().close();
    // Writes are copied out while the fixture still exists, since each fixture ends with its loop
    // pass.
    stored[way] = f.store.writes();
  }
  // Both ways must write the same number of batches and the same final values.
  QCOMPARE(stored[0].size(), stored[1].size());
  QCOMPARE(stored[0].back().values, stored[1].back().values);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
