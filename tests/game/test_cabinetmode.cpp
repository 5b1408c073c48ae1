// The cabinet's modes against every control, menu command and key: each lit exactly where the
// mode lets the player press it, and each window offered exactly where it may open.
#include <QtTest>

#include <QAction>

#include "art/picturebox.h"
#include "gamefixture.h"
#include "screen/widgets.h"

using namespace murko;

namespace {
// '-' hidden, 'S' shown but dark, 'E' shown and pressable.
QChar button(const QWidget* b) { return b->isHidden() ? '-' : b->isEnabled() ? 'E' : 'S'; }
// 'h' hidden, 'x' dark, 'E' offered.
QChar menu(const QAction* a) { return !a->isVisible() ? 'h' : a->isEnabled() ? 'E' : 'x'; }
// Maps a yes/no fact to the same two marks as a menu, 'E' when it acts and 'x' when not, for the
// key preview and the screen's own enabled state.
QChar on(bool lit) { return lit ? 'E' : 'x'; }

// One mark for controls first..last of an array when they agree, else '?'.
template <typename Control>
QChar same(Control control, int first, int last) {
  // The first control sets the mark every other one must match; the loop checks the first again,
  // which is harmless. If play 1 to 5 are 'E' and play 6 is 'S', the range reads '?', so one stray
  // button fails the row rather than hiding inside it.
  const QChar seen = button(control(first));
  for (int i = first; i <= last; ++i)
    if (button(control(i)) != seen) return '?';
  return seen;
}

// What the screen offers, in one line: the buttons, the gamble's cards, the menus, the keys,
// the payline markers and whether the game screen takes input at all.
QString offered(const MurkoScreen& s) {
  // The seven card controls (red, black, collect and the four suits) are reduced to two facts:
  // whether all are lit and whether any is. Both are needed to tell a fully lit panel from a
  // half-lit one.
  bool cards = s.controls().betred()->isEnabled() && s.controls().betblack()->isEnabled() &&
               s.controls().cancelbet()->isEnabled();
  bool anyCard = s.controls().betred()->isEnabled() || s.controls().betblack()->isEnabled() ||
                 s.controls().cancelbet()->isEnabled();
  // The suit buttons are numbered 1 to 4, so this loop folds them into the same all/any pair.
  for (int i = 1; i <= 4; ++i) {
    cards = cards && s.controls().suitbet(i)->isEnabled();
    anyCard = anyCard || s.controls().suitbet(i)->isEnabled();
  }
  // The 26 payline markers follow the same scheme. The all-flag starts true and the any-flag
  // false, so with no markers lit the pair ends false/false and reads 'x'.
  bool markers = true, anyMarker = false;
  for (int i = 1; i <= 26; ++i) {
    markers = markers && s.highlights().marker(i)->isEnabled();
    anyMarker = anyMarker || s.highlights().marker(i)->isEnabled();
  }
  // All lit gives 'E', some lit gives '?' and none lit gives 'x'. The gamble row expects cards:E,
  // and a lost card expects cards:x.
  const auto both = [](bool all, bool any) { return all ? QChar('E') : any ? QChar('?') : QChar('x'); };
  // The line is built in three groups joined by " | ": buttons, menus, then keys and screen. Each
  // group is its own string with its own %1 numbering, so the expected rows in the data functions
  // must keep the same order and spacing character for character.
  return QString("play:%1 payline:%2 coin:%3 note:%4 gamble:%5 on:%6 off:%7 take:%8 cards:%9")
             .arg(same([&](int i) { return s.controls().play(i); }, 1, 6),
                  same([&](int i) { return s.controls().payline(i); }, 1, 5), button(s.controls().COINSIN()),
                  button(s.controls().notes()), button(s.controls().doublebutton()), button(s.controls().autoplayon()),
                  button(s.controls().autoplayoff()), button(s.controls().takewin()), both(cards, anyCard)) +
         QString(" | options:%1 history:%2 paytable:%3 about:%4 paylines:%5 exit:%6")
             .arg(menu(s.controls().mnuplayer()), menu(s.controls().mnuhistory()), menu(s.controls().mnuptble()),
                  menu(s.controls().mnuabout()), menu(s.controls().Mnupaylines()), menu(s.controls().mnuexit())) +
         QString(" | keys:%1 markers:%2 back:%3 screen:%4")
             .arg(on(s.KeyPreview), both(markers, anyMarker), button(s.controls().Btnreturn2game()), on(s.isEnabled()));
}

// The cabinet as the test's row puts it: autoplay, a win offered, windows open, then the mode.
CabinetMode& rowsCabinet(GameFixture& f) {
  // QFETCH reads the running test's current data row. This helper only works when called from a
  // test whose _data function declares all four of these columns. Both callers here do.
  QFETCH(Mode, mode);
  QFETCH(bool, autoplay);
  QFETCH(bool, winOffered);
  QFETCH(int, windows);
  CabinetMode& owner = f.mode();
  // Autoplay, the gamble offer and the open windows are set first and the mode is entered last.
  // The screen read afterwards must reflect both the facts and the mode. A windows value of 1
  // opens one window over the game.
  owner.setAutoplay(autoplay);
  owner.offerGamble(winOffered);
  for (int i = 0; i < windows; ++i) owner.windowOpened();
  owner.enter(mode);
  return owner;
}

// In both menu lines Exit stays offered. The rows differ only in whether the five other commands
// are lit.
const QString kMenusOpen = " | options:E history:E paytable:E about:E paylines:E exit:E";
const QString kMenusDark = " | options:x history:x paytable:x about:x paylines:x exit:E";
}  // namespace

