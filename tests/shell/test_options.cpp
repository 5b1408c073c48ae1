// The options dialog and the Options menu command on the test host.
#include <QtTest>

#include "art/picturebox.h"
#include "gamefixture.h"
#include "play/spinsequence.h"
#include "screen/autoplaysettings.h"
#include "screen/frmmurkooptions.h"
#include "shell/autoplayoptions.h"
#include "shell/creditinput.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "shell/windowplace.h"
#include "screen/cabinetview.h"
#include "screen/murkoscreen.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
// Drives the Options menu command as a player would and returns the dialog it opened. If no dialog
// appears, qFatal stops the whole run, because every later step would use it. Tests that expect
// the menu to open nothing call mnuplayer_Click themselves and check dialog() for null instead.
FrmMurkoOptions& openOptions(GameFixture& f) {
  f.game->options->mnuplayer_Click();
  FrmMurkoOptions* d = f.game->options->dialog();
  if (!d) qFatal("the options dialog did not open");
  return *d;
}

// Types the name one key at a time into player1 and then presses Return. This way the dialog's own
// Enter handling decides whether the name is taken, rather than a setText. names() checks that the
// Return itself never ends up in the text.
void typeName(FrmMurkoOptions& d, const QString& name) {
  QTest::keyClicks(d.player1, name);
  QTest::keyClick(d.player1, Qt::Key_Return);
}
}  // namespace

// Each test slot builds its own GameFixture, so no store, host or model state carries from one
// test to the next. Each _data slot feeds its rows to the slot of the same name through QFETCH.
class TestOptions : public QObject {
  Q_OBJECT
 private slots:
  void freshStore();
  void autoplaySettings_data();
  void autoplaySettings();
  void statistics_data();
  void statistics();
  void names_data();
  void names();
  void deleteKeepsNameAndOptions_data();
  void deleteKeepsNameAndOptions();
  void optionsTakeEffectAtOnce();
  void reduceMotionIsEachPlayersOwn();
  void switchingSlotsLoadsThatPlayer();
  void switchingSlotsDropsTheWinOnShow();
  void switchingToAPlayerWithASeriesPlaysItOn();
  void switchingToAnUnreadablePlayerKeepsACopy();
  void noPlayerChangeWhileSavesFail();
  void closingSavesAndBringsTheGameBack();
  void screenSize();
  void screenSizeWhereTheDisplayCannotSwitch();
  void originalModeStoredBeforeTheSwitchAndUndoneAtTheNextStart();
  void fullScreenFromOptionsAndKeys();
  void windowPlaceComesBack_data();
  void windowPlaceComesBack();
  void keptPlaceFitsTheScreen_data();
  void keptPlaceFitsTheScreen();
  void maximizedAndRestoredByTheWindowManager_data();
  void maximizedAndRestoredByTheWindowManager();
  void notDuringFreeSpinsOrGamble();
};

// With nothing stored, opening the dialog shows six vacant slots with slot 1 chosen, every
// statistics label without a number, and the first choice of each option group. The gamble offer
// made just before opening must also be switched off while the dialog is up.
void TestOptions::freshStore() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.mode().offerGamble(true);
  FrmMurkoOptions& d = openOptions(f);
  QVERIFY(d.isVisible());
  QVERIFY(!f.screen().isEnabled());  // the main window set aside
  QVERIFY(!f.screen().controls().doublebutton()->isEnabled());
  // The slot buttons are read from index 1 to 6.
  for (int i = 1; i <= 6; ++i) QCOMPARE(d.machine[i]->text(), QString("Vacant"));
  QVERIFY(d.machine[1]->isChecked());
  QCOMPARE(d.lblcurrentplayer->text(), QString("Current Player    "));
  QCOMPARE(d.lblgames->text(), QString("Games Played      "));
  QCOMPARE(d.lblwager->text(), QString("Total Wagered     "));
  QCOMPARE(d.lbltotalwon->text(), QString("Total Won      "));
  QCOMPARE(d.lblwinlose->text(), QString("Winning/Losing     "));
  QCOMPARE(d.lblreturned->text(), QString("Returned To Player     "));
  QCOMPARE(d.lblinvested->text(), QString("Total Invested      "));
  QCOMPARE(d.lblfreespins->text(), QString("Freespins Won     "));
  // The expected starting choices are sounds[2], Amtpayout[0], and setspeed[0], which the label
  // shows as speed 1. The win counter's " OFF" text sits on wincounter[2] while wincounter[1] is
  // blank.
  QVERIFY(d.sounds[2]->isChecked());
  QVERIFY(d.Amtpayout[0]->isChecked());
  QVERIFY(d.setspeed[0]->isChecked());
  QCOMPARE(d.speedlab->text(), QString("Current Speed =   1"));
  QVERIFY(d.wincounter[2]->isChecked());
  QCOMPARE(d.wincounter[2]->text(), QString(" OFF"));
  QCOMPARE(d.wincounter[1]->text(), QString());
  QCOMPARE(d.lblplayername->text(), QString("Input Player Name                                  Then Enter"));
  QCOMPARE(d.fastslow->text(), QString("<<<Faster                       Slower>>>"));
  QCOMPARE(d.btnokplayer->text(), QString("O.K. Close and save changes"));
  QCOMPARE(d.Text1->text(), QString("Note :- Some machines \nmay not support this \noption."));
  QVERIFY(f.host.sounds.empty());  // sound is off
  // Opening stored the player first: the slot being left is never lost.
  QCOMPARE(f.store.read("zelto", "player1", "machinepay"), QString("5"));
}

