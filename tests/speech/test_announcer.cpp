// What a screen reader hears: the sentence for each event, the names of the controls that follow
// the bet and lines, and, on a whole game on the test host, when each is said and what the
// reels' table reads.
#include <QtTest>

#include <QAccessible>

#include "art/picturebox.h"
#include "core/tables.h"
#include "gamefixture.h"
#include "screen/accessibility.h"
#include "screen/cabinetview.h"
#include "screen/spokennames.h"
#include "speech/announcer.h"
#include "machinebuilder.h"

using namespace murko;

// QTest::addColumn and QFETCH need GameEvent as a declared metatype; the data rows below carry
// whole events through it.
Q_DECLARE_METATYPE(murko::GameEvent)

namespace {
// Builds a settled outcome for the sentence rows. The defaults give a plain spin: with freeSpin 0
// the sentence has no free-spin part, and multiplier 1 is not said, as the rows "no win" and "a
// free spin that loses" expect.
OutcomeSettled settled(std::vector<LineWin> wins, int scatters, std::int32_t scatterPay, std::int32_t spinwin,
                       int freeSpin = 0, int freeSpinsTotal = 0, std::int16_t multiplier = 1) {
  OutcomeSettled o;
  o.lineWins = std::move(wins);
  o.scatters = scatters;
  o.scatterPay = scatterPay;
  o.spinwin = spinwin;
  o.freeSpin = freeSpin;
  o.freeSpinsTotal = freeSpinsTotal;
  o.multiplier = multiplier;
  return o;
}
}  // namespace

class TestAnnouncer : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the first test function, ahead of every GameFixture the tests below build.
  void initTestCase() { installAccessibility(); }
  void sentences_data();
  void sentences();
  void controlNames_data();
  void controlNames();
  void aSpinIsSaidOnceItsReelsStop();
  void statusLinesAreSaid();
  void theReelsReadAsTheyStand();
};

