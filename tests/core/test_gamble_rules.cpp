// The gamble's card rules and books, without a screen.
#include <QtTest>

#include <limits>

#include "core/gamble.h"
#include "core/random.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// What the player has, the open stake counted, against what the books say they should have.
std::int64_t held(const Machine& m) {
  return std::int64_t{m.bank()} + (m.gambleopen() ? m.atrisk() : 0) + m.freespinwin();
}
std::int64_t booked(const Machine& m) { return std::int64_t{m.amountinvested()} + m.total() - m.wager(); }
}  // namespace

class TestGambleRules : public QObject {
  Q_OBJECT
 private slots:
  void winTest_data();
  void winTest();
  void cardsAreUniform();
  void stakeAfterWin_data();
  void stakeAfterWin();
  void booksFollowEveryBet_data();
  void booksFollowEveryBet();
  void historyCountRunsOneToTenThenSixToTen();
};

void TestGambleRules::winTest_data() {
  QTest::addColumn<int>("card");
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("suit");
  QTest::addColumn<bool>("wins");
  QTest::addColumn<int>("multiple");
  const char* suits[] = {"", "hearts", "clubs", "diamonds", "spades"};
  for (int card = 1; card <= 4; ++card) {
    const bool red = card == 1 || card == 3;
    QTest::addRow("%s on red", suits[card]) << card << int(CardBet::Red) << 0 << red << 2;
    QTest::addRow("%s on black", suits[card]) << card << int(CardBet::Black) << 0 << !red << 2;
    for (int suit = 1; suit <= 4; ++suit)
      QTest::addRow("%s on %s", suits[card], suits[suit]) << card << int(CardBet::Suit) << suit << (card == suit) << 4;
  }
}

void TestGambleRules::winTest() {
  QFETCH(int, card);
  QFETCH(int, kind);
  QFETCH(int, suit);
  QFETCH(bool, wins);
  QFETCH(int, multiple);
  const CardBet bet{static_cast<CardBet::Kind>(kind), suit};
  QCOMPARE(betWins(bet, card), wins);
  QCOMPARE(payoutMultiple(bet.kind), multiple);
  QCOMPARE(suitPicture(card), card + 5);
}

// Both bets are fair only if the four aces are equally likely.
void TestGambleRules::cardsAreUniform() {
  GameRandom rng = GameRandom::withSeed(12);
  int seen[5] = {};
  constexpr int kDraws = 40000;
  for (int i = 0; i < kDraws; ++i) {
    const int card = drawCard(rng);
    QVERIFY(card >= 1 && card <= 4);
    ++seen[card];
  }
  for (int card = 1; card <= 4; ++card)
    QVERIFY2(std::abs(seen[card] - kDraws / 4) < 400, qPrintable(QString::number(seen[card])));
}

void TestGambleRules::stakeAfterWin_data() {
  QTest::addColumn<int>("atrisk");
  QTest::addColumn<int>("multiple");
  QTest::addColumn<int>("bank");
  QTest::addColumn<int>("total");
  QTest::addColumn<int>("stake");
  QTest::newRow("50 on a colour") << 50 << 2 << 1000 << 500 << 100;
  QTest::newRow("50 on a suit") << 50 << 4 << 1000 << 500 << 200;
  QTest::newRow("largest colour win") << kMax / 2 << 2 << 1 << kMax / 2 << kMax - 1;
  QTest::newRow("stake would overflow") << kMax / 2 + 1 << 2 << 0 << 0 << kMax / 2 + 1;
  QTest::newRow("suit stake would overflow") << 600'000'000 << 4 << 0 << 0 << 600'000'000;
  QTest::newRow("same stake on a colour fits") << 600'000'000 << 2 << 0 << 0 << 1'200'000'000;
  QTest::newRow("credit would overflow") << 600'000'000 << 2 << 1'000'000'000 << 0 << 600'000'000;
  QTest::newRow("winnings would overflow") << 600'000'000 << 2 << 0 << 1'600'000'000 << 600'000'000;
  QTest::newRow("nothing staked") << 0 << 4 << 100 << 0 << 0;
}