// Each row gives the stored games, wager and total won, and the Returned To Player label it should
// produce. The percentage drops its fraction. For example, 150 of 200 gives 75, 29 of 100 gives
// 29, and 200 of 300 (66.67) gives 66. With a wager of 0 the label's expected text is empty.
void TestOptions::statistics_data() {
  QTest::addColumn<int>("games");
  QTest::addColumn<int>("wager");
  QTest::addColumn<int>("total");
  QTest::addColumn<QString>("returned");
  QTest::newRow("75 per cent") << 10 << 200 << 150 << "Returned To Player     % 75";
  QTest::newRow("rounded down, exactly") << 3 << 100 << 29 << "Returned To Player     % 29";
  QTest::newRow("two thirds") << 3 << 300 << 200 << "Returned To Player     % 66";
  QTest::newRow("nothing wagered keeps the label") << 10 << 0 << 150 << "";
}

// Bank 500 and invested 600 are the same in every row, so Winning/Losing reads 500 - 600 = -100
// whatever the row's numbers are. The stored name "Vlad" must appear upper-cased both on the label
// and on slot 1's button.
void TestOptions::statistics() {
  QFETCH(int, games);
  QFETCH(int, wager);
  QFETCH(int, total);
  QFETCH(QString, returned);
  GameFixture f;
  f.store.writeSection("zelto", "player1",
                       {{"games", QString::number(games)},
                        {"wager", QString::number(wager)},
                        {"total", QString::number(total)},
                        {"bank", "500"},
                        {"amountinvested", "600"},
                        {"howmanyspins", "30"},
                        {"currentplayer", "Vlad"}});
  QVERIFY(f.game->shell->Form_Load());
  FrmMurkoOptions& d = openOptions(f);
  QCOMPARE(d.lblcurrentplayer->text(), QString("Current Player    VLAD"));
  // The filled-in labels carry their own fixed padding, wider than the empty ones in freshStore.
  // The comparisons are exact, so any change to the spacing will fail them.
  QCOMPARE(d.lblgames->text(), QString("Games Played            %1").arg(games));
  QCOMPARE(d.lblwager->text(), QString("Total Wagered           %1").arg(wager));
  QCOMPARE(d.lbltotalwon->text(), QString("Total Won                   %1").arg(total));
  QCOMPARE(d.lblwinlose->text(), QString("Winning/Losing           -100"));
  QCOMPARE(d.lblreturned->text(), returned);
  QCOMPARE(d.lblinvested->text(), QString("Total Invested             600"));
  QCOMPARE(d.lblfreespins->text(), QString("Freespins Won            30"));
  QCOMPARE(d.machine[1]->text(), QString("VLAD"));
}

// Twelve characters are taken as typed, thirteen are refused with "Name Too Long", and an empty
// entry is refused with "Nothing Entered". In each refused row the stored "Old" name must stay in
// place.
void TestOptions::names_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("stored");
  QTest::newRow("twelve characters, as typed") << "Elisabeth Ba"
                                               << ""
                                               << "Elisabeth Ba";
  QTest::newRow("thirteen is too long") << "Elisabeth Bat"
                                        << "Name Too Long"
                                        << "Old";
  QTest::newRow("nothing") << ""
                           << "Nothing Entered"
                           << "Old";
}

// The stored player is "Old" with a bank of 40. Whatever is typed, the bank read back at the end
// must still be 40, so taking a name rewrites only the name and nothing else in the player's
// section.
void TestOptions::names() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  QFETCH(QString, stored);
  GameFixture f;
  f.store.writeSection("zelto", "player1", {{"currentplayer", "Old"}, {"bank", "40"}});
  QVERIFY(f.game->shell->Form_Load());
  FrmMurkoOptions& d = openOptions(f);
  typeName(d, typed);
  // The message checks below come after runPosted, because the refusal box is only shown when
  // posted work runs.
  f.host.runPosted();                      // the box is answered
  QCOMPARE(d.player1->text(), QString());  // cleared either way, Enter never in it
  if (message.isEmpty()) {
    QVERIFY(f.host.messages.empty());
  } else {
    QCOMPARE(f.host.messages.size(), std::size_t(1));
    QCOMPARE(f.host.messages[0].text, message);
    QCOMPARE(f.host.messages[0].title, QString("Slot_Murko"));
    QCOMPARE(f.host.messages[0].icon, MessageIcon::Information);
  }
  // A name that is taken, or one that is kept, must agree in five places: the model, the store,
  // the dialog's label, slot 1's button and the main window's title. The last three show it
  // upper-cased.
  QCOMPARE(QString::fromStdString(f.m.currentplayer()), stored);
  QCOMPARE(f.store.read("zelto", "player1", "currentplayer"), stored);
  QCOMPARE(d.lblcurrentplayer->text(), "Current Player  " + stored.toUpper());
  QCOMPARE(d.machine[1]->text(), stored.toUpper());
  QCOMPARE(f.screen().windowTitle(), "Current Player       " + stored.toUpper());
  QCOMPARE(f.store.read("zelto", "player1", "bank"), QString("40"));
}

void TestOptions::deleteKeepsNameAndOptions_data() {
  QTest::addColumn<bool>("yes");
  QTest::newRow("yes") << true;
  QTest::newRow("no") << false;
}

