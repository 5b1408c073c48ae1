// The card gamble on the test host: entry, the bets with cards injected through the random
// source, the history row, COLLECT, the books after every step, and what is stored when.
#include <QAction>
#include <QtTest>

#include <random>

#include "art/picturebox.h"
#include "core/credit.h"
#include "gamble/gamble.h"
#include "game/players.h"
#include "gamefixture.h"
#include "play/wincounter.h"
#include "shell/creditinput.h"
#include "shell/startup.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
struct GambleFixture : GameFixture {
  Gamble& gamble() { return *game->gamble; }
  // The moment after a winning spin outside autoplay: the win in the bank and in the
  // books, GAMBLE lit. The player put in 1000 and has played nothing else.
  void wonSpin(int win, int bankBefore = 1000) {
    given(m).books(bankBefore + win, bankBefore, win, 0).spinwin(win);
    mode().offerGamble(true);
  }
  void enter() { gamble().doublebutton_Click(); }
  // A bet as the player makes it, with a lost card's pause run out.
  void bet(const QString& on) {
    press(on);
    if (!m.gambleopen() && panelShown()) host.advance(3000);
  }
  void press(const QString& on) {
    if (on == "red")
      gamble().betred_Click();
    else if (on == "black")
      gamble().betblack_Click();
    else
      gamble().suitbet_Click(on.mid(4).toInt());  // "suit1" .. "suit4"
  }
  QString stored(const char* key) { return store.read(kPlayerApp, "player1", key); }
  bool panelShown() { return !control<QFrame>(screen(), "pandouble")->isHidden(); }
  QPoint twips(int left, int top) { return {px(left), px(top)}; }
};

// What the player holds, the open stake and an unpaid series counted, and what the books say.
std::int64_t held(const Machine& m) {
  return std::int64_t{m.bank()} + (m.gambleopen() ? m.atrisk() : 0) + m.freespinwin();
}
std::int64_t booked(const Machine& m) { return std::int64_t{m.amountinvested()} + m.total() - m.wager(); }
}  // namespace

class TestGamble : public QObject {
  Q_OBJECT
 private slots:
  void entry_data();
  void entry();
  void jokerOnEveryEntry();
  void bets_data();
  void bets();
  void lossClosesAfterThePause();
  void historyRow();
  void leaving_data();
  void leaving();
  void noSecondBetInsideTheFirst();
  void nothingElseActsWhileOpen();
  void overflowKeepsTheStake();
  void outcomeStoredBeforeTheCardShows_data();
  void outcomeStoredBeforeTheCardShows();
  void shutdownCollects_data();
  void shutdownCollects();
  void booksHoldThroughRandomPlay();
};

void TestGamble::entry_data() {
  QTest::addColumn<int>("spinwin");
  QTest::addColumn<int>("collectedwin");
  QTest::newRow("the last spin's win") << 150 << 0;
  QTest::newRow("a collected series") << 40 << 150;
}