void TestAnnouncer::sentences_data() {
  QTest::addColumn<GameEvent>("event");
  QTest::addColumn<QString>("said");
  // A LineWin reads as line number, symbol, count of symbols and pay. Two scatters with scatterPay
  // 50 add "two Moons pay 50", and the figure after Win is spinwin as given, 230 here.
  QTest::newRow("a win of lines and Moons") << GameEvent(settled({{5, Symbol::King, 3, 40}}, 2, 50, 230))
                                            << "Win 230: line 5, three Kings, 40; two Moons pay 50";
  QTest::newRow("two lines") << GameEvent(
                                    settled({{1, Symbol::BlackSkull, 5, 500}, {9, Symbol::Nine, 2, 2}}, 0, 0, 502))
                             << "Win 502: line 1, five Black skulls, 500; line 9, two Nines, 2";
  // A single scatter paying 0 is left out of the sentence, so an outcome with no pays reads just
  // "No win".
  QTest::newRow("no win") << GameEvent(settled({}, 1, 0, 0)) << "No win";
  // The free-spin fields are said one lower than given: freeSpin 4 of freeSpinsTotal 11 reads
  // "Free spin 3 of 10", and a multiplier above 1 is named after them.
  QTest::newRow("a free spin under a multiplier")
      << GameEvent(settled({{3, Symbol::Werewolf, 4, 75}}, 0, 0, 750, 4, 11, 10))
      << "Free spin 3 of 10, multiplier 10. Win 750: line 3, four Werewolves, 75";
  // The free-spin prefix still comes before "No win", and 11 of 11 reads as 10 of 10.
  QTest::newRow("a free spin that loses") << GameEvent(settled({}, 0, 0, 0, 11, 11)) << "Free spin 10 of 10. No win";
  // A first award names only the spins won, not the series' total.
  QTest::newRow("free spins won") << GameEvent(SeriesAwarded{20, 21, false}) << "20 free spins won";
  // With the retrigger flag set, the wording becomes "more", and the total is said one lower: 31
  // in the field reads "30 in all".
  QTest::newRow("more free spins") << GameEvent(SeriesAwarded{10, 31, true}) << "10 more free spins, 30 in all";
  QTest::newRow("the series' end") << GameEvent(SeriesCompleted{Credits(1692), 11})
                                   << "Free spins completed: 1692 won. Take win to collect it";
  // WinCredited reads by its kind, and each kind is followed by the credit: TakeWin says "Took"
  // and Collect says "Collected".
  QTest::newRow("the total taken") << GameEvent(WinCredited{WinCredited::TakeWin, Credits(1692), Credits(11722)})
                                   << "Took 1692, credit 11722";
  // An empty expected sentence means nothing is announced for the event. EndOfSpin is silent, as
  // are ReelsStopped and PlayerSaving below.
  QTest::newRow("a spin's win credited") << GameEvent(WinCredited{WinCredited::EndOfSpin, Credits(40), Credits(1015)})
                                         << "";
  QTest::newRow("the gamble") << GameEvent(GambleEntered{Credits(40), Credits(975)})
                              << "Gamble 40: red or black doubles it, a suit quadruples it";
  // Each row's card index goes with its expected card: 3 with the Ace of diamonds, 1 with hearts,
  // 4 with spades. A win adds the new stake; a loss adds nothing.
  QTest::newRow("red, won") << GameEvent(GambleBet{Credits(40), CardBet{CardBet::Red}, 3, true, Credits(80)})
                            << "Bet on red: Ace of diamonds, won; stake 80";
  QTest::newRow("black, lost") << GameEvent(GambleBet{Credits(80), CardBet{CardBet::Black}, 1, false, Credits(0)})
                               << "Bet on black: Ace of hearts, lost";
  // A suit bet names the suit it was placed on, and a win here takes the stake from 10 to 40.
  QTest::newRow("a suit, won") << GameEvent(GambleBet{Credits(10), CardBet{CardBet::Suit, 4}, 4, true, Credits(40)})
                               << "Bet on spades: Ace of spades, won; stake 40";
  QTest::newRow("collected") << GameEvent(WinCredited{WinCredited::Collect, Credits(80), Credits(1055)})
                             << "Collected 80, credit 1055";
  QTest::newRow("credit bought") << GameEvent(CreditBought{Credits(20), Credits(20)}) << "Bought 20 credits, credit 20";
  PlayerChanged ann;
  ann.player = "Ann";
  ann.credit = Credits(1000);
  QTest::newRow("a player") << GameEvent(ann) << "Player Ann, credit 1000";
  // With no player name, the sentence drops the player part and says only the credit, which is 0
  // for a default-built event.
  QTest::newRow("the bare player") << GameEvent(PlayerChanged{}) << "Credit 0";
  QTest::newRow("the reels stop") << GameEvent(ReelsStopped{}) << "";
  QTest::newRow("a save") << GameEvent(PlayerSaving{}) << "";
}

// Compares announcement() with each row's expected sentence, empty strings included.
void TestAnnouncer::sentences() {
  QFETCH(GameEvent, event);
  QFETCH(QString, said);
  QCOMPARE(announcement(event), said);
}