// The Yes row must zero the bank, games played, amount invested and free spins won. In both rows
// the name and the four options (sound, payout, win roll, reel speed) must stay as stored.
void TestOptions::deleteKeepsNameAndOptions() {
  QFETCH(bool, yes);
  GameFixture f;
  f.store.writeSection("zelto", "player1",
                       {{"currentplayer", "Mina"},
                        {"bank", "900"},
                        {"games", "12"},
                        {"wager", "300"},
                        {"total", "200"},
                        {"amountinvested", "1000"},
                        {"howmanyspins", "20"},
                        {"soundonoff", "-1"},
                        {"machinepay", "3"},
                        {"winroll", "1"},
                        {"reelspeed", "8"}});
  QVERIFY(f.game->shell->Form_Load());
  FrmMurkoOptions& d = openOptions(f);
  // The answer is queued on the host before the click, so that the host can hand it back when it
  // runs the question's box.
  f.host.answers.push_back(yes ? MessageAnswer::Yes : MessageAnswer::No);
  d.Btndeletedetails->click();
  QCOMPARE(f.host.messages.back().text, QString("Are you sure you want to Delete Current Player's Details ?"));
  QCOMPARE(f.host.messages.back().icon, MessageIcon::Critical);
  QCOMPARE(f.host.messages.back().buttons, MessageButtons::YesNo);
  // Asked, not yet answered: nothing is deleted and the dialog stays until the answer comes.
  QVERIFY(f.game->options->dialog());
  QCOMPARE(f.store.read("zelto", "player1", "bank"), QString("900"));
  QVERIFY(f.mode().messageBoxUp());
  // Only runPosted delivers the queued answer. Until then messageBoxUp() stays true, the dialog
  // stays open and the stored bank is still 900.
  f.host.runPosted();
  QVERIFY(!f.mode().messageBoxUp());
  QVERIFY(!f.game->options->dialog());  // the dialog closes either way
  QVERIFY(f.screen().isEnabled());
  const auto read = [&](const char* key) { return f.store.read("zelto", "player1", key); };
  QCOMPARE(read("currentplayer"), QString("Mina"));
  QCOMPARE(read("soundonoff"), QString("-1"));
  QCOMPARE(read("machinepay"), QString("3"));
  QCOMPARE(read("winroll"), QString("1"));
  QCOMPARE(read("reelspeed"), QString("8"));
  QCOMPARE(read("bank"), QString(yes ? "0" : "900"));
  QCOMPARE(read("games"), QString(yes ? "0" : "12"));
  QCOMPARE(read("amountinvested"), QString(yes ? "0" : "1000"));
  QCOMPARE(read("howmanyspins"), QString(yes ? "0" : "20"));
  // The bank panel on the main screen must show the new bank as soon as the answer is given.
  QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), QString(yes ? "0" : "900"));
}

// Each click must change the model while the dialog is still open; the stored values are read only
// after OK. Amtpayout[2] gives machinepay 3, and setspeed[3] gives reelspeed 8, which the label
// shows as speed 4.
void TestOptions::optionsTakeEffectAtOnce() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  FrmMurkoOptions& d = openOptions(f);
  d.Amtpayout[2]->click();
  QCOMPARE(int(f.m.machinepay()), 3);  // "Dream Machine !!" before the dialog closes
  d.sounds[1]->click();
  QCOMPARE(f.m.soundonoff(), kTrue);
  d.setspeed[3]->click();
  QCOMPARE(int(f.m.reelspeed()), 8);
  QCOMPARE(d.speedlab->text(), QString("Current Speed =   4"));
  // The test puts " ON " on wincounter[2] by hand before clicking wincounter[1]. After the click
  // the ON text must sit on wincounter[1] as " ON" and wincounter[2] must be blank, so the click
  // moves the label from one button to the other.
  d.wincounter[2]->setText(" ON ");
  d.wincounter[1]->click();
  QCOMPARE(int(f.m.winroll()), 1);
  QCOMPARE(d.wincounter[1]->text(), QString(" ON"));
  QCOMPARE(d.wincounter[2]->text(), QString());
  d.btnokplayer->click();
  // Both sounds are heard only because sounds[1] turned sound on above.
  QCOMPARE(f.host.soundNumbers(), (std::vector<int>{122, 122}));  // the OK button, then the closing
  const auto read = [&](const char* key) { return f.store.read("zelto", "player1", key); };
  QCOMPARE(read("machinepay"), QString("3"));
  QCOMPARE(read("soundonoff"), QString("-1"));
  QCOMPARE(read("reelspeed"), QString("8"));
  QCOMPARE(read("winroll"), QString("1"));
}

// Set at once and kept with the player; a slot that has its own shows it, a vacant one keeps the
// motion of the player before, as it keeps their sound.
void TestOptions::reduceMotionIsEachPlayersOwn() {
  // Only Lucy in slot 3 has a reducemotion value stored (0), so slot 1's box starts unchecked.
  GameFixture f;
  f.store.writeSection("zelto", "player3", {{"currentplayer", "Lucy"}, {"reducemotion", "0"}});
  QVERIFY(f.game->shell->Form_Load());
  FrmMurkoOptions& d = openOptions(f);
  QVERIFY(!d.chkreducemotion->isChecked());
  d.chkreducemotion->click();
  QVERIFY(f.m.reducemotion());
  // Slot 2 is vacant, so the box keeps the value just set for slot 1.
  d.machine[2]->click();
  QVERIFY(d.chkreducemotion->isChecked());
  // Lucy's stored 0 replaces that value, both in the box and in the model.
  d.machine[3]->click();
  QVERIFY(!d.chkreducemotion->isChecked() && !f.m.reducemotion());
  // Left without a save, slot 1 lost the change as it loses any other option's.
  d.machine[1]->click();
  QVERIFY(!d.chkreducemotion->isChecked() && !f.m.reducemotion());
  d.chkreducemotion->click();
  d.btnokplayer->click();
  // OK stores the box for the slot in play, which is slot 1 at this point.
  QCOMPARE(f.store.read("zelto", "player1", "reducemotion"), QString("1"));
  QVERIFY(f.store.read("zelto", "player2", "reducemotion").isEmpty());  // selecting a slot stores nothing
}