void TestGamble::entry() {
  QFETCH(int, spinwin);
  QFETCH(int, collectedwin);
  GambleFixture f;
  MurkoScreen& s = f.screen();
  given(f.m).soundonoff(kTrue);
  f.wonSpin(spinwin);
  given(f.m).collectedwin(collectedwin);
  given(f.m).credit(1150);
  s.highlights().cell(7)->show();
  for (const char* t : {"tmrlineflash", "Timerscatters", "Timer4", "Timerwincounter"})
    f.host.timer(t)->setEnabled(true);
  // The last spin's line as the flash left it: drawn over the reels, its marker blinked away.
  s.highlights().drawLine(1, QColor(Qt::red), true);
  s.highlights().marker(5)->hide();
  f.enter();
  QVERIFY(f.panelShown());
  for (int k = 1; k <= 6; ++k) QVERIFY(!s.highlights().segment(k).visible);
  for (int i = 1; i <= 26; ++i) QVERIFY(!s.highlights().marker(i)->isHidden());
  QCOMPARE(f.m.atrisk(), 150);
  QCOMPARE(f.m.collectedwin(), 0);
  QCOMPARE(control<QLabel>(s, "risklab")->text(), QString("At Risk  150"));
  QCOMPARE(control<QLabel>(s, "lblblackred")->text(), QString("Black/Red Win = 300"));
  QCOMPARE(control<QLabel>(s, "lblsuit")->text(), QString("Suit Win = 600"));
  QCOMPARE(control<QLabel>(s, "LABWIN")->text(), QString("150"));
  QCOMPARE(control<QLabel>(s, "lblwin")->text(), QString("$ 1.5"));
  QCOMPARE(f.m.bank(), 1000);
  QCOMPARE(control<QLabel>(s, "PANELBANK")->text(), QString("1000"));
  QCOMPARE(control<QLabel>(s, "Lblcredit")->text(), QString("$ 10"));
  QCOMPARE(control<art::PictureBox>(s, "piccardholder")->number(), 5);
  QCOMPARE(control<art::PictureBox>(s, "piccardholder")->listName(), QString("imagelistcards"));
  QVERIFY(s.highlights().cell(7)->isHidden());
  QVERIFY(f.host.enabledTimers().isEmpty());
  QVERIFY(!s.controls().doublebutton()->isEnabled());
  QVERIFY(!s.controls().COINSIN()->isEnabled());
  for (int i = 1; i <= 6; ++i) QVERIFY(!s.controls().play(i)->isEnabled());
  for (int i = 1; i <= 5; ++i) QVERIFY(!s.controls().payline(i)->isEnabled());
  QVERIFY(s.controls().betred()->isEnabled() && s.controls().betblack()->isEnabled() &&
          s.controls().cancelbet()->isEnabled());
  QVERIFY(control<art::PictureBox>(s, "gamblewin")->isHidden() &&
          control<art::PictureBox>(s, "gamblelose")->isHidden());
  QVERIFY(!s.KeyPreview);
  QCOMPARE(f.host.soundNumbers(), std::vector<int>{122});
}

void TestGamble::jokerOnEveryEntry() {
  GambleFixture f;
  f.wonSpin(100);
  f.enter();
  f.rng.push(3);
  f.bet("red");
  QCOMPARE(control<art::PictureBox>(f.screen(), "piccardholder")->number(), 3);
  f.gamble().cancelbet_Click();
  f.wonSpin(60);
  f.enter();
  QCOMPARE(control<art::PictureBox>(f.screen(), "piccardholder")->number(), 5);
}

void TestGamble::bets_data() {
  QTest::addColumn<int>("card");
  QTest::addColumn<QString>("on");
  QTest::addColumn<int>("stake");  // after the bet; 0 for a loss
  QTest::addColumn<int>("sound");
  const char* suits[] = {"", "hearts", "clubs", "diamonds", "spades"};
  for (int card = 1; card <= 4; ++card) {
    const bool red = card % 2 == 1;
    QTest::addRow("%s, red", suits[card]) << card << "red" << (red ? 100 : 0) << (red ? 110 : 121);
    QTest::addRow("%s, black", suits[card]) << card << "black" << (red ? 0 : 100) << (red ? 121 : 109);
    for (int suit = 1; suit <= 4; ++suit)
      QTest::addRow("%s, suit %s", suits[card], suits[suit])
          << card << QString("suit%1").arg(suit) << (card == suit ? 200 : 0) << (card == suit ? 114 : 121);
  }
}