void TestAnnouncer::controlNames_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("expected");
  // The count decides the wording: 1 takes the singular credit or line, and any other count takes
  // the plural.
  QTest::newRow("1 on 1") << playButtonName(1, 1) << "Bet 1 credit per line on 1 line and spin";
  QTest::newRow("5 on 25") << playButtonName(5, 25) << "Bet 5 credits per line on 25 lines and spin";
  QTest::newRow("20 on 10") << playButtonName(20, 10) << "Bet 20 credits per line on 10 lines and spin";
  QTest::newRow("1 line") << linesButtonName(1, false) << "Play 1 line";
  QTest::newRow("15 lines chosen") << linesButtonName(15, true) << "Play 15 lines, chosen";
  // A negative spins-left count, -1 here, adds no count to the name; 1 takes the singular "spin".
  QTest::newRow("autoplay, no limit") << autoplayOffName(-1) << "Autoplay off";
  QTest::newRow("autoplay, 12 left") << autoplayOffName(12) << "Autoplay off, 12 spins left";
  QTest::newRow("autoplay, 1 left") << autoplayOffName(1) << "Autoplay off, 1 spin left";
  QTest::newRow("take win") << takeWinName(1692) << "Take win of 1692";
  // spokenSymbol adds the role of the wild and the scatter to their names and leaves a plain
  // symbol bare; joining with " / " is the test's own doing.
  QTest::newRow("cells")
      << QStringList{spokenSymbol(Symbol::Devil), spokenSymbol(Symbol::Moon), spokenSymbol(Symbol::King)}.join(" / ")
      << "Devil, wild / Moon, scatter / King";
}

// Each name was built in the data function, so this only compares it with the expected text.
void TestAnnouncer::controlNames() {
  QFETCH(QString, name);
  QFETCH(QString, expected);
  QCOMPARE(name, expected);
}

void TestAnnouncer::aSpinIsSaidOnceItsReelsStop() {
  GameFixture f;
  given(f.m).credit(1000);
  MurkoScreen& s = f.screen();
  // Starts as "-" so that the check below fails if no OutcomeSettled event arrived; an empty text
  // means the label was still silent when the event came.
  QString whenSettled = "-";
  const auto listening = f.game->game.events.subscribe([&](const GameEvent& e) {
    if (std::holds_alternative<OutcomeSettled>(e)) whenSettled = control<QLabel>(s, "announcement")->text();
  });
  f.queueSpin(1, 1, 1, 1, 1);
  f.pressPlay(1, 5000);
  // Not while the reels turn: once they stop, and the line and its bet names as they stood.
  QVERIFY(whenSettled.isEmpty());
  QCOMPARE(control<QLabel>(s, "announcement")->text(), QString("Win 40: line 5, three Kings, 15; two Moons pay 25"));
  QCOMPARE(s.controls().play(4)->accessibleName(), QString("Bet 5 credits per line on 25 lines and spin"));
  // Clicking the second lines button renames the bet button from 25 lines to 5, so the names
  // follow a change of lines made after the spin.
  s.controls().payline(2)->click();
  QCOMPARE(s.controls().play(4)->accessibleName(), QString("Bet 5 credits per line on 5 lines and spin"));
  QCOMPARE(s.controls().payline(2)->accessibleName(), QString("Play 5 lines, chosen"));
}

void TestAnnouncer::statusLinesAreSaid() {
  GameFixture f;
  given(f.m).credit(0);
  MurkoScreen& s = f.screen();
  // With credit 0 the press cannot spin: the pannomoney label turns visible and "Not enough
  // credit" is announced.
  f.pressPlay(1, 1000);
  QVERIFY(control<QLabel>(s, "pannomoney")->isVisibleTo(s.surface()));
  QCOMPARE(control<QLabel>(s, "announcement")->text(), QString("Not enough credit"));
  // AUTOPLAY OFF says the spins a limited run has left, as its corner shows them.
  control<QLabel>(s, "autoplayleft")->setText("12");
  control<QLabel>(s, "autoplayleft")->show();
  // The 12 in the expected name comes from the label text set just above, not from a running
  // autoplay; the COINSIN click and 100 ms of fixture time come before the read.
  s.controls().COINSIN()->click();
  f.run(100);
  QCOMPARE(s.controls().autoplayoff()->accessibleName(), QString("Autoplay off, 12 spins left"));
  // A shown autoplaystop label has its text announced as it stands after 100 ms of fixture time.
  control<QLabel>(s, "autoplaystop")->setText("Autoplay stopped: 10 spins played");
  control<QLabel>(s, "autoplaystop")->show();
  f.run(100);
  QCOMPARE(control<QLabel>(s, "announcement")->text(), QString("Autoplay stopped: 10 spins played"));
}