// Choosing slot 2 must load Igor at once. The slot becomes "2" and the bank 777, shown on the bank
// panel as 777 and as credit "$ 7.77" (777 / 100). The window title and the dialog's label change
// to the new name as well.
void TestOptions::switchingSlotsLoadsThatPlayer() {
  GameFixture f;
  f.store.writeSection("zelto", "player1", {{"currentplayer", "Vlad"}, {"bank", "100"}, {"reelspeed", "2"}});
  f.store.writeSection("zelto", "player2",
                       {{"currentplayer", "Igor"}, {"bank", "777"}, {"winroll", "1"}, {"reelspeed", "10"}});
  QVERIFY(f.game->shell->Form_Load());
  FrmMurkoOptions& d = openOptions(f);
  QCOMPARE(d.machine[2]->text(), QString("IGOR"));
  d.machine[2]->click();
  QCOMPARE(f.m.playerslot(), std::string("2"));
  QCOMPARE(f.m.bank(), 777);
  QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), QString("777"));
  QCOMPARE(control<QLabel>(f.screen(), "Lblcredit")->text(), QString("$ 7.77"));
  QCOMPARE(f.screen().windowTitle(), QString("Current Player       IGOR"));
  QCOMPARE(d.lblcurrentplayer->text(), QString("Current Player    IGOR"));  // games 0: the bare text
  // Igor has no games stored, so this label keeps its bare text.
  QCOMPARE(d.lblgames->text(), QString("Games Played          "));
  // Igor's stored winroll 1 and reelspeed 10 must show as wincounter[1] and setspeed[4].
  QVERIFY(d.wincounter[1]->isChecked());
  QVERIFY(d.setspeed[4]->isChecked());
  // A vacant slot: no money, no name, and the dialog shows the speed it will be played and stored with.
  d.machine[3]->click();
  QCOMPARE(f.m.bank(), 0);
  QCOMPARE(d.machine[3]->text(), QString("Vacant"));
  QVERIFY(d.setspeed[0]->isChecked());
  QCOMPARE(d.speedlab->text(), QString("Current Speed =   1"));
  // After OK, vacant slot 3 is stored with speed 1, bank 0 and an empty name, while player 2's
  // bank of 777 stays as it was.
  d.btnokplayer->click();
  QCOMPARE(int(f.m.reelspeed()), 1);
  QCOMPARE(f.store.read("zelto", "player3", "reelspeed"), QString("1"));
  QCOMPARE(f.store.read("zelto", "player3", "bank"), QString("0"));
  QCOMPARE(f.store.read("zelto", "player3", "currentplayer"), QString(""));
  QCOMPARE(f.store.read("zelto", "player2", "bank"), QString("777"));  // the slot left is not written
}

// A win being counted up for one player must not be counted, flashed or gambled by the next.
void TestOptions::switchingSlotsDropsTheWinOnShow() {
  // Player 1 starts with 1000 and spins a win of 40 on a stake of 25. While the same player stays,
  // Timerwincounter keeps counting. Choosing slot 2 must stop that timer and the line flash, zero
  // spinwin and blank LABWIN, so that none of the win can reach player 2.
  GameFixture f;
  f.store.writeSection("zelto", "player1", {{"bank", "1000"}, {"winroll", "1"}});
  f.store.writeSection("zelto", "player2", {{"bank", "50"}});
  QVERIFY(f.game->shell->Form_Load());
  f.queueSpin(1, 1, 1, 1, 1);  // 40 credits: two scatters and a King line
  f.pressPlay(1);
  QCOMPARE(f.m.spinwin(), 40);
  QVERIFY(f.host.timer("Timerwincounter")->isEnabled());
  FrmMurkoOptions& d = openOptions(f);
  QVERIFY(f.host.timer("Timerwincounter")->isEnabled());  // the same player: the count goes on
  d.machine[2]->click();
  QVERIFY(!f.host.timer("Timerwincounter")->isEnabled());
  QVERIFY(!f.host.timer("tmrlineflash")->isEnabled());
  QCOMPARE(f.m.spinwin(), 0);
  QCOMPARE(control<QLabel>(f.screen(), "LABWIN")->text(), QString());
  d.btnokplayer->click();
  // Two seconds of run time give any leftover timer the chance to credit the win. A bank that
  // stays at 50 with the double button still off shows that none did.
  f.run(2000);
  QCOMPARE(f.m.bank(), 50);
  QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), QString("50"));
  QVERIFY(!f.screen().controls().doublebutton()->isEnabled());
  QCOMPARE(f.store.read("zelto", "player1", "bank"), QString("1015"));  // 1000 - 25 + 40, saved on opening
}

