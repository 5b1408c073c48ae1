// The game's announcements on the test host: for a forced spin, a series with a retrigger and a
// gamble won then lost, what a listener hears is, in order, what was played, enough to draw
// every spin again, and the credit it announces moves exactly as the bank does.
#include <QtTest>

#include <functional>
#include <limits>

#include "core/series.h"
#include "core/tables.h"
#include "gamble/gamble.h"
#include "game/players.h"
#include "gamefixture.h"
#include "play/spinsequence.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
constexpr int kWildOnReel3[5] = {2, 3, 9, 1, 1};    // 37 at 25 lines, the Devil in cell 9
constexpr int kThreeScatters[5] = {1, 1, 12, 1, 1};  // awards 10
constexpr int kFourScatters[5] = {1, 1, 12, 5, 1};   // awards 20
constexpr int kLosing[5] = {2, 6, 1, 1, 1};

// Everything announced, with the bank seen at each announcement.
struct Recording {
  explicit Recording(GameFixture& f) : fixture(f), startBank(f.m.bank()) {
    subscription = f.game->game.events.subscribe([this](const GameEvent& e) {
      events.push_back(e);
      banks.push_back(fixture.m.bank());
    });
  }
  template <typename T>
  std::vector<T> all() const {
    std::vector<T> found;
    for (const GameEvent& e : events)
      if (const T* t = std::get_if<T>(&e)) found.push_back(*t);
    return found;
  }
  QStringList kinds() const {
    static const char* const names[] = {"GameStarted", "OutcomeSettled", "ReelsStopped", "SeriesAwarded", "SeriesCompleted",
                                        "GambleEntered", "GambleBet", "WinCredited", "CreditBought", "PlayerChanged",
                                        "PlayerSaving"};
    QStringList list;
    for (const GameEvent& e : events) list << names[e.index()];
    return list;
  }
  GameFixture& fixture;
  std::int32_t startBank;
  std::vector<GameEvent> events;
  std::vector<std::int32_t> banks;
  GameEvents::Subscription subscription;
};

// The credit announced up to each event equals the bank's movement at that moment.
void verifyCreditFollowsTheBank(const Recording& r) {
  Credits credit = r.startBank;
  for (std::size_t i = 0; i < r.events.size(); ++i) {
    credit += creditMovement(r.events[i]);
    QCOMPARE(credit.count(), std::int64_t{r.banks[i]});
  }
}

// An outcome drawn again from its announcement alone: each paying line's run stands on the
// window, and the pays add up to the spin's win.
void verifyOutcomeRedraws(const OutcomeSettled& o) {
  for (int reel = 1; reel <= kReels; ++reel)
    for (int row = 1; row <= kRows; ++row)
      QCOMPARE(o.window[cellOf(reel, row) - 1], windowSymbol(reel, o.stops[reel - 1], row));
  std::int64_t pays = o.scatterPay;
  for (const LineWin& w : o.lineWins) {
    QVERIFY(w.line >= 1 && w.line <= kLines && w.run >= 2 && w.run <= kReels && w.pay > 0);
    for (int reel = 1; reel <= w.run; ++reel) {
      const Symbol shown = o.window[cellOf(reel, kPaylines[w.line - 1][reel - 1]) - 1];
      QVERIFY2(shown == w.symbol || shown == Symbol::Devil, qPrintable(QString("line %1 reel %2").arg(w.line).arg(reel)));
    }
    pays += w.pay;
  }
  QCOMPARE(pays * o.multiplier, std::int64_t{o.spinwin});
}

void queue(GameFixture& f, const int (&s)[5]) { f.queueSpin(s[0], s[1], s[2], s[3], s[4]); }

constexpr std::int32_t kLongMax = std::numeric_limits<std::int32_t>::max();

// What was announced, in order, as one row of a table.
struct Announced {
  std::vector<GameEvent> events;
};
}  // namespace

class TestEvents : public QObject {
  Q_OBJECT
 private slots:
  void aForcedSpin();
  void aSeriesWithARetrigger();
  void aGambleWonThenLost();
  void movementsAddUp_data();
  void movementsAddUp();
  void theSlotAPlayerIsStoredIn_data();
  void theSlotAPlayerIsStoredIn();
  void listenersComeAndGo();
};