void TestGamble::bets() {
  QFETCH(int, card);
  QFETCH(QString, on);
  QFETCH(int, stake);
  QFETCH(int, sound);
  GambleFixture f;
  MurkoScreen& s = f.screen();
  given(f.m).soundonoff(kTrue);
  f.wonSpin(50);
  f.enter();
  f.host.sounds.clear();
  f.rng.push(card);
  f.bet(on);
  QCOMPARE(f.host.soundNumbers(), (std::vector<int>{122, sound}));
  QCOMPARE(control<art::PictureBox>(s, "piccardholder")->number(), card);
  QCOMPARE(control<PictureButton>(s, "historypic", 1)->property("picture").toInt(), card + 5);
  QVERIFY(!control<PictureButton>(s, "historypic", 1)->isHidden());
  QCOMPARE(f.m.total(), 50 + (stake > 0 ? stake - 50 : -50));
  if (stake > 0) {
    QCOMPARE(f.m.atrisk(), stake);
    QVERIFY(f.panelShown());
    QCOMPARE(control<QLabel>(s, "risklab")->text(), QString("At Risk  %1").arg(stake));
    QCOMPARE(control<QLabel>(s, "lblblackred")->text(), QString("Black/Red Win = %1").arg(stake * 2));
    QCOMPARE(control<QLabel>(s, "lblsuit")->text(), QString("Suit Win = %1").arg(stake * 4));
    QCOMPARE(control<QLabel>(s, "LABWIN")->text(), QString("50"));  // the meter keeps the stake of the entry
    QVERIFY(!control<art::PictureBox>(s, "gamblewin")->isHidden());
    QCOMPARE(control<art::PictureBox>(s, "gamblewin")->pos(), f.twips(700, 4800));
    QVERIFY2(
        control<art::PictureBox>(s, "gamblewin")->geometry().bottom() < control<QFrame>(s, "pandouble")->height() - 2,
        "the banner covers the border");
    QVERIFY(s.controls().betred()->isEnabled() && s.controls().betblack()->isEnabled() &&
            s.controls().cancelbet()->isEnabled());
    QCOMPARE(f.m.bank(), 1000);
  } else {
    QVERIFY(!f.panelShown());
    QCOMPARE(control<QLabel>(s, "risklab")->text(), QString("No Win  "));
    QVERIFY(!control<art::PictureBox>(s, "gamblelose")->isHidden());
    QCOMPARE(control<art::PictureBox>(s, "gamblelose")->pos(), f.twips(700, 4800));
    QVERIFY(control<art::PictureBox>(s, "gamblewin")->isHidden());
  }
}

void TestGamble::lossClosesAfterThePause() {
  GambleFixture f;
  MurkoScreen& s = f.screen();
  f.wonSpin(100);
  f.enter();
  f.rng.push(2);
  f.press("red");
  // The lost card shows for three seconds, with the event loop free: nothing on the panel can
  // be pressed, and the WIN meter no longer shows the stake that is gone.
  QVERIFY(f.panelShown() && control<QLabel>(s, "lblblackred")->isHidden() &&
          control<QLabel>(s, "lblsuit")->isHidden() && !s.controls().betred()->isEnabled() &&
          !s.controls().betblack()->isEnabled() && !s.controls().cancelbet()->isEnabled() &&
          !control<art::PictureBox>(s, "gamblelose")->isHidden());
  for (int i = 1; i <= 4; ++i) QVERIFY(!s.controls().suitbet(i)->isEnabled());
  QCOMPARE(control<QLabel>(s, "LABWIN")->text(), QString("No Win"));
  QCOMPARE(f.host.pauses, std::vector<int>{3000});
  f.host.advance(2999);
  QVERIFY(f.panelShown());
  f.host.advance(1);
  QVERIFY(!f.panelShown());
  QCOMPARE(control<QLabel>(s, "LABWIN")->text(), QString("No Win"));
  QCOMPARE(control<QLabel>(s, "lblwin")->text(), QString(" "));
  QCOMPARE(f.m.bank(), 1000);
  QCOMPARE(control<QLabel>(s, "PANELBANK")->text(), QString("1000"));
  for (int i = 1; i <= 6; ++i) QVERIFY(s.controls().play(i)->isEnabled());
  for (int i = 1; i <= 5; ++i) QVERIFY(s.controls().payline(i)->isEnabled());
  QVERIFY(s.controls().COINSIN()->isEnabled());
  QVERIFY(!s.controls().doublebutton()->isEnabled());
  QVERIFY(s.KeyPreview);
  QCOMPARE(f.m.total(), 0);  // won 100, lost it again
  QCOMPARE(held(f.m), booked(f.m));
}