// As at start-up: the chosen player's unfinished series shows and plays on by itself, at its
// own bet and lines, and the take credits it.
void TestOptions::switchingToAPlayerWithASeriesPlaysItOn() {
  // Igor has played 10 of 11 free spins, with 999 won so far at a bet of 2 on 10 lines. After OK
  // the play button must be hidden, the win must read 999 and "$ 9.99", and the bet and lines must
  // be Igor's own.
  GameFixture f;
  f.store.writeSection("zelto", "player1", {{"bank", "500"}, {"amountinvested", "500"}});
  f.store.writeSection("zelto", "player2", {{"currentplayer", "Igor"},
                                            {"bank", "975"},
                                            {"amountinvested", "1000"},
                                            {"wager", "25"},
                                            {"total", "999"},
                                            {"freespinstotal", "11"},
                                            {"freespinsplayed", "10"},
                                            {"freespinwin", "999"},
                                            {"freespinbet", "2"},
                                            {"freespinlines", "10"}});
  QVERIFY(f.game->shell->Form_Load());
  FrmMurkoOptions& d = openOptions(f);
  d.machine[2]->click();
  d.btnokplayer->click();
  MurkoScreen& s = f.screen();
  QVERIFY(s.controls().play(1)->isHidden());
  QCOMPARE(control<QLabel>(s, "LABWIN")->text(), QString("999"));
  QCOMPARE(control<QLabel>(s, "lblwin")->text(), QString("$ 9.99"));
  QCOMPARE(int(f.m.betperline()), 2);
  QCOMPARE(int(f.m.linesplayed()), 10);
  // The last free spin: a losing one, then the take.
  f.rng.pushStops(2, 6, 1, 1, 1);
  f.rng.push(25);
  f.rng.push(1);
  // Host time is advanced in 10 ms steps, up to 30 seconds, until the take-win button is both
  // visible and enabled. This lets the last spin play out with no press, and the bound stops a
  // stalled series from hanging the test.
  for (int t = 0; t < 30'000 && !(s.controls().takewin()->isVisible() && s.controls().takewin()->isEnabled()); t += 10)
    f.host.advance(10);
  QVERIFY(s.controls().takewin()->isEnabled());
  QCOMPARE(int(f.m.freespinsplayed()), 11);
  s.controls().takewin()->click();
  // The take adds the series win to the bank: 975 + 999 = 1974. The store must show the same
  // figure.
  QCOMPARE(f.m.bank(), 975 + 999);
  QCOMPARE(f.m.games(), 0);  // the free spin cost no stake
  QCOMPARE(f.store.read("zelto", "player2", "bank"), QString("1974"));
}

// A player whose stored values cannot be read: a copy of the store is kept and the player told.
void TestOptions::switchingToAnUnreadablePlayerKeepsACopy() {
  // Player 2's bank "abc" cannot be read. Choosing slot 2 must keep exactly one copy of the
  // "zelto" store and show one box. The bank of 600 is what invested + won - wagered gives when
  // nothing was won or wagered: 600 + 0 - 0.
  GameFixture f;
  f.store.writeSection("zelto", "player2", {{"amountinvested", "600"}, {"bank", "abc"}});
  QVERIFY(f.game->shell->Form_Load());
  FrmMurkoOptions& d = openOptions(f);
  d.machine[2]->click();
  QCOMPARE(f.store.copiesKept(), QStringList{"zelto"});
  QCOMPARE(f.host.messages.size(), std::size_t{1});
  QCOMPARE(f.host.messages.front().title, QString("Slot_Murko"));
  QCOMPARE(f.m.bank(), 600);  // what the books say
}

// The store holds an older player while saves fail: opening the dialog keeps the player in
// play, and another player cannot be chosen until a save goes through.
void TestOptions::noPlayerChangeWhileSavesFail() {
  // Writes fail from just after loading. One coin takes player 1's bank from 100 to 120, but that
  // cannot be stored. So the click on slot 2 must leave slot 1 in play, with the bank still 120
  // and slot 1 still checked.
  GameFixture f;
  f.store.writeSection("zelto", "player1", {{"bank", "100"}, {"amountinvested", "100"}});
  f.store.writeSection("zelto", "player2", {{"bank", "7"}, {"amountinvested", "7"}});
  QVERIFY(f.game->shell->Form_Load());
  f.store.setFailWrites(true);
  f.game->credit->COINSIN_Click();
  FrmMurkoOptions& d = openOptions(f);
  QCOMPARE(f.m.bank(), 120);
  d.machine[2]->click();
  QCOMPARE(f.m.playerslot(), std::string("1"));
  QCOMPARE(f.m.bank(), 120);
  QVERIFY(d.machine[1]->isChecked());
  f.store.setFailWrites(false);
  // Once writes work again, the same click loads player 2's 7. By then player 1's 120 must be in
  // the store.
  d.machine[2]->click();
  QCOMPARE(f.m.bank(), 7);
  QCOMPARE(f.store.read("zelto", "player1", "bank"), QString("120"));
}

// Closing with the window's close box must work like OK. The dialog is gone, the screen is enabled
// again, the highlight cell is hidden, the double button stays off despite the gamble offer, and
// exactly one more write reaches the store.
void TestOptions::closingSavesAndBringsTheGameBack() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  given(f.m).soundonoff(kTrue);
  FrmMurkoOptions* d = &openOptions(f);
  f.screen().highlights().cell(3)->show();
  f.mode().offerGamble(true);
  // The write count is taken after opening, so the +1 below is the write made by the closing
  // alone.
  const auto writes = f.store.writes().size();
  d->close();  // the window's close box
  QVERIFY(!f.game->options->dialog());
  QVERIFY(f.screen().isEnabled());
  QVERIFY(!f.screen().highlights().cell(3)->isVisible());
  QVERIFY(!f.screen().controls().doublebutton()->isEnabled());
  QCOMPARE(f.store.writes().size(), writes + 1);
  QCOMPARE(f.host.soundNumbers(), (std::vector<int>{122, 122, 122}));
  // And it opens again, fresh.
  d = &openOptions(f);
  QVERIFY(d->isVisible());
}