// Each test slot pairs with its _data slot of the same name. QtTest runs the test once per row
// that the data slot adds.
class TestCabinetMode : public QObject {
  Q_OBJECT
 private slots:
  void controlsFollowTheMode_data();
  void controlsFollowTheMode();
  void windowsOpenOnlyWhereTheModeAllows_data();
  void windowsOpenOnlyWhereTheModeAllows();
  void shuttingDownIsFinal();
  void keysActOnlyWhereTheirControlIsLit_data();
  void keysActOnlyWhereTheirControlIsLit();
};

void TestCabinetMode::controlsFollowTheMode_data() {
  QTest::addColumn<Mode>("mode");
  QTest::addColumn<bool>("autoplay");
  QTest::addColumn<bool>("winOffered");
  QTest::addColumn<int>("windows");
  QTest::addColumn<QString>("expected");
  // These are the first four marks of a row: play, payline, coin and note all pressable, all shown
  // but dark, or all hidden.
  const QString play = "play:E payline:E coin:E note:E";
  const QString dark = "play:S payline:S coin:S note:S";
  const QString gone = "play:- payline:- coin:- note:-";
  // With no win offered, GAMBLE is shown but dark. Autoplay's off button stays hidden until
  // autoplay runs.
  QTest::newRow("idle") << Mode::Idle << false << false << 0
                        << play + " gamble:S on:E off:- take:- cards:x" + kMenusOpen +
                               " | keys:E markers:x back:- screen:E";
  QTest::newRow("idle, a win to gamble") << Mode::Idle << false << true << 0
                                         << play + " gamble:E on:E off:- take:- cards:x" + kMenusOpen +
                                                " | keys:E markers:x back:- screen:E";
  // Under autoplay the on button is hidden and off is pressable. The keys and menus go dark even
  // though a win is offered.
  QTest::newRow("idle under autoplay") << Mode::Idle << true << true << 0
                                       << dark + " gamble:S on:- off:E take:- cards:x" + kMenusDark +
                                              " | keys:x markers:x back:- screen:E";
  // The game screen itself takes no input: its controls read dark through it.
  QTest::newRow("idle, a window over it") << Mode::Idle << false << true << 1
                                          << dark + " gamble:S on:S off:- take:- cards:x" + kMenusDark +
                                                 " | keys:x markers:x back:- screen:x";
  QTest::newRow("spinning") << Mode::Spinning << false << false << 0
                            << dark + " gamble:S on:S off:- take:- cards:x" + kMenusDark +
                                   " | keys:x markers:x back:- screen:E";
  QTest::newRow("spinning under autoplay") << Mode::Spinning << true << false << 0
                                           << dark + " gamble:S on:- off:E take:- cards:x" + kMenusDark +
                                                  " | keys:x markers:x back:- screen:E";
  QTest::newRow("award") << Mode::Award << false << false << 0
                         << dark + " gamble:S on:S off:- take:- cards:x" + kMenusDark +
                                " | keys:x markers:x back:- screen:E";
  QTest::newRow("award under autoplay") << Mode::Award << true << false << 0
                                        << dark + " gamble:S on:- off:E take:- cards:x" + kMenusDark +
                                               " | keys:x markers:x back:- screen:E";
  // During a series the play buttons, coin, note and GAMBLE are hidden, not just dark.
  QTest::newRow("series") << Mode::Series << false << false << 0
                          << gone + " gamble:- on:- off:- take:- cards:x" + kMenusDark +
                                 " | keys:x markers:x back:- screen:E";
  QTest::newRow("series under autoplay") << Mode::Series << true << false << 0
                                         << gone + " gamble:- on:- off:- take:- cards:x" + kMenusDark +
                                                " | keys:x markers:x back:- screen:E";
  // Only TAKE WIN is pressable here; everything else stays as in the series.
  QTest::newRow("waiting for TAKE WIN") << Mode::TakeWin << false << false << 0
                                        << gone + " gamble:- on:- off:- take:E cards:x" + kMenusDark +
                                               " | keys:x markers:x back:- screen:E";
  // The gamble lights all seven card controls. Of the menus it offers only the pay table, about
  // and Exit.
  QTest::newRow("gamble") << Mode::Gamble << false << false << 0
                          << dark + " gamble:S on:S off:- take:- cards:E" +
                                 " | options:x history:x paytable:E about:E paylines:x exit:E" +
                                 " | keys:x markers:x back:- screen:E";
  // A lost card keeps the panel shown but lights none of its controls, and cards reads 'x'.
  QTest::newRow("a lost card") << Mode::GambleLost << false << false << 0
                               << dark + " gamble:S on:S off:- take:- cards:x" + kMenusDark +
                                      " | keys:x markers:x back:- screen:E";
  // The viewer hides every menu command but Exit. It lights all 26 markers and the return button.
  QTest::newRow("payline viewer") << Mode::Viewer << false << false << 0
                                  << gone + " gamble:- on:- off:- take:- cards:x" +
                                         " | options:h history:h paytable:h about:h paylines:h exit:E" +
                                         " | keys:x markers:E back:E screen:E";
  // A win is offered here, yet GAMBLE is hidden, because shutting down overrides the offer.
  QTest::newRow("shutting down") << Mode::ShuttingDown << false << true << 0
                                 << gone + " gamble:- on:- off:- take:- cards:x" + kMenusDark +
                                        " | keys:x markers:x back:- screen:E";
}