// Twelve bets on the suit that comes up: the row fills from the left, then the button of
// the oldest card moves to the right end for the newest; it stays across gambles.
void TestGamble::historyRow() {
  GambleFixture f;
  MurkoScreen& s = f.screen();
  const auto buttonsInSlots = [&] {
    QList<int> order;
    for (int slot = 1; slot <= 5; ++slot)
      for (int b = 1; b <= 5; ++b)
        if (control<PictureButton>(s, "historypic", b)->pos() == f.twips(MurkoScreen::kHistoryLeftTwips[slot], 3960))
          order << b;
    return order;
  };
  const auto pictures = [&] {
    QList<int> shown;
    for (int b : buttonsInSlots())
      shown << (control<PictureButton>(s, "historypic", b)->isHidden()
                    ? 0
                    : control<PictureButton>(s, "historypic", b)->property("picture").toInt());
    return shown;
  };
  // Each bet is on the suit that comes up, so the gamble stays open.
  const auto betOnTheSuitsOf = [&](const QList<int>& cards) {
    for (int card : cards) {
      f.rng.push(card);
      f.bet(QString("suit%1").arg(card));
    }
  };
  f.wonSpin(1);
  f.enter();
  for (int b = 1; b <= 5; ++b) QCOMPARE(control<PictureButton>(s, "historypic", b)->size(), QSize(33, 33));
  QCOMPARE(pictures(), (QList<int>{0, 0, 0, 0, 0}));
  betOnTheSuitsOf({1, 2, 3});
  QCOMPARE(pictures(), (QList<int>{6, 7, 8, 0, 0}));
  betOnTheSuitsOf({4, 1});
  QCOMPARE(buttonsInSlots(), (QList<int>{1, 2, 3, 4, 5}));
  QCOMPARE(pictures(), (QList<int>{6, 7, 8, 9, 6}));
  betOnTheSuitsOf({2});
  QCOMPARE(buttonsInSlots(), (QList<int>{2, 3, 4, 5, 1}));
  QCOMPARE(pictures(), (QList<int>{7, 8, 9, 6, 7}));
  f.gamble().cancelbet_Click();
  QCOMPARE(f.gamble().historycount, 6);
  f.wonSpin(1);
  f.enter();  // a new gamble keeps the row
  QCOMPARE(buttonsInSlots(), (QList<int>{2, 3, 4, 5, 1}));
  QCOMPARE(pictures(), (QList<int>{7, 8, 9, 6, 7}));
  betOnTheSuitsOf({3, 4, 4, 3});
  QCOMPARE(f.gamble().historycount, 10);
  QCOMPARE(buttonsInSlots(), (QList<int>{1, 2, 3, 4, 5}));
  QCOMPARE(pictures(), (QList<int>{7, 8, 9, 9, 8}));
  betOnTheSuitsOf({2, 1});
  QCOMPARE(f.gamble().historycount, 7);
  QCOMPARE(buttonsInSlots(), (QList<int>{3, 4, 5, 1, 2}));
  QCOMPARE(pictures(), (QList<int>{9, 9, 8, 7, 6}));
}

void TestGamble::leaving_data() {
  QTest::addColumn<int>("spinwin");
  QTest::addColumn<int>("collectedwin");
  QTest::addColumn<QString>("bets");  // cards for red bets, all winning
  QTest::addColumn<int>("gained");    // by bank and total from before the gamble
  QTest::addColumn<QString>("meter");
  QTest::newRow("stake 100 won on a colour") << 100 << 0 << "1" << 100 << "200";
  QTest::newRow("left at once") << 100 << 0 << "" << 0 << "100";
  QTest::newRow("series of 500 after a last spin of 40") << 40 << 500 << "" << 0 << "500";
  QTest::newRow("series won twice") << 40 << 500 << "3 1" << 1500 << "2000";
}