void TestAnnouncer::theReelsReadAsTheyStand() {
  GameFixture f;
  given(f.m).credit(1000);
  MurkoScreen& s = f.screen();
  // The same five values serve below as each reel's stop when working out the expected symbols.
  f.queueSpin(3, 8, 12, 17, 22);
  f.pressPlay(1, 5000);
  QAccessibleInterface* reels = QAccessible::queryAccessibleInterface(control<QObject>(s, "reels"));
  QVERIFY(reels);
  QCOMPARE(reels->role(), QAccessible::Table);
  QAccessibleTableInterface* table = reels->tableInterface();
  QVERIFY(table);
  // The table is kRows by kReels. Reel and row count from 1 for windowSymbol, while cellAt takes
  // 0-based indices, hence the minus ones.
  QCOMPARE(table->rowCount(), kRows);
  QCOMPARE(table->columnCount(), kReels);
  const int stops[kReels] = {3, 8, 12, 17, 22};
  for (int reel = 1; reel <= kReels; ++reel)
    for (int row = 1; row <= kRows; ++row) {
      QAccessibleInterface* cell = table->cellAt(row - 1, reel - 1);
      QVERIFY(cell);
      QCOMPARE(cell->role(), QAccessible::Cell);
      QCOMPARE(cell->text(QAccessible::Name), spokenSymbol(windowSymbol(reel, stops[reel - 1], row)));
      // Every cell's parent is the reels' own interface, so a screen reader can walk from a cell
      // back to the table.
      QCOMPARE(cell->parent(), reels);
    }
  // The meters: one object each, with their figures.
  QAccessibleInterface* credit = QAccessible::queryAccessibleInterface(control<QLabel>(s, "PANELBANK"));
  // The meter's name joins the bank figure with the Lblcredit label's text, both read after the
  // spin.
  QCOMPARE(credit->text(QAccessible::Name),
           QString("Credit: %1 credits, %2").arg(f.m.bank()).arg(control<QLabel>(s, "Lblcredit")->text()));
  // The cabinet's parts hang under the view that shows them, the meters first.
  QAccessibleInterface* cabinet = QAccessible::queryAccessibleInterface(s.surface());
  // The cabinet surface's accessible parent is the view, not the window. The credit meter is its
  // first child and the reels sit at index 4.
  QCOMPARE(cabinet->parent()->object(), static_cast<QObject*>(s.cabinetView()));
  QCOMPARE(cabinet->child(0), credit);
  QCOMPARE(cabinet->indexOfChild(reels), 4);
  // Shown at twice its size, every part reads at twice its size, where the view shows it.
  s.show();
  // This part uses a real shown window and Qt's event loop: qWaitFor polls for up to 5000 ms until
  // the view's scale passes 1.9 on its way to 2.
  s.resize(s.sizeHint() * 2);
  QVERIFY(QTest::qWaitFor([&] { return s.cabinetView()->scale() > 1.9; }, 5000));
  const QRect bet = QAccessible::queryAccessibleInterface(s.controls().play(1))->rect();
  // Rectangles are checked against the scene: the size is the widget's size times the scale, and
  // the top-left is mapped from scene to viewport to global coordinates.
  QCOMPARE(bet.size(), s.controls().play(1)->size() * s.cabinetView()->scale());
  QCOMPARE(bet.topLeft(), s.cabinetView()->viewport()->mapToGlobal(
                              s.cabinetView()->mapFromScene(QPointF(s.controls().play(1)->pos()))));
  // Reel cells take their size from the highlight cells, here the first one, scaled the same way.
  QCOMPARE(table->cellAt(0, 0)->rect().size(), s.highlights().cell(1)->size() * s.cabinetView()->scale());
}

QTEST_MAIN(TestAnnouncer)
#include "test_announcer.moc"