// Large screen switches the host to 800x600, moves the window to 0,0 and closes the dialog without
// any message. Pressed again at 800x600, it shows a notice instead and keeps the dialog open until
// the notice is answered. The other button then restores 1024x768.
void TestOptions::screenSize() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.screen().move(40, 30);
  openOptions(f).cmdlargescreen->click();
  QCOMPARE(f.host.screen, QSize(800, 600));
  QCOMPARE(f.screen().pos(), QPoint(0, 0));
  QVERIFY(!f.game->options->dialog());
  QVERIFY(f.host.messages.empty());
  openOptions(f).cmdlargescreen->click();
  QCOMPARE(f.host.messages.size(), std::size_t(1));
  QCOMPARE(f.host.messages[0].text, QString("Already 800 X 600 resolution !!\r"));
  QVERIFY(f.game->options->dialog());  // until the notice is answered
  f.host.runPosted();
  QVERIFY(!f.game->options->dialog());
  openOptions(f).cmdorigonal->click();
  QCOMPARE(f.host.screen, QSize(1024, 768));
  QVERIFY(!f.game->options->dialog());
}

// When the display cannot switch, both buttons give the same notice. The screen stays 1024x768,
// the window does not fill the screen, and no original mode is stored, so the next start has
// nothing to undo.
void TestOptions::screenSizeWhereTheDisplayCannotSwitch() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.host.displayCanSwitch = false;
  openOptions(f).cmdlargescreen->click();
  f.host.runPosted();
  openOptions(f).cmdorigonal->click();
  f.host.runPosted();
  QCOMPARE(f.host.messages.size(), std::size_t(2));
  for (const auto& message : f.host.messages) {
    QCOMPARE(message.text, QString("This display cannot change its screen size !!\r"));
    QCOMPARE(message.title, QString("Slot_Murko"));
  }
  QCOMPARE(f.host.screen, QSize(1024, 768));
  QVERIFY(!f.screen().fillsScreen());
  QVERIFY(f.store.read("zizuzazir", "display", "originalmode").isEmpty());
}

// The desktop's mode is in the game's settings before the switch; a run killed at 800x600
// leaves it there, and the next start goes back to it.
void TestOptions::originalModeStoredBeforeTheSwitchAndUndoneAtTheNextStart() {
  // Switching to 800x600 must first store the desktop's "1024x768" under
  // zizuzazir/display/originalmode. Going back must remove it.
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  openOptions(f).cmdlargescreen->click();
  QCOMPARE(f.host.screen, QSize(800, 600));
  QCOMPARE(f.store.read("zizuzazir", "display", "originalmode"), QString("1024x768"));
  QVERIFY(f.screen().fillsScreen());
  openOptions(f).cmdorigonal->click();
  QCOMPARE(f.host.screen, QSize(1024, 768));
  QVERIFY(f.store.read("zizuzazir", "display", "originalmode").isEmpty());
  QVERIFY(!f.screen().fillsScreen());

  GameFixture next;  // started after a kill at 800x600: the display still there, its "user mode" too
  next.store.writeSection("zizuzazir", "display", {{"originalmode", "1280x1024"}});
  // The current screen and the userMode are both 800x600, so the stored key is the only place the
  // start can find the desktop's size. Form_Load must return to 1280x1024 and clear the key. A
  // later switch and switch back must then also end at 1280x1024.
  next.host.screen = next.host.userMode = QSize(800, 600);
  QVERIFY(next.game->shell->Form_Load());
  QCOMPARE(next.host.screen, QSize(1280, 1024));
  QVERIFY(next.store.read("zizuzazir", "display", "originalmode").isEmpty());
  openOptions(next).cmdlargescreen->click();
  openOptions(next).cmdorigonal->click();
  QCOMPARE(next.host.screen, QSize(1280, 1024));
}

// The full-screen button closes the dialog and puts the main window in full screen. Escape leaves
// full screen, F11 toggles it both ways, and an Escape while not in full screen leaves the window
// as it is.
void TestOptions::fullScreenFromOptionsAndKeys() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  MurkoScreen& s = f.screen();
  openOptions(f).cmdfullscreen->click();
  // Key clicks go to the active window's focus widget, so the test waits for the window to be
  // active before sending any keys.
  s.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&s));
  QVERIFY(!f.game->options->dialog());
  QVERIFY(s.fullScreen());
  QTest::keyClick(s.cabinetView(), Qt::Key_Escape);
  QVERIFY(!s.fullScreen());
  QTest::keyClick(s.cabinetView(), Qt::Key_F11);
  QVERIFY(s.fullScreen());
  QTest::keyClick(s.cabinetView(), Qt::Key_F11);
  QVERIFY(!s.fullScreen());
  QTest::keyClick(s.cabinetView(), Qt::Key_Escape);  // out of full screen Escape is the game's
  QVERIFY(!s.fullScreen());
}