void TestCabinetMode::controlsFollowTheMode() {
  QFETCH(Mode, mode);
  QFETCH(QString, expected);
  GameFixture f;
  CabinetMode& owner = rowsCabinet(f);
  // keysAct must agree with the screen's KeyPreview, and gambleOpen holds for the two gamble modes
  // only.
  QCOMPARE(offered(f.screen()), expected);
  QCOMPARE(owner.keysAct(), f.screen().KeyPreview);
  QCOMPARE(owner.gambleOpen(), mode == Mode::Gamble || mode == Mode::GambleLost);
  // Whatever happened before, the same mode and facts give the same screen.
  owner.enter(Mode::Viewer);
  owner.enter(Mode::TakeWin);
  owner.enter(mode);
  QCOMPARE(offered(f.screen()), expected);
}

void TestCabinetMode::windowsOpenOnlyWhereTheModeAllows_data() {
  QTest::addColumn<Mode>("mode");
  QTest::addColumn<bool>("autoplay");
  // The letters follow the order of the pairs in the test's array, so "TA" for the gamble means
  // the pay table and about, in that order.
  QTest::addColumn<QString>("doors");  // Options, History, PayTable, About, PayLines, AutoplaySettings
  QTest::newRow("idle") << Mode::Idle << false << "OHTALS";
  QTest::newRow("idle under autoplay") << Mode::Idle << true << "";
  QTest::newRow("spinning") << Mode::Spinning << false << "";
  QTest::newRow("award") << Mode::Award << false << "";
  QTest::newRow("series") << Mode::Series << false << "";
  QTest::newRow("take win") << Mode::TakeWin << false << "";
  QTest::newRow("gamble") << Mode::Gamble << false << "TA";
  QTest::newRow("a lost card") << Mode::GambleLost << false << "";
  QTest::newRow("viewer") << Mode::Viewer << false << "";
}