void TestGambleRules::stakeAfterWin() {
  QFETCH(int, atrisk);
  QFETCH(int, multiple);
  QFETCH(int, bank);
  QFETCH(int, total);
  QFETCH(int, stake);
  Machine m;
  given(m).unbalancedBooks(bank, 0, total, 0).atrisk(atrisk, true);  // the stake's room alone matters here
  QCOMPARE(murko::stakeAfterWin(m, multiple), stake);
  m.winGambleBet(multiple);
  QCOMPARE(m.atrisk(), stake);
  QCOMPARE(std::int64_t{m.total()}, std::int64_t{total} + stake - atrisk);
  QVERIFY(std::int64_t{bankWithOpenStake(m)} == std::int64_t{bank} + stake);
}

// Entering, winning, losing and leaving keep bank + open stake = invested + won - wagered,
// whether the stake was the last spin's win or a collected series.
void TestGambleRules::booksFollowEveryBet_data() {
  QTest::addColumn<int>("spinwin");
  QTest::addColumn<int>("collectedwin");
  QTest::addColumn<QString>("bets");  // w2 = colour win, w4 = suit win, l = loss
  QTest::addColumn<int>("bank");      // after leaving (or losing)
  QTest::addColumn<int>("total");
  QTest::newRow("left at once") << 40 << 0 << "" << 1040 << 540;
  QTest::newRow("collected series left at once") << 40 << 500 << "" << 1500 << 1000;
  QTest::newRow("colour win, left") << 100 << 0 << "w2" << 1200 << 700;
  QTest::newRow("suit then colour, left") << 100 << 0 << "w4 w2" << 1800 << 1300;
  QTest::newRow("lost at once") << 100 << 0 << "l" << 1000 << 500;
  QTest::newRow("colour win then lost") << 100 << 0 << "w2 l" << 1000 << 500;
  QTest::newRow("collected series lost") << 40 << 500 << "w2 l" << 1000 << 500;
}

void TestGambleRules::booksFollowEveryBet() {
  QFETCH(int, spinwin);
  QFETCH(int, collectedwin);
  QFETCH(QString, bets);
  QFETCH(int, bank);
  QFETCH(int, total);
  Machine m;
  // A player who put in 600 and has won 600 - 100 + the series before this gamble.
  const int won = collectedwin > 0 ? collectedwin : spinwin;
  given(m).books(1000 + won, 600, 500 + won, 100).spinwin(spinwin).collectedwin(collectedwin);
  QCOMPARE(held(m), booked(m));
  const std::int32_t before = m.bank();
  m.enterGamble();
  QCOMPARE(m.collectedwin(), 0);
  QCOMPARE(m.atrisk(), collectedwin > 0 ? collectedwin : spinwin);
  QCOMPARE(bankWithOpenStake(m), before);
  QCOMPARE(held(m), booked(m));
  for (const QString& b : bets.split(' ', Qt::SkipEmptyParts)) {
    if (b == "l")
      m.loseGambleBet();
    else
      m.winGambleBet(b.mid(1).toInt());
    QCOMPARE(held(m), booked(m));
    QCOMPARE(bankWithOpenStake(m), m.bank() + (m.gambleopen() ? m.atrisk() : 0));
  }
  m.leaveGamble();
  QVERIFY(!m.gambleopen());
  QCOMPARE(m.bank(), bank);
  QCOMPARE(m.total(), total);
  QCOMPARE(held(m), booked(m));
  QCOMPARE(m.wager(), 100);
}

void TestGambleRules::historyCountRunsOneToTenThenSixToTen() {
  QList<int> counts;
  std::int16_t h = 0;
  for (int bet = 0; bet < 16; ++bet) counts << (h = nextHistoryCount(h));
  QCOMPARE(counts, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 6, 7, 8, 9, 10, 6}));
  QCOMPARE(historyButtonOfBet(6), 1);
  QCOMPARE(historyButtonOfBet(10), 5);
}

QTEST_APPLESS_MAIN(TestGambleRules)
#include "test_gamble_rules.moc"