// Rows store the window keys under zizuzazir/window. With nothing stored, or with a left that does
// not parse ("x"), the first place is 813x575 at the screen's top left. The row stored with
// fullscreen 1 starts in full screen and has no rectangle to check.
void TestOptions::windowPlaceComesBack_data() {
  QTest::addColumn<KeyValues>("stored");
  QTest::addColumn<QRect>("expected");
  QTest::addColumn<bool>("fullScreen");
  const auto place = [](int left, int top, int width, int height, int full) {
    return KeyValues{{"left", QString::number(left)},     {"top", QString::number(top)},
                     {"width", QString::number(width)},   {"height", QString::number(height)},
                     {"maximized", "0"},                  {"fullscreen", QString::number(full)}};
  };
  const QRect first(0, 0, 813, 575);
  QTest::newRow("nothing stored") << KeyValues{} << first << false;
  QTest::newRow("larger, moved") << place(100, 50, 900, 640, 0) << QRect(100, 50, 900, 640) << false;
  QTest::newRow("full screen") << place(20, 10, 813, 575, 1) << QRect() << true;
  // Moved onto it, frame and all (the offscreen platform's is 2 pixels a side).
  QTest::newRow("mostly off the screen") << place(900, 700, 900, 640, 0) << QRect(122, 126, 900, 640) << false;
  QTest::newRow("not a number") << KeyValues{{"left", "x"}, {"top", "0"}, {"width", "900"}, {"height", "640"}}
                                << first << false;
}
// An expected top left of 0,0 marks a first place, which is checked by the frame's corner. Any
// other place is checked by the window's own geometry.
void TestOptions::windowPlaceComesBack() {
  QFETCH(KeyValues, stored);
  QFETCH(QRect, expected);
  QFETCH(bool, fullScreen);
  GameFixture f;
  if (!stored.isEmpty()) f.store.writeSection("zizuzazir", "window", stored);
  QVERIFY(f.game->shell->Form_Load());
  QCOMPARE(f.screen().fullScreen(), fullScreen);
  // A full-screen start has no window rectangle of its own to compare, so the row ends here.
  if (fullScreen) return;
  QCOMPARE(f.screen().size(), expected.size());
  if (expected.topLeft().isNull())  // a first place: the screen's top left, frame and all
    QCOMPARE(f.screen().frameGeometry().topLeft(), QPoint(0, 0));
  else
    QCOMPARE(f.screen().geometry().topLeft(), expected.topLeft());
}

// Worked cases for a 1024x768 area. At 600,400 with size 900x640 the window is pulled back to 1024
// - 900 = 124 and 768 - 640 = 128. At 1930 it becomes 1024 - 813 = 211 with the top kept. Negative
// coordinates become 0. Under a panel starting at 32, the top becomes 32 while the left of 3
// stays. A kept size bigger than the area becomes the area itself.
void TestOptions::keptPlaceFitsTheScreen_data() {
  QTest::addColumn<QRect>("kept");
  QTest::addColumn<QRect>("area");  // the screen's usable area
  QTest::addColumn<QRect>("fitted");
  const QRect screen(0, 0, 1024, 768), belowPanel(0, 32, 1280, 992);
  QTest::newRow("fits as it is") << QRect(100, 50, 900, 640) << screen << QRect(100, 50, 900, 640);
  QTest::newRow("a larger screen's, maximized there") << QRect(0, 0, 1900, 1160) << screen << screen;
  QTest::newRow("another size, partly off") << QRect(600, 400, 900, 640) << screen << QRect(124, 128, 900, 640);
  QTest::newRow("a monitor gone, to the right") << QRect(1930, 100, 813, 575) << screen << QRect(211, 100, 813, 575);
  QTest::newRow("a monitor gone, above and left") << QRect(-1500, -900, 813, 575) << screen << QRect(0, 0, 813, 575);
  QTest::newRow("a negative position") << QRect(-3, -30, 813, 575) << screen << QRect(0, 0, 813, 575);
  QTest::newRow("under a panel") << QRect(3, 0, 813, 575) << belowPanel << QRect(3, 32, 813, 575);
  // A 320x200 area is smaller than the 400x300 least size, so the result is 400x300 at the area's
  // top left.
  QTest::newRow("a screen smaller than the window can be") << QRect(0, 0, 813, 575) << QRect(0, 0, 320, 200)
                                                           << QRect(0, 0, 400, 300);
}

// The least size here is 400x300: a window never shrinks below what it can be.
void TestOptions::keptPlaceFitsTheScreen() {
  // fittedPlace is called here without any fixture, on the kept rectangle, the usable area and the
  // least size alone.
  QFETCH(QRect, kept);
  QFETCH(QRect, area);
  QFETCH(QRect, fitted);
  QCOMPARE(fittedPlace(kept, area, QSize(400, 300)), fitted);
}

void TestOptions::maximizedAndRestoredByTheWindowManager_data() {
  QTest::addColumn<bool>("windowManager");
  QTest::newRow("a window manager keeps the state: its restore is the player's") << true;
  QTest::newRow("a bare X server forgets it at once: the window stays maximized") << false;
}