void TestGamble::leaving() {
  QFETCH(int, spinwin);
  QFETCH(int, collectedwin);
  QFETCH(QString, bets);
  QFETCH(int, gained);
  QFETCH(QString, meter);
  GambleFixture f;
  MurkoScreen& s = f.screen();
  given(f.m).soundonoff(kTrue);
  f.wonSpin(spinwin);
  if (collectedwin > 0) {  // a series booked spin by spin, then taken
    given(f.m).won(collectedwin).collectedwin(collectedwin);
  }
  const std::int32_t bank = f.m.bank(), total = f.m.total();
  f.enter();
  for (const QString& card : bets.split(' ', Qt::SkipEmptyParts)) {
    f.rng.push(card.toInt());
    f.bet("red");
  }
  f.host.sounds.clear();
  f.gamble().cancelbet_Click();
  QCOMPARE(f.m.bank(), bank + gained);
  QCOMPARE(f.m.total(), total + gained);
  QCOMPARE(f.m.wager(), 0);
  QCOMPARE(control<QLabel>(s, "LABWIN")->text(), meter);
  QCOMPARE(control<QLabel>(s, "lblwin")->text(), QString::fromStdString(moneyText(meter.toInt())));
  QCOMPARE(control<QLabel>(s, "PANELBANK")->text(), QString::number(bank + gained));
  QCOMPARE(f.host.soundNumbers(), std::vector<int>{111});
  QVERIFY(!f.panelShown());
  QVERIFY(!s.controls().doublebutton()->isEnabled());
  for (int i = 1; i <= 6; ++i) QVERIFY(s.controls().play(i)->isEnabled());
  for (int i = 1; i <= 5; ++i) QVERIFY(s.controls().payline(i)->isEnabled());
  QVERIFY(s.controls().COINSIN()->isEnabled() && s.controls().notes()->isEnabled() &&
          s.controls().autoplayon()->isEnabled());
  QVERIFY(s.controls().mnuplayer()->isEnabled() && s.controls().Mnupaylines()->isEnabled());
  QVERIFY(s.KeyPreview);
  QCOMPARE(f.stored("bank"), QString::number(bank + gained));
  QCOMPARE(f.stored("total"), QString::number(total + gained));
  QCOMPARE(held(f.m), booked(f.m));
}

// Presses that arrive while a lost card shows are dropped: no second card, and COLLECT
// cannot take a stake that the card has just lost.
void TestGamble::noSecondBetInsideTheFirst() {
  GambleFixture f;
  f.wonSpin(100);
  f.enter();
  f.rng.push(2);
  f.rng.push(1);
  const int draws = f.rng.drawsMade();
  f.press("red");
  f.host.advance(1000);
  f.gamble().betred_Click();
  f.gamble().suitbet_Click(1);
  f.gamble().cancelbet_Click();
  f.gamble().doublebutton_Click();
  QCOMPARE(f.rng.drawsMade(), draws + 1);
  QCOMPARE(f.gamble().historycount, 1);
  QCOMPARE(f.m.bank(), 1000);
  QCOMPARE(f.m.atrisk(), 100);
  QVERIFY(!f.m.gambleopen());
  QCOMPARE(held(f.m), booked(f.m));
  f.host.advance(2000);
  QVERIFY(!f.panelShown());
  QCOMPARE(f.m.bank(), 1000);
}

// While the stake is out of the bank only the panel's buttons and Exit act: no key spins,
// no autoplay, no note, no options or payline viewer; the pay table and about stay open.
void TestGamble::nothingElseActsWhileOpen() {
  GambleFixture f;
  MurkoScreen& s = f.screen();
  f.wonSpin(100);
  f.enter();
  QVERIFY(!s.controls().autoplayon()->isEnabled());
  QVERIFY(!s.controls().notes()->isEnabled());
  QVERIFY(!s.controls().mnuplayer()->isEnabled());
  QVERIFY(!s.controls().Mnupaylines()->isEnabled());
  QVERIFY(s.controls().mnuptble()->isEnabled() && s.controls().mnuabout()->isEnabled() &&
          s.controls().mnuexit()->isEnabled());
  int space = ' ';
  f.game->credit->Form_KeyPress(space);
  QCOMPARE(f.m.games(), 0);
  QCOMPARE(f.m.atrisk(), 100);
  QVERIFY(f.m.gambleopen());
  f.enter();  // a second entry stakes nothing twice
  QCOMPARE(f.m.bank(), 1000);
  QCOMPARE(f.m.atrisk(), 100);
}