void TestEvents::aForcedSpin() {
  GameFixture f;
  given(f.m).credit(1000);
  given(f.m).playerslot("2");
  given(f.m).currentplayer("ghoul");
  Recording r(f);
  queue(f, kWildOnReel3);
  f.pressPlay(1, 5000);
  // The save comes after everything the spin announced: a listener's record goes with it.
  QCOMPARE(r.kinds(), (QStringList{"GameStarted", "OutcomeSettled", "ReelsStopped", "WinCredited", "PlayerSaving"}));
  const GameStarted started = r.all<GameStarted>().front();
  QVERIFY(started.playerslot == PlayerSlot(2));
  QCOMPARE(started.player, std::string("ghoul"));
  QCOMPARE(int(started.betperline), 1);
  QCOMPARE(int(started.linesplayed), 25);
  QCOMPARE(started.creditBefore.count(), 1000);
  QCOMPARE(started.stake.count(), 25);
  const OutcomeSettled outcome = r.all<OutcomeSettled>().front();
  QCOMPARE(outcome.stops, (std::array<std::int16_t, 5>{2, 3, 9, 1, 1}));
  QCOMPARE(outcome.spinwin, 37);
  QCOMPARE(outcome.window[8], Symbol::Devil);
  QCOMPARE(outcome.freeSpin, 0);
  QVERIFY(!outcome.lineWins.empty());
  verifyOutcomeRedraws(outcome);
  const WinCredited credited = r.all<WinCredited>().front();
  QCOMPARE(credited.kind, WinCredited::EndOfSpin);
  QCOMPARE(credited.amount.count(), 37);
  QCOMPARE(credited.creditAfter.count(), 1012);
  verifyCreditFollowsTheBank(r);
  QCOMPARE(f.m.bank(), 1012);
}

void TestEvents::aSeriesWithARetrigger() {
  GameFixture f;
  given(f.m).credit(1000);
  Recording r(f);
  queue(f, kThreeScatters);
  f.rng.push(1);  // the award sound
  f.queueFreeSpin(kFourScatters);
  f.rng.push(1);  // the retrigger's award sound
  for (int i = 0; i < 30; ++i) f.queueFreeSpin(kLosing);
  f.pressPlay(1);
  QVERIFY(f.runUntil([&] { return seriesOwed(f.m) && !f.m.inFreeSpins(); }));
  f.screen().controls().takewin()->click();

  const auto outcomes = r.all<OutcomeSettled>();
  QCOMPARE(int(outcomes.size()), 32);
  QCOMPARE(outcomes.front().freeSpin, 0);
  std::int64_t won = 0;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    verifyOutcomeRedraws(outcomes[i]);
    if (i > 0) QCOMPARE(outcomes[i].freeSpin, int(i) + 1);  // the trigger is the series' first spin
    won += outcomes[i].spinwin;
  }
  QCOMPARE(outcomes.back().freeSpinsTotal, 32);
  const auto awards = r.all<SeriesAwarded>();
  QCOMPARE(int(awards.size()), 2);
  QCOMPARE(awards[0].awarded, 10);
  QCOMPARE(awards[0].total, 11);
  QVERIFY(!awards[0].retrigger);
  QCOMPARE(awards[1].awarded, 20);
  QCOMPARE(awards[1].total, 32);
  QVERIFY(awards[1].retrigger);
  const auto completed = r.all<SeriesCompleted>();
  QCOMPARE(int(completed.size()), 1);
  QCOMPARE(completed[0].win.count(), won);
  QCOMPARE(completed[0].spins, 32);
  QCOMPARE(r.all<GameStarted>().size(), std::size_t{1});  // one paid spin: the free ones stake nothing
  const auto credited = r.all<WinCredited>();
  QCOMPARE(int(credited.size()), 1);
  QCOMPARE(credited[0].kind, WinCredited::TakeWin);
  QCOMPARE(credited[0].amount.count(), won);
  QCOMPARE(r.kinds().mid(r.kinds().size() - 2), (QStringList{"WinCredited", "PlayerSaving"}));
  verifyCreditFollowsTheBank(r);
  QCOMPARE(std::int64_t{f.m.bank()}, 1000 - 25 + won);
}

void TestEvents::aGambleWonThenLost() {
  GameFixture f;
  given(f.m).credit(1000);
  Recording r(f);
  queue(f, kWildOnReel3);
  f.pressPlay(1, 5000);
  Gamble& gamble = *f.game->gamble;
  gamble.doublebutton_Click();
  f.rng.push(1);  // hearts: red wins
  gamble.betred_Click();
  f.rng.push(3);  // diamonds: the spades bet loses
  gamble.suitbet_Click(4);
  f.run(5000);
  QCOMPARE(r.kinds(), (QStringList{"GameStarted", "OutcomeSettled", "ReelsStopped", "WinCredited", "PlayerSaving", "GambleEntered",
                                   "PlayerSaving", "GambleBet", "PlayerSaving", "GambleBet", "PlayerSaving"}));
  QCOMPARE(r.all<GambleEntered>().front().stake.count(), 37);
  const auto bets = r.all<GambleBet>();
  QCOMPARE(bets[0].stake.count(), 37);
  QCOMPARE(bets[0].choice.kind, CardBet::Red);
  QCOMPARE(bets[0].card, 1);
  QVERIFY(bets[0].won);
  QCOMPARE(bets[0].stakeAfter.count(), 74);
  QCOMPARE(bets[1].stake.count(), 74);
  QCOMPARE(bets[1].choice.kind, CardBet::Suit);
  QCOMPARE(bets[1].choice.suit, 4);
  QCOMPARE(bets[1].card, 3);
  QVERIFY(!bets[1].won);
  QCOMPARE(bets[1].stakeAfter.count(), 0);
  verifyCreditFollowsTheBank(r);
  QCOMPARE(f.m.bank(), 1000 - 25);

  // Won then collected: the collect is credited.
  queue(f, kWildOnReel3);
  f.pressPlay(1, 5000);
  gamble.doublebutton_Click();
  f.rng.push(2);  // clubs: black wins
  gamble.betblack_Click();
  gamble.cancelbet_Click();
  const WinCredited collect = r.all<WinCredited>().back();
  QCOMPARE(collect.kind, WinCredited::Collect);
  QCOMPARE(collect.amount.count(), 74);
  verifyCreditFollowsTheBank(r);
}