void TestCabinetMode::windowsOpenOnlyWhereTheModeAllows() {
  QFETCH(Mode, mode);
  QFETCH(bool, autoplay);
  QFETCH(QString, doors);
  GameFixture f;
  CabinetMode& owner = f.mode();
  owner.setAutoplay(autoplay);
  owner.enter(mode);
  const std::pair<Door, char> all[] = {{Door::Options, 'O'},  {Door::History, 'H'},  {Door::PayTable, 'T'},
                                       {Door::About, 'A'},    {Door::PayLines, 'L'}, {Door::AutoplaySettings, 'S'}};
  QString open;
  // The string is built by scanning the array in order and appending the letter of each door
  // mayOpen allows, then compared whole against the row.
  for (const auto& [door, letter] : all)
    if (owner.mayOpen(door)) open += QChar(letter);
  QCOMPARE(open, doors);
  // One window at a time over the game: while one is open no other door opens.
  owner.windowOpened();
  for (const auto& [door, letter] : all) QVERIFY(!owner.mayOpen(door));
  owner.windowClosed();
  // After the window closes, the pay table is back to what the mode alone allows.
  QCOMPARE(owner.mayOpen(Door::PayTable), doors.contains('T'));
  // Nor while a message box is up; the game beneath keeps its controls, the box holding them.
  const bool enabled = f.screen().isEnabled();
  owner.messageBoxesUp(true);
  for (const auto& [door, letter] : all) QVERIFY(!owner.mayOpen(door));
  QCOMPARE(f.screen().isEnabled(), enabled);
  owner.messageBoxesUp(false);
  QCOMPARE(owner.mayOpen(Door::PayTable), doors.contains('T'));
}

void TestCabinetMode::keysActOnlyWhereTheirControlIsLit_data() {
  QTest::addColumn<Mode>("mode");
  QTest::addColumn<bool>("autoplay");
  QTest::addColumn<bool>("winOffered");
  QTest::addColumn<int>("windows");
  // The expected string has thirteen words, one per key in the order listed, with '-' for a key
  // that does nothing.
  QTest::addColumn<QString>("expected");  // what Space, 3, L, C, N, G, A, T, R, H, S, Escape, F5 do
  const auto row = [](const char* name, Mode mode, bool autoplay, bool win, int windows, const char* expected) {
    QTest::newRow(name) << mode << autoplay << win << windows << QString(expected);
  };
  // F5 opens the autoplay settings only on the player's own turn, with no autoplay and no window.
  row("own turn", Mode::Idle, false, false, 0, "Spin Play3 Lines Coin Note - Autoplay - - - - - AutoplaySettings");
  row("own turn, a win", Mode::Idle, false, true, 0, "Spin Play3 Lines Coin Note Gamble Autoplay - - - - - AutoplaySettings");
  row("a window over it", Mode::Idle, false, true, 1, "- - - - - - - - - - - - -");
  row("autoplay between spins", Mode::Idle, true, false, 0, "- - - - - - Autoplay - - - - - -");
  row("reels turning", Mode::Spinning, false, false, 0, "- - - - - - - - - - - - -");
  row("reels turning under autoplay", Mode::Spinning, true, false, 0, "- - - - - - Autoplay - - - - - -");
  row("series", Mode::Series, false, false, 0, "- - - - - - - - - - - - -");
  // Both Space and T take the series win; no other key acts while TAKE WIN waits.
  row("series waits for TAKE WIN", Mode::TakeWin, false, false, 0, "TakeWin - - - - - - TakeWin - - - - -");
  // In the gamble, C is clubs (Suit2), H hearts (Suit1), S spades (Suit4), R red and T collect.
  // Space, 3 and L do nothing.
  row("gamble", Mode::Gamble, false, false, 0, "- - - Suit2 - - - Collect Red Suit1 Suit4 - -");
  row("lost card", Mode::GambleLost, false, false, 0, "- - - - - - - - - - - - -");
  row("viewer", Mode::Viewer, false, false, 0, "- - - - - - - - - - - ReturnToGame -");
}