// Wins that would not fit keep the stake; no label, booking or save shows a wrapped number.
void TestGamble::overflowKeepsTheStake() {
  GambleFixture f;
  MurkoScreen& s = f.screen();
  f.wonSpin(1'200'000'000, 900'000'000);
  f.enter();
  QCOMPARE(control<QLabel>(s, "lblblackred")->text(), QString("Black/Red Win = 1200000000"));
  QCOMPARE(control<QLabel>(s, "lblsuit")->text(), QString("Suit Win = 1200000000"));
  f.rng.push(1);
  f.bet("red");
  QCOMPARE(f.m.atrisk(), 1'200'000'000);  // won, but kept
  QVERIFY(!control<art::PictureBox>(s, "gamblewin")->isHidden());
  QCOMPARE(f.m.total(), 1'200'000'000);
  QCOMPARE(f.stored("bank"), QString("2100000000"));
  f.gamble().cancelbet_Click();
  QCOMPARE(f.m.bank(), 2'100'000'000);
  QCOMPARE(control<QLabel>(s, "PANELBANK")->text(), QString("2100000000"));
  QCOMPARE(held(f.m), booked(f.m));

  GambleFixture g;
  g.wonSpin(600'000'000, 0);
  g.enter();
  QCOMPARE(control<QLabel>(g.screen(), "lblblackred")->text(), QString("Black/Red Win = 1200000000"));
  QCOMPARE(control<QLabel>(g.screen(), "lblsuit")->text(), QString("Suit Win = 600000000"));
  g.rng.push(4);
  g.bet("suit4");
  QCOMPARE(g.m.atrisk(), 600'000'000);
  g.rng.push(4);
  g.bet("black");
  QCOMPARE(g.m.atrisk(), 1'200'000'000);
  QCOMPARE(control<QLabel>(g.screen(), "lblblackred")->text(), QString("Black/Red Win = 1200000000"));
  QCOMPARE(held(g.m), booked(g.m));
}

void TestGamble::outcomeStoredBeforeTheCardShows_data() {
  QTest::addColumn<int>("card");
  QTest::addColumn<QString>("bank");
  QTest::addColumn<QString>("total");
  QTest::newRow("won") << 1 << "1200"
                       << "200";
  QTest::newRow("lost") << 2 << "1000"
                        << "0";
}

// A kill at any moment after the card is drawn finds its outcome in the store already.
void TestGamble::outcomeStoredBeforeTheCardShows() {
  QFETCH(int, card);
  QFETCH(QString, bank);
  QFETCH(QString, total);
  GambleFixture f;
  f.wonSpin(100);
  f.enter();
  QCOMPARE(f.stored("bank"), QString("1100"));  // the player as if the gamble were left now
  f.rng.push(card);
  f.press("red");
  // The card is on the panel once the press has returned, and is painted after: by then it is stored.
  QCOMPARE(control<art::PictureBox>(f.screen(), "piccardholder")->number(), card);
  QCOMPARE(f.stored("bank"), bank);
  QCOMPARE(f.stored("total"), total);
}

void TestGamble::shutdownCollects_data() {
  QTest::addColumn<QString>("cards");  // red bets before the shutdown
  QTest::addColumn<bool>("exit");      // the Exit command, else the window's close
  QTest::addColumn<int>("bank");
  QTest::addColumn<int>("total");
  QTest::newRow("open, no bet, closed") << "" << false << 1100 << 100;
  QTest::newRow("open, no bet, exit") << "" << true << 1100 << 100;
  QTest::newRow("after a won bet, closed") << "3" << false << 1200 << 200;
  QTest::newRow("after two won bets, exit") << "3 1" << true << 1400 << 400;
  QTest::newRow("after a lost bet, closed") << "1 2" << false << 1000 << 0;
}

void TestGamble::shutdownCollects() {
  QFETCH(QString, cards);
  QFETCH(bool, exit);
  QFETCH(int, bank);
  QFETCH(int, total);
  GambleFixture f;
  f.wonSpin(100);
  f.enter();
  for (const QString& card : cards.split(' ', Qt::SkipEmptyParts)) {
    f.rng.push(card.toInt());
    f.bet("red");
  }
  if (exit)
    f.game->shell->mnuexit_Click();
  else
    f.game->shell->Form_QueryUnload();
  QCOMPARE(f.m.bank(), bank);
  QVERIFY(!f.m.gambleopen());
  QCOMPARE(f.stored("bank"), QString::number(bank));
  QCOMPARE(f.stored("total"), QString::number(total));
  QCOMPARE(f.stored("amountinvested").toInt() + f.stored("total").toInt() - f.stored("wager").toInt(), bank);
}

// Random play through real spins, collected series and gambles: after every step the
// player holds what the books say, the store says the same, and total - wager is what the
// player really won or lost.
void TestGamble::booksHoldThroughRandomPlay() {
  for (const unsigned seed : {1u, 2u, 3u}) {
    GambleFixture f;
    std::mt19937 pick(seed);
    const auto chance = [&](int percent) { return static_cast<int>(pick() % 100) < percent; };
    f.fallback = GameRandom::withSeed(seed);
    given(f.m).winroll(0);
    std::int64_t net = 0;  // the player's result as this test counts it
    for (int step = 0; step < 400; ++step) {
      const QString where = QString("seed %1 step %2").arg(seed).arg(step);
      if (f.m.gambleopen()) {
        const std::int32_t before = f.m.atrisk();
        const int what = static_cast<int>(pick() % 8);
        if (what == 0) {
          f.gamble().cancelbet_Click();
        } else {
          f.bet(what == 1 ? "red" : what == 2 ? "black" : QString("suit%1").arg(what % 4 + 1));
          net += f.m.gambleopen() ? f.m.atrisk() - before : -before;
        }
      } else if (f.screen().controls().doublebutton()->isEnabled() && chance(60)) {
        f.enter();
      } else if (f.m.inFreeSpins()) {
        const std::int64_t result = std::int64_t{f.m.total()} - f.m.wager();
        f.run(1000);  // a series the spins awarded plays on its own
        net += std::int64_t{f.m.total()} - f.m.wager() - result;
      } else if (f.m.freespinstotal() > 0) {
        f.game->counter->takewin_Click();  // a completed series waits for TAKE WIN
      } else if (chance(5)) {
        // A free-spin series: its wins booked spin by spin, then taken with TAKE WIN.
        const int series = static_cast<int>(pick() % 3000);
        f.enterFreeSpins(11, 11);
        given(f.m).seriesWin(series);
        net += series;
        QCOMPARE(held(f.m), booked(f.m));
        f.game->counter->takewin_Click();
      } else {
        while (f.m.bank() < 25) f.game->credit->COINSIN_Click();
        const std::int64_t result = std::int64_t{f.m.total()} - f.m.wager();
        f.pressPlay(1, 1000);
        net += std::int64_t{f.m.total()} - f.m.wager() - result;
      }
      QVERIFY2(held(f.m) == booked(f.m), qPrintable(where + QString(" held %1 booked %2 fs %3/%4 mode %5 owed %6")
                                                                .arg(held(f.m))
                                                                .arg(booked(f.m))
                                                                .arg(f.m.freespinsplayed())
                                                                .arg(f.m.freespinstotal())
                                                                .arg(f.m.freespinmode())
                                                                .arg(f.game->game.owedToPlayer())));
      QVERIFY2(std::int64_t{f.m.total()} - f.m.wager() == net, qPrintable(where));
      QVERIFY2(held(f.m) - f.m.amountinvested() == net, qPrintable(where));
      // A series still owed is stored beside the bank, under its own key.
      const std::int64_t storedBank = f.stored("bank").toLongLong() + f.stored("freespinwin").toLongLong();
      QVERIFY2(storedBank == f.stored("amountinvested").toLongLong() + f.stored("total").toLongLong() -
                                 f.stored("wager").toLongLong(),
               qPrintable(where));
    }
  }
}

QTEST_MAIN(TestGamble)
#include "test_gamble.moc"