// A total won is credited once, by the event that puts it on the credit; amounts past a Long's
// ends add up as they are.
void TestEvents::movementsAddUp_data() {
  QTest::addColumn<Announced>("announced");
  QTest::addColumn<qint64>("movement");
  OutcomeSettled paying;
  paying.spinwin = 37;
  QTest::newRow("a spin staked and won") << Announced{{GameStarted{PlayerSlot(1), "ghoul", 1, 25, 1000, 25, 5}, paying,
                                                       WinCredited{WinCredited::EndOfSpin, 37, 1012}}}
                                         << qint64{12};
  QTest::newRow("a series' total, taken") << Announced{{SeriesAwarded{10, 11, false}, SeriesCompleted{500, 11},
                                                        WinCredited{WinCredited::TakeWin, 500, 1500}}}
                                          << qint64{500};
  QTest::newRow("a gamble won, then collected")
      << Announced{{GambleEntered{37, 1000}, GambleBet{37, CardBet{CardBet::Red, 0}, 1, true, 74},
                    WinCredited{WinCredited::Collect, 74, 1074}}}
      << qint64{37};
  QTest::newRow("a gamble lost") << Announced{{GambleEntered{37, 1000},
                                               GambleBet{37, CardBet{CardBet::Red, 0}, 2, false, 0}}}
                                 << qint64{-37};
  QTest::newRow("credit past a Long's top")
      << Announced{{CreditBought{kLongMax, kLongMax}, WinCredited{WinCredited::EndOfSpin, kLongMax, kLongMax},
                    CreditBought{5000, kLongMax}}}
      << 2 * qint64{kLongMax} + 5000;
  QTest::newRow("stakes past a Long's bottom")
      << Announced{{GameStarted{PlayerSlot(1), "ghoul", 20, 25, kLongMax, kLongMax, 5}, GambleEntered{kLongMax, 0}}}
      << -2 * qint64{kLongMax};
  QTest::newRow("another player's books")
      << Announced{{PlayerChanged{PlayerSlot(2), "ghoul", 1000, BooksMark{}, 1, 25, 5, false},
                    PlayerSaving{PlayerSlot(2), BooksMark{}}}}
      << qint64{0};
}

void TestEvents::movementsAddUp() {
  QFETCH(Announced, announced);
  QFETCH(qint64, movement);
  Credits sum;
  for (const GameEvent& e : announced.events) sum += creditMovement(e);
  QCOMPARE(sum.count(), movement);
}

// The slot the announcements carry is the one the player's section is named after; any other
// playerslot has the bare section and no slot.
void TestEvents::theSlotAPlayerIsStoredIn_data() {
  QTest::addColumn<QString>("playerslot");
  QTest::addColumn<int>("slot");  // 0 for none
  QTest::addColumn<QString>("section");
  QTest::newRow("the first") << "1" << 1 << "player1";
  QTest::newRow("the last") << "6" << 6 << "player6";
  QTest::newRow("0") << "0" << 0 << "player";
  QTest::newRow("7") << "7" << 0 << "player";
  QTest::newRow("two digits") << "12" << 0 << "player";
  QTest::newRow("empty") << "" << 0 << "player";
}

void TestEvents::theSlotAPlayerIsStoredIn() {
  QFETCH(QString, playerslot);
  QFETCH(int, slot);
  QFETCH(QString, section);
  GameFixture f;
  given(f.m).playerslot(playerslot.toStdString());
  given(f.m).credit(321);
  Recording r(f);
  QVERIFY(f.game->game.savePlayer());
  const auto saving = r.all<PlayerSaving>();
  QCOMPARE(int(saving.size()), 1);
  QCOMPARE(saving[0].playerslot ? saving[0].playerslot->number() : 0, slot);
  QCOMPARE(f.store.read(kPlayerApp, section, "bank"), QStringLiteral("321"));
}

void TestEvents::listenersComeAndGo() {
  GameEvents events;
  QStringList heard;
  GameEvents::Subscription late;
  auto first = events.subscribe([&](const GameEvent&) {
    heard << "first";
    if (!late) late = events.subscribe([&](const GameEvent&) { heard << "late"; });
  });
  events.announce(CreditBought{20, 20});
  QCOMPARE(heard, QStringList{"first"});  // a listener added while others are told hears the next one
  events.announce(CreditBought{20, 40});
  QCOMPARE(heard, (QStringList{"first", "first", "late"}));
  first.reset();
  events.announce(CreditBought{20, 60});
  QCOMPARE(heard, (QStringList{"first", "first", "late", "late"}));
}

QTEST_MAIN(TestEvents)
#include "test_events.moc"