// The window manager's own maximize and restore buttons, reported as the window's state.
void TestOptions::maximizedAndRestoredByTheWindowManager() {
  // The stored place is 700x500 at 100,50. When maximized, the store must record maximized 1 but
  // keep left 100 as the place to come back to.
  QFETCH(bool, windowManager);
  GameFixture f;
  f.host.windowManager = windowManager;
  f.store.writeSection("zizuzazir", "window",
                       {{"left", "100"}, {"top", "50"}, {"width", "700"}, {"height", "500"}, {"maximized", "0"}});
  QVERIFY(f.game->shell->Form_Load());
  MurkoScreen& s = f.screen();
  s.setWindowState(Qt::WindowMaximized);
  QVERIFY(s.maximizedHere());
  // storeWindowPlace is called directly, so the place is written at this moment and read back at
  // once.
  storeWindowPlace(f.game->game);
  QCOMPARE(f.store.read("zizuzazir", "window", "maximized"), QString("1"));
  QCOMPARE(f.store.read("zizuzazir", "window", "left"), QString("100"));  // the place it comes back to
  s.setWindowState(Qt::WindowNoState);
  // With a window manager the restore clears the state, and a move of 30,20 is stored as 130,70
  // with maximized 0. Without one the window still counts as maximized, so the store keeps 1, 100
  // and 50.
  QCOMPARE(s.maximizedHere(), !windowManager);
  if (windowManager) s.move(s.pos() + QPoint(30, 20));  // moved after the restore: the new place is kept
  storeWindowPlace(f.game->game);
  QCOMPARE(f.store.read("zizuzazir", "window", "maximized"), QString(windowManager ? "0" : "1"));
  QCOMPARE(f.store.read("zizuzazir", "window", "left"), QString(windowManager ? "130" : "100"));
  QCOMPARE(f.store.read("zizuzazir", "window", "top"), QString(windowManager ? "70" : "50"));
}

// The Options command must open nothing during free spins or gamble, and the screen must not be
// set aside as it is when the dialog opens.
void TestOptions::notDuringFreeSpinsOrGamble() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.enterFreeSpins();
  f.game->options->mnuplayer_Click();
  QVERIFY(!f.game->options->dialog());
  given(f.m).freespinmode(false);
  f.mode().enter(Mode::Gamble);
  f.game->options->mnuplayer_Click();
  QVERIFY(!f.game->options->dialog());
  QVERIFY(f.screen().isEnabled());
  // Nor while a spin runs: the menu pressed while the reels turn opens nothing.
  f.mode().enter(Mode::Idle);
  given(f.m).series(0, 0);
  given(f.m).credit(100);
  f.queueSpin(2, 10, 1, 1, 1);
  f.game->spin->play_Click(1);
  f.host.advance(100);
  f.game->options->mnuplayer_Click();
  QVERIFY(!f.game->options->dialog());
  f.finishSpin();
  // After the spin ends the earlier press still has no effect, so a refused press is not held over
  // for later.
  QVERIFY(!f.game->options->dialog());
}

// Three rows: the right click with OK, the right click with Cancel, and the Options dialog's
// button with OK.
void TestOptions::autoplaySettings_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<bool>("ok");
  QTest::newRow("AUTOPLAY ON's right click, OK") << "right click" << true;
  QTest::newRow("AUTOPLAY ON's right click, Cancel") << "right click" << false;
  QTest::newRow("the Options dialog, OK") << "options" << true;
}

// The window shows the player's limits, OK keeps what was set with the player, Cancel nothing.
void TestOptions::autoplaySettings() {
  // The stored 25 spins must show as spincount[1]. The test picks spincount[3] (100 spins), a loss
  // limit of 500 and stop-on-free-spins. OK must store 100 and 500 for the player. Cancel must
  // leave the model at 25, 0 and false, with no loss limit stored.
  QFETCH(QString, from);
  QFETCH(bool, ok);
  GameFixture f;
  f.store.writeSection("zelto", "player1", {{"currentplayer", "Vlad"}, {"bank", "100"}, {"autoplayspins", "25"}});
  QVERIFY(f.game->shell->Form_Load());
  if (from == "options") {
    FrmMurkoOptions& d = openOptions(f);
    d.cmdautoplay->click();
  } else {
    // The context-menu signal is emitted directly, as a right click on AUTOPLAY ON would emit it,
    // at a point inside the button.
    emit f.screen().controls().autoplayon()->customContextMenuRequested({5, 5});
    QVERIFY(!f.screen().isEnabled());  // set aside while the window is open
  }
  AutoplaySettings* settings = f.game->autoplayOptions->dialog();
  QVERIFY(settings);
  QVERIFY(settings->spincount[1]->isChecked());  // 25 spins
  QVERIFY(settings->losslimit->text().isEmpty() && settings->winlimit->text().isEmpty());
  settings->spincount[3]->click();  // 100 spins
  QTest::keyClicks(settings->losslimit, "500");
  settings->stopfreespins->click();
  (ok ? settings->cmdok : settings->cmdcancel)->click();
  QVERIFY(!f.game->autoplayOptions->dialog());
  // QCOMPARE needs both sides to have the same type, so the expected spin count is cast to
  // std::int16_t.
  QCOMPARE(f.m.autoplaylimits().spins, std::int16_t(ok ? 100 : 25));
  QCOMPARE(f.m.autoplaylimits().lossLimit, ok ? 500 : 0);
  QCOMPARE(f.m.autoplaylimits().stopOnFreeSpins, ok);
  QCOMPARE(f.store.read("zelto", "player1", "autoplayspins"), QString(ok ? "100" : "25"));
  QCOMPARE(f.store.read("zelto", "player1", "autoplaylosslimit"), QString(ok ? "500" : ""));
  // Opened from Options, the settings window returns to the Options dialog. The screen is enabled
  // again only after that dialog is closed with OK.
  if (from == "options") {
    QVERIFY(f.game->options->dialog());  // back in Options
    f.game->options->dialog()->btnokplayer->click();
  }
  QVERIFY(f.screen().isEnabled());
}

// QTEST_MAIN gives the binary its main, which creates the application object the widgets need and
// runs each private slot. The moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(TestOptions)
#include "test_options.moc"