// Each key presses one control, and only where the mode lights it: C is the coin in the game and
// clubs in the gamble, T the take of a series and the gamble's collect.
void TestCabinetMode::keysActOnlyWhereTheirControlIsLit() {
  QFETCH(Mode, mode);
  QFETCH(bool, autoplay);
  QFETCH(int, windows);
  QFETCH(QString, expected);
  GameFixture f;
  CabinetMode& owner = rowsCabinet(f);
  // The names are indexed by the KeyAct value, so their order follows KeyAct's enumerators. The
  // first entry, '-', is what an unlit key prints in the rows.
  const char* names[] = {"-",     "Spin",  "Play",  "Lines", "Coin", "Note",    "Gamble",
                         "Autoplay", "TakeWin", "Red", "Black", "Suit", "Collect", "ReturnToGame", "AutoplaySettings"};
  QStringList seen;
  for (int key : {Qt::Key_Space, Qt::Key_3, Qt::Key_L, Qt::Key_C, Qt::Key_N, Qt::Key_G, Qt::Key_A, Qt::Key_T, Qt::Key_R,
                  Qt::Key_H, Qt::Key_S, Qt::Key_Escape, Qt::Key_F5}) {
    const GameKey k = owner.keyAction(key);
    QString name = names[static_cast<int>(k.act)];
    // Play and Suit carry which button they press, so key 3 prints Play3 and C in the gamble
    // prints Suit2.
    if (k.act == KeyAct::Play || k.act == KeyAct::Suit) name += QString::number(k.index);
    seen << name;
  }
  QCOMPARE(seen.join(' '), expected);
  // A message box up: no key reaches the game, in any mode.
  owner.messageBoxesUp(true);
  // The message box check uses a subset of the keys, including ones lit in some mode (Space, A, T,
  // R, Escape, F5). A refusal is therefore proved in every row, not only where the key was already
  // dark.
  for (int key : {Qt::Key_Space, Qt::Key_3, Qt::Key_A, Qt::Key_T, Qt::Key_R, Qt::Key_Escape, Qt::Key_F5})
    QCOMPARE(owner.keyAction(key).act, KeyAct::None);
  QVERIFY(!owner.keysAct());
  owner.messageBoxesUp(false);
  // Held down, a key acts once; the space bar's spin drops its repeats itself.
  if (mode == Mode::Idle && !autoplay && windows == 0) {
    QCOMPARE(owner.keyAction(Qt::Key_C, true).act, KeyAct::None);
    QCOMPARE(owner.keyAction(Qt::Key_Space, true).act, KeyAct::Spin);
  }
}

// Once shutting down, entering Idle leaves the mode as it was, and even the about window, offered
// in idle, stays shut.
void TestCabinetMode::shuttingDownIsFinal() {
  GameFixture f;
  f.mode().enter(Mode::ShuttingDown);
  f.mode().enter(Mode::Idle);
  QCOMPARE(f.mode().mode(), Mode::ShuttingDown);
  QVERIFY(!f.mode().mayOpen(Door::About));
}

// The generated main runs every private slot of the class. The moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCabinetMode)
#include "test_cabinetmode.moc"
