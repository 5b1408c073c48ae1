// The history on the test host with forced outcomes: what it keeps of a spin, a series with a
// retrigger, a gamble won then lost and a series resumed after a kill equals what was played,
// step by step; a kill between the history's write and the store's save is undone at the next
// load; the History window, its statistics and the CSV export show what is kept.
#include <QtTest>

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>

#include "core/series.h"
#include "game/players.h"
#include "gamble/gamble.h"
#include "gamefixture.h"
#include "history/history.h"
#include "history/recallwindow.h"
#include "history/statistics.h"
#include "qtry.h"
#include "play/play.h"
#include "screen/frmmurkooptions.h"
#include "shell/options.h"
#include "machinebuilder.h"

using namespace murko;
using namespace murko::history;

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(murko::history::Verdict)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {
// Reel stops for the five reels, handed to queueSpin in reel order by queue(); kLosing is the spin
// that wins nothing, and the export shows its spin win as 0.
constexpr int kWildOnReel3[5] = {2, 3, 9, 1, 1};    // 37 at 25 lines, the Devil in cell 9
constexpr int kThreeScatters[5] = {1, 1, 12, 1, 1};  // awards 10
constexpr int kFourScatters[5] = {1, 1, 12, 5, 1};   // awards 20
constexpr int kLosing[5] = {2, 6, 1, 1, 1};

// Taking the array by reference fixes its length at five when compiled, so a set of stops with a
// reel missing will not build.
void queue(GameFixture& f, const int (&s)[5]) { f.queueSpin(s[0], s[1], s[2], s[3], s[4]); }

// A player loaded as start-up loads one, so that the game saves and the history hears it.
void startPlayer(GameFixture& f, const std::string& slot = "1", const std::string& name = "ghoul") {
  // The slot and the name are given before playerOnMachine() builds the announced event, so the
  // history hears the player they name.
  given(f.m).playerslot(slot);
  given(f.m).currentplayer(name);
  f.game->game.playerLoaded = true;
  f.game->game.events.announce(f.game->game.playerOnMachine());
}

// Every outcome announced, to compare the history with.
struct Outcomes {
  // The subscription starts in the constructor, so only outcomes settled after an Outcomes is made
  // are listed. The lambda captures this, so the object must stay where it was built. The
  // subscription is declared after the list and is destroyed first, so the callback never runs on
  // a list that is gone.
  explicit Outcomes(GameFixture& f) {
    subscription = f.game->game.events.subscribe([this](const GameEvent& e) {
      // Only OutcomeSettled events are kept, in the order announced; any other event is passed
      // over.
      if (const auto* o = std::get_if<OutcomeSettled>(&e)) list.push_back(*o);
    });
  }
  std::vector<OutcomeSettled> list;
  GameEvents::Subscription subscription;
};

// The sizes are compared first, so g.spins[i] is always in range below. Each field has its own
// QCOMPARE, so a failure names the field that differs. awarded is not among them; the tests that
// need it check it themselves.
void verifySpinsAsPlayed(const GameRecord& g, const std::vector<OutcomeSettled>& played) {
  QCOMPARE(g.spins.size(), played.size());
  for (std::size_t i = 0; i < played.size(); ++i) {
    const SpinRecord& s = g.spins[i];
    const OutcomeSettled& o = played[i];
    QCOMPARE(s.stops, o.stops);
    QCOMPARE(s.window, o.window);
    QCOMPARE(s.lineWins, o.lineWins);
    QCOMPARE(s.scatters, o.scatters);
    QCOMPARE(s.scatterPay, o.scatterPay);
    QCOMPARE(s.multiplier, o.multiplier);
    QCOMPARE(s.spinwin, o.spinwin);
    QCOMPARE(s.freeSpin, o.freeSpin);
    QCOMPARE(s.freeSpinsTotal, o.freeSpinsTotal);
  }
}

// The HistoryStore held by the fixture's game history, which the game writes into as it plays.
HistoryStore& storeOf(GameFixture& f) { return f.game->history->store(); }
// lastGames lists the newest game first, so front() of one is the newest game of the slot; an
// empty history gives a default GameRecord instead of calling front() on an empty vector.
GameRecord lastGame(GameFixture& f, int slot = 1) {
  const auto games = storeOf(f).lastGames(slot, 1);
  return games.empty() ? GameRecord{} : games.front();
}

// The store as a killed game leaves it: every save the first game made, replayed into the second's.
void copyStore(GameFixture& from, GameFixture& to) {
  // Every save the first fixture's store took is replayed in order into the second's store, as the
  // files a killed game leaves behind.
  for (const auto& batch : from.store.writes()) to.store.writeSection(batch.app, batch.section, batch.values);
}

// A game built by hand at 25 lines, 1 a line and level 5, staking 25 from a credit of 1000. Its
// spins each win spinwin and are numbered from 0 upward, so the first one is the paid spin.
// Callers set the state, and they read id back from the record after store.write.
GameRecord madeGame(int spins, std::int32_t spinwin) {
  GameRecord g;
  g.betperline = 1;
  g.linesplayed = 25;
  g.machinepay = 5;
  g.creditBefore = 1000;
  g.stake = 25;
  for (int i = 0; i < spins; ++i) {
    SpinRecord s;
    s.spinwin = spinwin;
    s.freeSpin = i;
    g.spins.push_back(s);
  }
  return g;
}
}  // namespace

// QTest runs each private slot as a test in the order declared; a slot named X_data supplies the
// rows of X, wherever it is declared.
class TestHistory : public QObject {
  Q_OBJECT
 private slots:
  void aSpinAsPlayed();
  void aSeriesWithARetrigger();
  void aGambleWonThenLost();
  void aSeriesResumedAfterAKill();
  void writesTheStoreNeverGotAreUndone_data();
  void writesTheStoreNeverGotAreUndone();
  void historyAheadOfAnOlderStoreIsKept_data();
  void historyAheadOfAnOlderStoreIsKept();
  void deletingDetailsClearsThatPlayerOnly();
  void keepsTheNewestTenThousand();
  void historyFollowsOptions();
  void recallStepsThroughGames();
  void statisticsFigures_data();
  void statisticsPageWaitsForItsFigures();
  void spinTitles_data();
  void spinTitles();
  void recallCountsFreeSpinsAsTheScreen();
  void statisticsFigures();
  void statisticsTotals();
  void bandAndVerdict_data();
  void bandAndVerdict();
  void gainAndBoughtCredit_data();
  void gainAndBoughtCredit();
  void exportsCsv();
  void exportThroughTheFileDialog_data();
  void exportThroughTheFileDialog();
  void exportCountsFreeSpins_data();
  void exportCountsFreeSpins();
};

void TestHistory::aSpinAsPlayed() {
  GameFixture f;
  given(f.m).credit(1000);
  startPlayer(f, "2", "ghoul");
  Outcomes played(f);
  queue(f, kWildOnReel3);
  f.pressPlay(1, 5000);
  queue(f, kLosing);
  f.pressPlay(1, 5000);

  const auto games = storeOf(f).lastGames(2, 10);
  QCOMPARE(int(games.size()), 2);
  // lastGames lists newest first, so the first game played, the win, is at index 1 and the loss
  // after it is at index 0.
  const GameRecord& win = games[1];
  QCOMPARE(win.player, std::string("ghoul"));
  QCOMPARE(win.slot, 2);
  QCOMPARE(int(win.betperline), 1);
  QCOMPARE(int(win.linesplayed), 25);
  QCOMPARE(win.creditBefore, std::optional<std::int32_t>(1000));
  QCOMPARE(win.stake, 25);
  QCOMPARE(win.won(), std::int64_t{37});
  // 1000 of credit, less the stake of 25, plus the win of 37, gives 1012.
  QCOMPARE(win.creditAfter(), std::optional<std::int64_t>(1012));
  QCOMPARE(win.state, GameState::Complete);
  verifySpinsAsPlayed(win, {played.list[0]});
  const GameRecord& loss = games[0];
  // Each game's credit before is the credit the game before it left.
  QCOMPARE(loss.creditBefore, std::optional<std::int32_t>(1012));
  QCOMPARE(loss.won(), std::int64_t{0});
  // The losing game leaves the bank at 1012 − 25 = 987, the same figure the CSV export shows for
  // it.
  QCOMPARE(loss.creditAfter(), std::optional<std::int64_t>(f.m.bank()));
  QCOMPARE(loss.state, GameState::Complete);
  QVERIFY(storeOf(f).lastGames(1, 10).empty());  // another player's history is another's
}

void TestHistory::aSeriesWithARetrigger() {
  GameFixture f;
  given(f.m).credit(1000);
  startPlayer(f);
  Outcomes played(f);
  queue(f, kThreeScatters);
  f.rng.push(1);  // the award sound
  f.queueFreeSpin(kFourScatters, 1);  // multiplier 10 where a Devil stands
  f.rng.push(1);                   // the retrigger's award sound
  for (int i = 0; i < 30; ++i) f.queueFreeSpin(kLosing);
  f.pressPlay(1);
  QVERIFY(f.runUntil([&] { return seriesOwed(f.m) && !f.m.inFreeSpins(); }));
  QCOMPARE(lastGame(f).state, GameState::InPlay);  // the series waits for TAKE WIN
  f.screen().controls().takewin()->click();

  const GameRecord g = lastGame(f);
  // 32 is the paid spin, the retriggering free spin and all 30 losing free spins queued, so every
  // queued free spin is played and kept.
  QCOMPARE(int(g.spins.size()), 32);
  verifySpinsAsPlayed(g, played.list);
  QCOMPARE(g.spins[0].awarded, 10);
  QCOMPARE(g.spins[1].awarded, 20);
  QVERIFY(g.hadSeries());
  std::int64_t won = 0;
  for (const OutcomeSettled& o : played.list) won += o.spinwin;
  // With no gamble, the record's win is the sum of every spin's spinwin.
  QCOMPARE(g.won(), won);
  // The credit the record gives after the game is the bank once TAKE WIN has paid the series.
  QCOMPARE(g.creditAfter(), std::optional<std::int64_t>(f.m.bank()));
  QCOMPARE(g.state, GameState::Complete);
  QCOMPARE(storeOf(f).count(1), 1);  // free spins are part of the game that won them
}

void TestHistory::aGambleWonThenLost() {
  GameFixture f;
  given(f.m).credit(1000);
  startPlayer(f);
  queue(f, kWildOnReel3);
  f.pressPlay(1, 5000);
  Gamble& gamble = *f.game->gamble;
  gamble.doublebutton_Click();
  // While the gamble is open the game is not yet complete, because the bets still change what it
  // won.
  QCOMPARE(lastGame(f).state, GameState::InPlay);
  f.rng.push(1);  // hearts: red wins
  gamble.betred_Click();
  f.rng.push(3);  // diamonds: the spades bet loses
  gamble.suitbet_Click(4);
  // The run lets the lost bet settle before the record is read.
  f.run(5000);

  const GameRecord g = lastGame(f);
  // The gamble's stake is the spin's win of 37. The third value of each BetRecord is the value
  // pushed to rng before that bet.
  QCOMPARE(g.gambleStake, 37);
  QCOMPARE(int(g.bets.size()), 2);
  QCOMPARE(g.bets[0], (BetRecord{37, CardBet{CardBet::Red, 0}, 1, true, 74}));
  QCOMPARE(g.bets[1], (BetRecord{74, CardBet{CardBet::Suit, 4}, 3, false, 0}));
  QCOMPARE(g.won(), std::int64_t{0});
  // The win is gambled away, so the game leaves 1000 − 25 = 975.
  QCOMPARE(g.creditAfter(), std::optional<std::int64_t>(975));
  QCOMPARE(g.state, GameState::Complete);
}

void TestHistory::aSeriesResumedAfterAKill() {
  QTemporaryDir data;
  Outcomes* firstOutcomes = nullptr;
  std::vector<OutcomeSettled> played;
  GameFixture first;
  first.rebuildOn(data.path());
  given(first.m).credit(1000);
  startPlayer(first);
  Outcomes o1(first);
  firstOutcomes = &o1;
  queue(first, kThreeScatters);
  first.rng.push(1);
  for (int i = 0; i < 10; ++i) first.queueFreeSpin(kLosing);
  first.pressPlay(1);
  // The first game stops with at least four free spins counted, partway through the series of ten.
  QVERIFY(first.runUntil([&] { return first.m.freespinsplayed() >= 4; }));
  // Killed here: no shutdown, no more saves. The next start loads what was saved.
  played = firstOutcomes->list;

  GameFixture second;
  // The saves are copied before the first game is dropped and before the second is built on the
  // same folder, so the second start has only what the first saved.
  copyStore(first, second);
  first.game.reset();
  second.rebuildOn(data.path());
  given(second.m).playerslot("1");
  murko::loadPlayer(second.m, second.store);
  const int savedPlayed = second.m.freespinsplayed();
  // The saved count can lag the spins seen by one, but it can never pass the outcomes announced.
  QVERIFY2(savedPlayed >= 3 && savedPlayed <= int(played.size()), qPrintable(QString("%1 %2").arg(savedPlayed).arg(played.size())));
  // As startPlayer does for a new player, the reloaded player is announced so the history hears
  // it.
  second.game->game.events.announce(second.game->game.playerOnMachine());
  // The free spins played but not saved are gone from the history too: they will be played again.
  QCOMPARE(int(lastGame(second).spins.size()), int(savedPlayed));
  Outcomes o2(second);
  for (int i = 0; i < 10; ++i) second.queueFreeSpin(kLosing);
  // The series carries on from the saved counters, playing the free spins queued on the second
  // fixture.
  second.game->game.play->resumeSeries();
  QVERIFY(second.runUntil([&] { return seriesOwed(second.m) && !second.m.inFreeSpins(); }));
  second.screen().controls().takewin()->click();

  const GameRecord g = lastGame(second);
  QCOMPARE(storeOf(second).count(1), 1);
  QVERIFY(g.resumed);
  // The resumed series stays in the same game record: there is one game in the slot, and its
  // credit before is still the first start's 1000.
  QCOMPARE(g.creditBefore, std::optional<std::int32_t>(1000));
  // What the history should hold is the first run's spins up to the last save, followed by every
  // spin of the second run, which stand in the place of the spins that were lost.
  std::vector<OutcomeSettled> asStored(played.begin(), played.begin() + savedPlayed);
  asStored.insert(asStored.end(), o2.list.begin(), o2.list.end());
  verifySpinsAsPlayed(g, asStored);
  QCOMPARE(g.state, GameState::Complete);
  QCOMPARE(g.creditAfter(), std::optional<std::int64_t>(second.m.bank()));
}

// A game written in three saves (the spin, a won card, a lost card); the store got some of them.
void TestHistory::writesTheStoreNeverGotAreUndone_data() {
  // The state is carried as an int because GameState, unlike Verdict, has no metatype declared for
  // a test column.
  QTest::addColumn<int>("savesStored");
  QTest::addColumn<int>("gamesLeft");
  QTest::addColumn<int>("betsLeft");
  QTest::addColumn<int>("won");
  QTest::addColumn<int>("state");
  // The state in this row is never read, since the test returns as soon as only the earlier game
  // is left.
  QTest::newRow("none: the game goes") << 0 << 1 << 0 << 0 << 0;
  // Only the spin's save reached the store, so the game is closed with its spin win of 40.
  QTest::newRow("the spin: closed with the stake owed") << 1 << 2 << 0 << 40 << int(GameState::ClosedAtRestart);
  // The won card's save reached the store, so the game keeps that one bet and its pay of 80.
  QTest::newRow("the won card: closed with its stake") << 2 << 2 << 1 << 80 << int(GameState::ClosedAtRestart);
  QTest::newRow("all") << 3 << 2 << 2 << 0 << int(GameState::Complete);
}

void TestHistory::writesTheStoreNeverGotAreUndone() {
  QFETCH(int, savesStored);
  QFETCH(int, gamesLeft);
  QFETCH(int, betsLeft);
  QFETCH(int, won);
  QFETCH(int, state);
  QTemporaryDir data;
  HistoryStore store(data.path());
  QCOMPARE(store.open(), HistoryStore::Opened::Fresh);
  GameRecord earlier = madeGame(1, 0);
  earlier.state = GameState::Complete;
  // The earlier game is written with the same mark as marks[0], so reconciling to marks[0] keeps
  // it and undoes g alone.
  QVERIFY(store.write(earlier, {25, 0, 0, 0}));
  // The books after each save: marks[0] is the state before g; the first field rises by g's stake
  // of 25; the second follows g's win as it goes, 40 after the spin, 80 after the won card and 0
  // after the lost one.
  const std::array<BooksMark, 4> marks = {{{25, 0, 0, 0}, {50, 40, 0, 0}, {50, 80, 0, 0}, {50, 0, 0, 0}}};
  GameRecord g = madeGame(1, 40);
  g.state = GameState::Complete;
  // The same record is written three times as it grows: the spin, then the won card, then the lost
  // card.
  QVERIFY(store.write(g, marks[1]));
  g.gambleStake = 40;
  g.state = GameState::InPlay;
  g.bets.push_back({40, {CardBet::Red, 0}, 1, true, 80});
  QVERIFY(store.write(g, marks[2]));
  g.bets.push_back({80, {CardBet::Black, 0}, 1, false, 0});
  g.state = GameState::Complete;
  QVERIFY(store.write(g, marks[3]));

  // marks[savesStored] stands for the books the store holds, and the history is cut back to the
  // last save that matches them.
  QVERIFY(!store.reconcile(1, marks[savesStored]));
  QCOMPARE(store.count(1), gamesLeft);
  const GameRecord last = store.lastGames(1, 1).front();
  // When one game is left, g was undone entirely and the game left is the earlier one, known by
  // its id.
  if (gamesLeft == 1) {
    QCOMPARE(last.id, earlier.id);
    return;
  }
  QCOMPARE(int(last.bets.size()), betsLeft);
  QCOMPARE(last.won(), std::int64_t{won});
  QCOMPARE(int(last.state), state);
  // The summaries agree with the full record, so the statistics read the same win as the recall.
  QCOMPARE(store.summaries(1).back().won, std::int64_t{won});
  // Reconciled once, the history agrees with the store: a second load changes nothing.
  QVERIFY(!store.reconcile(1, marks[savesStored]));
  QCOMPARE(int(store.lastGames(1, 1).front().bets.size()), betsLeft);
}

// Five games, the last in play; the store has the books of save `storeAt` (0: none at all, as
// a store too damaged to read gives). Only the one game a kill leaves unbooked is undone.
void TestHistory::historyAheadOfAnOlderStoreIsKept_data() {
  // The rows show that only the last game is ever dropped, and only when the store's books stop
  // one save short of the history. Books older than that, or none at all, keep all five games,
  // with the game in play closed.
  QTest::addColumn<int>("storeAt");
  QTest::addColumn<int>("gamesLeft");
  QTest::addColumn<int>("lastState");
  QTest::newRow("the store has every save") << 5 << 5 << int(GameState::ClosedAtRestart);
  QTest::newRow("a kill before the last save: that game goes") << 4 << 4 << int(GameState::Complete);
  QTest::newRow("a store restored from an older copy") << 2 << 5 << int(GameState::ClosedAtRestart);
  QTest::newRow("a store too damaged to read") << 0 << 5 << int(GameState::ClosedAtRestart);
}

void TestHistory::historyAheadOfAnOlderStoreIsKept() {
  QFETCH(int, storeAt);
  QFETCH(int, gamesLeft);
  QFETCH(int, lastState);
  QTemporaryDir data;
  // The books after a given number of saves, at a stake of 25 each: save 3 gives 75.
  const auto markOf = [](int save) { return BooksMark{25 * save, 0, 0, 0}; };
  std::vector<GameRecord> games;
  {
    HistoryStore store(data.path());
    QCOMPARE(store.open(), HistoryStore::Opened::Fresh);
    for (int save = 1; save <= 5; ++save) {
      // Only the fifth game wins, 40, and it is left in play.
      GameRecord g = madeGame(1, save == 5 ? 40 : 0);
      g.state = save == 5 ? GameState::InPlay : GameState::Complete;
      QVERIFY(store.write(g, markOf(save)));
      games.push_back(g);
    }
  }
  // Loaded twice, as two starts would: the second changes nothing.
  for (int load = 0; load < 2; ++load) {
    HistoryStore store(data.path());
    QCOMPARE(store.open(), HistoryStore::Opened::Existing);
    QVERIFY(!store.reconcile(1, markOf(storeAt)));
    QCOMPARE(store.count(1), gamesLeft);
    const GameRecord last = store.lastGames(1, 1).front();
    // The newest kept game is games[gamesLeft - 1], so a game is dropped only from the newest end.
    QCOMPARE(last.id, games[std::size_t(gamesLeft - 1)].id);
    QCOMPARE(int(last.state), lastState);
    // Each kept game keeps its one spin, including the game closed at restart.
    QCOMPARE(int(last.spins.size()), 1);
  }
}

// Slot 3 gets its game by playing it; slot 4's game is written straight into the store. Deleting
// the details must clear slot 3 alone.
void TestHistory::deletingDetailsClearsThatPlayerOnly() {
  GameFixture f;
  given(f.m).credit(1000);
  startPlayer(f, "3", "wraith");
  queue(f, kLosing);
  f.pressPlay(1, 5000);
  GameRecord other = madeGame(1, 0);
  other.slot = 4;
  QVERIFY(storeOf(f).write(other, {25, 0, 0, 0}));
  QCOMPARE(storeOf(f).count(3), 1);
  f.game->options->mnuplayer_Click();
  QVERIFY(f.game->options->dialog());
  // The answer is queued before the click, so the question the button asks is answered Yes.
  f.host.answers.push_back(MessageAnswer::Yes);
  f.game->options->dialog()->Btndeletedetails->click();
  f.host.runPosted();  // the answer
  QCOMPARE(storeOf(f).count(3), 0);
  QCOMPARE(storeOf(f).count(4), 1);
}

void TestHistory::keepsTheNewestTenThousand() {
  QTemporaryDir data;
  HistoryStore store(data.path());
  store.open();
  QCOMPARE(store.count(1), 0);
  std::int64_t first = 0;
  // Three games more than are kept; the books rise by 25 with each game written.
  for (int i = 0; i < kGamesKept + 3; ++i) {
    GameRecord g = madeGame(1, i);
    QVERIFY(store.write(g, {25 * (i + 1), 0, 0, 0}));
    if (i == 0) first = g.id;
  }
  QCOMPARE(store.count(1), kGamesKept);
  const auto kept = store.summaries(1);
  QCOMPARE(int(kept.size()), kGamesKept);
  // summaries lists oldest first, unlike lastGames, and the three oldest are gone, so the first
  // kept game is the first one's id plus 3.
  QCOMPARE(kept.front().id, first + 3);
  QVERIFY(!store.game(first));  // its spins went with it
}

void TestHistory::historyFollowsOptions() {
  GameFixture f;
  given(f.m).credit(1000);
  startPlayer(f);
  MurkoScreen& s = f.screen();
  QCOMPARE(s.controls().mnuhistory()->text(), QString("&History"));
  QVERIFY(s.controls().mnuhistory()->isEnabled());
  queue(f, kThreeScatters);
  f.rng.push(1);
  for (int i = 0; i < 10; ++i) f.queueFreeSpin(kLosing);
  f.pressPlay(1);
  // The check runs while the series is still in free spins.
  QVERIFY(f.runUntil([&] { return f.m.inFreeSpins(); }));
  QVERIFY(!s.controls().mnuplayer()->isEnabled());
  QVERIFY(!s.controls().mnuhistory()->isEnabled());
  f.game->history->mnuhistory_Click();
  // The History window does not open while free spins are being played.
  QVERIFY(!f.game->history->window());
  QVERIFY(f.runUntil([&] { return seriesOwed(f.m) && !f.m.inFreeSpins(); }));
  s.controls().takewin()->click();
  f.run(2000);
  // Once the series is paid, the History menu is enabled exactly when the Player menu is.
  QCOMPARE(s.controls().mnuhistory()->isEnabled(), s.controls().mnuplayer()->isEnabled());
  queue(f, kWildOnReel3);
  f.pressPlay(1, 5000);
  f.game->gamble->doublebutton_Click();
  QVERIFY(!s.controls().mnuplayer()->isEnabled());
  QVERIFY(!s.controls().mnuhistory()->isEnabled());
  // Ending the gamble brings back both menus.
  f.game->gamble->cancelbet_Click();
  QVERIFY(s.controls().mnuplayer()->isEnabled());
  QVERIFY(s.controls().mnuhistory()->isEnabled());
}

void TestHistory::recallStepsThroughGames() {
  GameFixture f;
  given(f.m).credit(1000);
  startPlayer(f);
  // Three games make 1 + 11 + 1 steps, numbered 0 to 12 from oldest to newest.
  queue(f, kWildOnReel3);  // oldest: a win, gambled
  f.pressPlay(1, 5000);
  f.game->gamble->doublebutton_Click();
  // The pushed value decides the card of the black bet; the recall later names that card and shows
  // the bet won 74.
  f.rng.push(2);
  f.game->gamble->betblack_Click();
  // The gamble ends after one card, keeping its 74.
  f.game->gamble->cancelbet_Click();
  queue(f, kThreeScatters);  // then a series of 11 spins
  f.rng.push(1);
  for (int i = 0; i < 10; ++i) f.queueFreeSpin(kWildOnReel3, 14);  // multiplier 3
  f.pressPlay(1);
  QVERIFY(f.runUntil([&] { return seriesOwed(f.m) && !f.m.inFreeSpins(); }));
  f.screen().controls().takewin()->click();
  f.run(3000);
  queue(f, kLosing);  // newest
  f.pressPlay(1, 5000);

  f.game->history->mnuhistory_Click();
  RecallWindow* w = f.game->history->window();
  QVERIFY(w);
  QVERIFY(w->isVisible());
  QVERIFY(!f.screen().isEnabled());
  QCOMPARE(w->lblbanner->text(), QString("RECALL"));
  QCOMPARE(w->stepCount(), 1 + 11 + 1);
  QCOMPARE(w->currentStep(), 12);  // the newest game's paid spin
  QCOMPARE(w->lblwins->text(), QString("No win"));
  QCOMPARE(w->lblcreditafter->text(), QString::number(f.m.bank()));
  QTest::keyClick(w, Qt::Key_Right);
  QCOMPARE(w->currentStep(), 12);  // nothing newer
  QTest::keyClick(w->cmdclose, Qt::Key_Left);  // whatever has the focus
  QCOMPARE(w->currentStep(), 11);
  // The free spin counter counts the paid spin too, so the tenth free spin has freeSpin 11 and is
  // titled 10 of 10.
  QCOMPARE(w->currentSpin()->freeSpin, 11);
  QCOMPARE(w->lblstep->text(), QString("Free spin 10 of 10   x3"));
  // The line win of 37 times the multiplier of 3.
  QCOMPARE(w->lblspinwin->text(), QString::number(37 * 3));
  for (int i = 0; i < 11; ++i) QTest::keyClick(w, Qt::Key_Left);
  // Eleven more steps back reach step 0, the paid spin of the oldest game.
  QCOMPARE(w->currentStep(), 0);
  QCOMPARE(w->lblgame->text(), QString("Game 2 before the last"));
  QCOMPARE(w->lblgamble->text(), QString("37 on Black, Ace of clubs: won 74"));
  // One card label for the one bet made.
  QCOMPARE(w->gamblecards->findChildren<QLabel*>().size(), qsizetype(1));
  QCOMPARE(w->lblwin->text(), QString("74"));
  // At the oldest step there is nothing older to go to.
  QVERIFY(!w->cmdolder->isEnabled());
  // Only when MURKO_SHOTS names a folder are the screenshots saved there. Posted events are sent
  // first, so the window is laid out before it is grabbed, and QTRY_VERIFY waits for the figures
  // from the worker before the statistics are grabbed.
  if (const QByteArray shots = qgetenv("MURKO_SHOTS"); !shots.isEmpty()) {
    QCoreApplication::sendPostedEvents();
    w->grab().save(QString::fromLocal8Bit(shots) + "/recall-gamble.png");
    for (int i = 0; i < 2; ++i) QTest::keyClick(w, Qt::Key_Right);
    w->grab().save(QString::fromLocal8Bit(shots) + "/recall-series.png");
    w->showStatistics(true);
    QTRY_VERIFY(w->figuresShown());
    w->grab().save(QString::fromLocal8Bit(shots) + "/statistics.png");
  }
  // Escape closes the window and gives the game screen back.
  QTest::keyClick(w, Qt::Key_Escape);
  QVERIFY(!f.game->history->window());
  QVERIFY(f.screen().isEnabled());
}

// The kept games are counted on a worker: the page says so until they come, and then shows them.
// A made-up evening (credit bought twice, a big win) is drawn for the screenshots.
void TestHistory::statisticsPageWaitsForItsFigures() {
  GameFixture f;
  given(f.m).credit(1000);
  startPlayer(f);
  for (int i = 0; i < 2; ++i) {
    queue(f, kLosing);
    f.pressPlay(1, 5000);
  }
  f.game->history->mnuhistory_Click();
  RecallWindow* w = f.game->history->window();
  w->showStatistics(true);
  // Straight after the page is opened, the worker has not yet returned its figures.
  QVERIFY(!w->figuresShown());
  QCOMPARE(w->lbltime->text(), QString("Counting the games kept..."));
  QTRY_VERIFY(w->figuresShown());
  QCOMPARE(w->lbltime->text(), QString("2 games kept"));
  // Two games of 25 staked and nothing won.
  QCOMPARE(w->figures[0]->text(), QString("50 / 0"));
  // The gain starts at 0 and falls by the stake of each losing game.
  QCOMPARE(w->chart->series().gain, (std::vector<std::int64_t>{0, -25, -50}));

  if (const QByteArray shots = qgetenv("MURKO_SHOTS"); !shots.isEmpty()) {
    std::vector<GameSummary> evening;
    std::int64_t credit = 1000;
    for (int i = 0; i < 80; ++i) {
      GameSummary g;
      g.id = i + 1;
      g.linesplayed = 25;
      g.machinepay = 5;
      g.stake = 25;
      // Game 52 wins 2400. Otherwise every seventh game from 3 wins 60, and every eleventh from 5
      // wins 30, with the 60 winning out where both apply: game 38 wins 60.
      g.won = g.spinsWon = i == 52 ? 2400 : i % 7 == 3 ? 60 : i % 11 == 5 ? 30 : 0;
      // The credit bought shows only as a jump from one game's credit after to the next game's
      // credit before.
      if (i == 30 || i == 70) credit += 500;  // bought before these games
      g.creditBefore = credit;
      credit += g.won - g.stake;
      g.creditAfter = credit;
      evening.push_back(g);
    }
    w->showFigures(figuresOf(evening, machineOdds()), gainSeries(evening));
    QCoreApplication::sendPostedEvents();
    w->grab().save(QString::fromLocal8Bit(shots) + "/statistics-evening.png");
  }
}

// A series of 10 with a retrigger of 10 at its fourth free spin, as the machine's counters keep
// it: the paid spin is counted in them, and a spin's total already holds the 11 it won.
void TestHistory::spinTitles_data() {
  QTest::addColumn<int>("freeSpin");
  QTest::addColumn<int>("freeSpinsTotal");
  QTest::addColumn<int>("awarded");
  QTest::addColumn<QString>("title");
  QTest::newRow("the paid spin that won the series") << 0 << 0 << 10 << "Paid spin   +10 free spins";
  QTest::newRow("a paid spin") << 0 << 0 << 0 << "Paid spin";
  QTest::newRow("the first free spin") << 2 << 11 << 0 << "Free spin 1 of 10   x3";
  QTest::newRow("the third") << 4 << 11 << 0 << "Free spin 3 of 10   x3";
  // The total of 22 holds the 11 this spin won, so its title keeps the 22 − 1 − 11 = 10 it was
  // played under.
  QTest::newRow("the fourth, winning 10 more") << 5 << 22 << 10 << "Free spin 4 of 10   x3   +10 free spins";
  QTest::newRow("the fifth: 11 more in all") << 6 << 22 << 0 << "Free spin 5 of 21   x3";
  // The number and the total are both one less than the counters: 22 and 22 give 21 of 21.
  QTest::newRow("the last") << 22 << 22 << 0 << "Free spin 21 of 21   x3";
  // With 20 won, the total holds 21 more: 32 − 1 − 21 = 10.
  QTest::newRow("the last of ten, winning 20 more") << 11 << 32 << 20 << "Free spin 10 of 10   x3   +20 free spins";
}

void TestHistory::spinTitles() {
  QFETCH(int, freeSpin);
  QFETCH(int, freeSpinsTotal);
  QFETCH(int, awarded);
  QFETCH(QString, title);
  SpinRecord s;
  s.freeSpin = freeSpin;
  s.freeSpinsTotal = freeSpinsTotal;
  s.awarded = awarded;
  // Free spins carry the multiplier of 3 that shows as x3; paid spins carry 1 and their titles
  // show no multiplier.
  s.multiplier = freeSpin > 0 ? 3 : 1;
  QCOMPARE(spinTitle(s), title);
}

// Recall numbers each free spin as the game screen did while it was played, across a retrigger:
// what remained after it (the screen's "Freespins Remaining") is the total less its number.
void TestHistory::recallCountsFreeSpinsAsTheScreen() {
  GameFixture f;
  given(f.m).credit(1000);
  startPlayer(f);
  QStringList remaining;  // the screen's count while each free spin was played
  // The count shown after '=' on the spinsleft label is read as each free spin settles.
  const auto watch = f.game->game.events.subscribe([&](const GameEvent& e) {
    if (const auto* o = std::get_if<OutcomeSettled>(&e); o && o->freeSpin > 0)
      remaining << control<QLabel>(f.screen(), "spinsleft")->text().section('=', 1).trimmed();
  });
  queue(f, kThreeScatters);
  f.rng.push(1);  // the award sound
  for (int i = 0; i < 3; ++i) f.queueFreeSpin(kLosing);
  f.queueFreeSpin(kThreeScatters);  // the fourth wins 10 more
  f.rng.push(1);
  for (int i = 0; i < 17; ++i) f.queueFreeSpin(kLosing);
  f.pressPlay(1);
  QVERIFY(f.runUntil([&] { return seriesOwed(f.m) && !f.m.inFreeSpins(); }));
  f.screen().controls().takewin()->click();
  // The fourth free spin wins 10 more, so the count goes from 6 to 6 + 11 − 1 = 16 and then runs
  // down to 0, 21 free spins in all.
  QCOMPARE(remaining.join(' '), QString("9 8 7 6 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 0"));

  f.game->history->mnuhistory_Click();
  RecallWindow* w = f.game->history->window();
  // The paid spin and 21 free spins.
  QCOMPARE(w->stepCount(), 22);
  QCOMPARE(w->currentStep(), 0);  // the paid spin
  QStringList left;
  for (int free = 1; free < w->stepCount(); ++free) {
    QTest::keyClick(w, Qt::Key_Right);
    const QRegularExpressionMatch m = QRegularExpression("^Free spin (\\d+) of (\\d+)").match(w->lblstep->text());
    QVERIFY2(m.hasMatch(), qPrintable(w->lblstep->text()));
    QCOMPARE(m.captured(1).toInt(), free);
    // What was left after a spin is its total less its number: 1 of 10 leaves 9.
    left << QString::number(m.captured(2).toInt() - free);
  }
  QCOMPARE(left, remaining);
}

namespace {
// Games of one setting for the figures: stake, won, and what the spins won before any gamble.
struct Played {
  // One row of identical games. spinsWon is initialised from won, which works only because won is
  // declared before it, so a win set by the row counts as won by the spins unless a gamble value
  // is given.
  int games;
  std::int16_t lines;
  std::int32_t stake;
  std::int64_t won = 0;
  std::int64_t spinsWon = won;
  double gambleVariance = 0;
};
// Rows are expanded in order into summaries with ids counting from 1, all at level 5.
std::vector<GameSummary> session(const QList<Played>& played) {
  std::vector<GameSummary> games;
  for (const Played& p : played)
    for (int i = 0; i < p.games; ++i) {
      GameSummary g;
      g.id = std::int64_t(games.size() + 1);
      g.linesplayed = p.lines;
      g.machinepay = 5;
      g.stake = p.stake;
      g.won = p.won;
      g.spinsWon = p.spinsWon;
      g.gambleVariance = p.gambleVariance;
      games.push_back(g);
    }
  return games;
}
// Round odds to work the answers out by hand: 25 lines return 90% with a deviation of 5 stakes,
// 1 line 80% with 10; other settings are unknown.
const MachineOdds kRoundOdds = [](int lines, int) -> std::optional<GameOdds> {
  if (lines == 25) return GameOdds{0.9, 5};
  if (lines == 1) return GameOdds{0.8, 10};
  return std::nullopt;
};
}  // namespace
// Registers the row type, so a QList of Played can be a test column.
Q_DECLARE_METATYPE(QList<Played>)

void TestHistory::statisticsFigures_data() {
  QTest::addColumn<QList<Played>>("played");
  QTest::addColumn<double>("hits");
  QTest::addColumn<std::int64_t>("biggest");
  QTest::addColumn<int>("longest");
  QTest::addColumn<std::optional<double>>("machine");
  QTest::addColumn<std::optional<double>>("band");
  QTest::addColumn<std::optional<int>>("gamesForBand");
  // none and drawn are both empty; drawn marks the rows that have a band, where no count of games
  // for a band is given.
  const std::optional<double> none;
  const std::optional<int> drawn;
  // A series of 520 gambled away on red: no hit, no win, a run of one; the bet's 520^2 swamps
  // the game's own 25^2 * 25, so the band needs (1.96 * sqrt(286025) / 25 / 0.9)^2 = 2170.6 games.
  QTest::newRow("a win gambled away") << QList<Played>{{1, 25, 25, 0, 520, 520.0 * 520}} << 0.0 << std::int64_t{0}
                                      << 1 << std::optional(0.9) << none << std::optional(2171);
  // 20 games at 25 lines, five wins of 40: a band of 1.96 * 5 / sqrt(20) = 219% would reach
  // below nothing; (1.96 * 5 / 0.9)^2 = 118.6 games are needed.
  QTest::newRow("twenty games, five wins")
      << QList<Played>{{1, 25, 25, 40}, {3, 25, 25}, {1, 25, 25, 40}, {3, 25, 25}, {1, 25, 25, 40}, {3, 25, 25},
                       {1, 25, 25, 40}, {3, 25, 25}, {1, 25, 25, 40}, {3, 25, 25}}
      << 0.25 << std::int64_t{40} << 3 << std::optional(0.9) << none << std::optional(119);
  // 200 games: 1.96 * 5 / sqrt(200) = 69.30%.
  QTest::newRow("two hundred games") << QList<Played>{{199, 25, 25}, {1, 25, 25, 5000}} << 1 / 200.0
                                     << std::int64_t{5000} << 199 << std::optional(0.9)
                                     << std::optional(0.69295191217) << drawn;
  // 400 games at 25 lines and 2 a line (stake 50), 300 at 1 line: the machine returns
  // (0.9 * 20000 + 0.8 * 300) / 20300, and the band is 1.96 * sqrt(400 * 25 * 50^2 + 300 * 100) / 20300.
  QTest::newRow("two settings") << QList<Played>{{400, 25, 50}, {300, 1, 1, 0, 4}} << 0.0 << std::int64_t{0} << 700
                                << std::optional(18240 / 20300.0) << std::optional(0.48303931289) << drawn;
  // A series resumed without its paid spin pays, but has no stake to expect anything of.
  QTest::newRow("a resumed series") << QList<Played>{{250, 25, 25}, {1, 25, 0, 300}} << 1 / 251.0
                                    << std::int64_t{300} << 250 << std::optional(0.9)
                                    << std::optional(1.959963984540054 * 5 / std::sqrt(250.0)) << drawn;
  // The 7 lines have no odds, so there is neither a machine return nor a band, however many games:
  // one hit in 501 games, the win of 14.
  QTest::newRow("a setting of unknown odds")
      << QList<Played>{{500, 25, 25}, {1, 7, 7, 14}} << 1 / 501.0 << std::int64_t{14} << 500 << none << none << drawn;
}

void TestHistory::statisticsFigures() {
  QFETCH(QList<Played>, played);
  QFETCH(double, hits);
  QFETCH(std::int64_t, biggest);
  QFETCH(int, longest);
  QFETCH(std::optional<double>, machine);
  QFETCH(std::optional<double>, band);
  QFETCH(std::optional<int>, gamesForBand);
  // kRoundOdds makes the expected figures ones that can be worked out by hand, as the rows'
  // comments do.
  const Figures f = figuresOf(session(played), kRoundOdds);
  QCOMPARE(f.hitFrequency, hits);
  QCOMPARE(f.biggestWin, biggest);
  QCOMPARE(f.longestRunWithoutWin, longest);
  QCOMPARE(f.theoreticalReturn.has_value(), machine.has_value());
  // The return and the band are computed in floating point, so they are compared within 1e-12 and
  // 1e-9; the count of games is compared exactly.
  if (machine) QVERIFY(qAbs(*f.theoreticalReturn - *machine) < 1e-12);
  QCOMPARE(f.band.has_value(), band.has_value());
  if (band) QVERIFY2(qAbs(*f.band - *band) < 1e-9, qPrintable(QString::number(*f.band, 'g', 12)));
  QCOMPARE(f.gamesForBand, gamesForBand);
  // The verdict is TooFewGames exactly in the rows that have no band.
  QCOMPARE(verdictOf(f) == Verdict::TooFewGames, !band);
}

void TestHistory::statisticsTotals() {
  // Six games of 25 staked, the third of them winning 50: 150 staked, 50 won.
  std::vector<GameSummary> games = session({{2, 25, 25}, {1, 25, 25, 50}, {3, 25, 25}});
  std::int64_t credit = 1000;
  for (GameSummary& g : games) {
    g.creditBefore = credit;
    // Each game's credit is chained from the one before it, starting at 1000.
    g.creditAfter = credit += g.won - g.stake;
  }
  games[2].series = true;
  const Figures f = figuresOf(games, kRoundOdds);
  QCOMPARE(f.games, 6);
  QCOMPARE(f.staked, std::int64_t{150});
  QCOMPARE(f.won, std::int64_t{50});
  QCOMPARE(f.actualReturn, 50.0 / 150);
  QCOMPARE(f.series, 1);
  // With no games there is neither a return nor a band, and the verdict is NoGames rather than
  // TooFewGames.
  const Figures none = figuresOf({}, kRoundOdds);
  QCOMPARE(none.games, 0);
  QVERIFY(!none.theoreticalReturn);
  QCOMPARE(verdictOf(none), Verdict::NoGames);
  // The machine's odds are the core's own exact figures.
  const auto exact = machineOdds()(25, 5);
  QVERIFY(exact && exact->mean > 0.5 && exact->mean < 1.5 && exact->deviation > 1);
  // Lines that have no odds in the core give no figures.
  QVERIFY(!machineOdds()(7, 5));
}

void TestHistory::bandAndVerdict_data() {
  QTest::addColumn<int>("games");
  QTest::addColumn<double>("actual");
  QTest::addColumn<std::optional<double>>("machine");
  QTest::addColumn<std::optional<double>>("band");
  QTest::addColumn<Verdict>("verdict");
  QTest::addColumn<std::optional<double>>("low");
  QTest::addColumn<std::optional<double>>("high");
  const std::optional<double> none;
  // The ends of the band are the machine's return plus and minus the band: 0.75 ± 0.125 gives
  // 0.625 and 0.875, both exact in binary. Both ends count as inside. There are no ends unless
  // both the band and the machine's return are known.
  QTest::newRow("no games") << 0 << 0.0 << none << none << Verdict::NoGames << none << none;
  QTest::newRow("too few for a band")
      << 1 << 0.5 << std::optional(0.75) << none << Verdict::TooFewGames << none << none;
  // A band without the machine's return still gives the verdict TooFewGames.
  QTest::newRow("the machine's unknown")
      << 9 << 0.5 << none << std::optional(0.125) << Verdict::TooFewGames << none << none;
  QTest::newRow("inside") << 90 << 0.8 << std::optional(0.75) << std::optional(0.125) << Verdict::InsideBand
                          << std::optional(0.625) << std::optional(0.875);
  QTest::newRow("on the top end") << 90 << 0.875 << std::optional(0.75) << std::optional(0.125) << Verdict::InsideBand
                                  << std::optional(0.625) << std::optional(0.875);
  QTest::newRow("on the bottom end") << 90 << 0.625 << std::optional(0.75) << std::optional(0.125)
                                     << Verdict::InsideBand << std::optional(0.625) << std::optional(0.875);
  QTest::newRow("above") << 90 << 1.0 << std::optional(0.75) << std::optional(0.125) << Verdict::AboveBand
                         << std::optional(0.625) << std::optional(0.875);
  QTest::newRow("below") << 90 << 0.5 << std::optional(0.75) << std::optional(0.125) << Verdict::BelowBand
                         << std::optional(0.625) << std::optional(0.875);
}

void TestHistory::bandAndVerdict() {
  QFETCH(int, games);
  QFETCH(double, actual);
  QFETCH(std::optional<double>, machine);
  QFETCH(std::optional<double>, band);
  QFETCH(Verdict, verdict);
  QFETCH(std::optional<double>, low);
  QFETCH(std::optional<double>, high);
  // Only the fields the verdict and the ends read are set; every other field stays at its default.
  Figures f;
  f.games = games;
  f.actualReturn = actual;
  f.theoreticalReturn = machine;
  f.band = band;
  QCOMPARE(verdictOf(f), verdict);
  const std::optional<BandEnds> ends = bandEnds(f);
  QCOMPARE(ends.has_value(), low.has_value());
  if (ends) {
    QCOMPARE(ends->low, *low);
    QCOMPARE(ends->high, *high);
  }
}

// Games as "stake won credit-before credit-after", "-" where the history does not know; the
// chart's points as numbers, and its purchases as "point:amount".
void TestHistory::gainAndBoughtCredit_data() {
  QTest::addColumn<QString>("games");
  QTest::addColumn<QString>("gain");
  QTest::addColumn<QString>("bought");
  QTest::newRow("no games") << "" << "" << "";
  // A purchase does not count as gain: 500 bought after the second game shows as a mark at point
  // 2, while the gain goes on from −50 to −75.
  QTest::newRow("a loss, then a big win") << "25 0 1000 975; 25 500 975 1450" << "0 -25 450" << "";
  QTest::newRow("credit bought between two games")
      << "25 0 1000 975; 25 0 975 950; 25 0 1450 1425; 50 1000 1425 2375" << "0 -25 -50 -75 875" << "2:500";
  // Where a game's credit after is not known, no purchase is read from the jump to the next game's
  // 2000.
  QTest::newRow("after a game still in play") << "25 0 1000 -; 25 0 2000 1975" << "0 -25 -50" << "";
  // A resumed series, with no stake and its credits unknown, still adds its 300 to the gain.
  QTest::newRow("a series resumed without its start") << "0 300 - -; 25 0 1300 1275" << "0 300 275" << "";
}

void TestHistory::gainAndBoughtCredit() {
  QFETCH(QString, games);
  QFETCH(QString, gain);
  QFETCH(QString, bought);
  const auto known = [](const QString& v) { return v == "-" ? std::nullopt : std::optional<std::int64_t>(v.toLongLong()); };
  std::vector<GameSummary> summaries;
  // SkipEmptyParts drops the empty parts that the spaces after each ';' would otherwise make.
  for (const QString& game : games.split(';', Qt::SkipEmptyParts)) {
    const QStringList v = game.split(' ', Qt::SkipEmptyParts);
    GameSummary g;
    g.stake = v[0].toInt();
    // The spins' win is set to the game's win, so these games have no gamble.
    g.won = g.spinsWon = v[1].toLongLong();
    g.creditBefore = known(v[2]);
    g.creditAfter = known(v[3]);
    summaries.push_back(g);
  }
  const GainSeries series = gainSeries(summaries);
  QStringList points, purchases;
  for (std::int64_t p : series.gain) points << QString::number(p);
  for (const BoughtMark& b : series.bought) purchases << QStringLiteral("%1:%2").arg(b.at).arg(b.amount);
  QCOMPARE(points.join(' '), gain);
  QCOMPARE(purchases.join(' '), bought);
}

void TestHistory::exportsCsv() {
  GameFixture f;
  given(f.m).credit(1000);
  // The player's name holds '=', a comma and quotes, so it tests both the file name and the
  // quoting of the CSV field.
  startPlayer(f, "1", "=cmd,\"x\"");
  queue(f, kWildOnReel3);
  f.pressPlay(1, 5000);
  queue(f, kLosing);
  f.pressPlay(1, 5000);
  QTemporaryDir out;
  const QString file = out.filePath("history.csv");
  QString suggested;
  // The file chooser is replaced so that no dialog opens: it records the name suggested and
  // answers at once with the file.
  f.game->history->chooseCsvFile = [&](QWidget&, const QString& name, auto chosen) {
    suggested = name;
    chosen(file);
  };
  f.game->history->mnuhistory_Click();
  f.game->history->window()->cmdsave->click();
  QVERIFY(suggested.endsWith("murko-history-cmdx.csv"));  // the name makes no path
  QFile csv(file);
  QVERIFY(csv.open(QIODevice::ReadOnly));
  // Lines end in CRLF: a header and the two games.
  const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 3);
  QVERIFY(lines[0].startsWith("game,time (UTC),player,bet per line,lines,credit before,stake,stops,spin win"));
  // In the file the name begins with an apostrophe and its quotes are doubled inside a quoted
  // field; the row goes on with the credit before of 1000, the stake of 25, the stops, the spin
  // win of 37, the credit after of 1012 and the state.
  QVERIFY2(lines[1].contains(",\"'=cmd,\"\"x\"\"\",1,25,1000,25,2 3 9 1 1,37,0,0,0,0,37,1012,complete"),
           qPrintable(lines[1]));
  QVERIFY2(lines[2].endsWith(",1012,25,2 6 1 1 1,0,0,0,0,0,0,987,complete"), qPrintable(lines[2]));

  // A file that cannot be written is told, never taken for saved.
  f.game->history->chooseCsvFile = [&](QWidget&, const QString&, auto chosen) {
    // A path inside a folder that does not exist cannot be written, so exactly one message must
    // follow.
    chosen(out.filePath("no/such/folder/h.csv"));
  };
  const auto told = f.host.messages.size();
  f.game->history->window()->cmdsave->click();
  QCOMPARE(f.host.messages.size(), told + 1);
  QVERIFY(f.host.messages.back().text.startsWith("The history could not be saved as"));
}

void TestHistory::exportThroughTheFileDialog_data() {
  QTest::addColumn<bool>("chosen");
  QTest::newRow("a file chosen") << true;
  QTest::newRow("cancelled") << false;
}

// The file dialog opens over the History window and the click returns at once; the file is
// written when one is chosen, and nothing when the player cancels.
void TestHistory::exportThroughTheFileDialog() {
  QFETCH(bool, chosen);
  GameFixture f;
  given(f.m).credit(1000);
  startPlayer(f, "1", "Mina");
  queue(f, kLosing);
  f.pressPlay(1, 5000);
  QTemporaryDir out;
  const QString file = out.filePath("history.csv");
  f.game->history->mnuhistory_Click();
  f.game->history->window()->cmdsave->click();
  // The dialog is found as a child of the History window, and the QPointer turns null once the
  // dialog is deleted.
  QPointer<QFileDialog> dialog = f.game->history->window()->findChild<QFileDialog*>();
  QVERIFY(dialog);
  QVERIFY(dialog->isVisible());
  QCOMPARE(dialog->windowModality(), Qt::WindowModal);
  QVERIFY(!QFile::exists(file));
  if (chosen) {
    dialog->selectFile(file);
    // accept is invoked by name, as pressing Save would do.
    QMetaObject::invokeMethod(dialog, "accept");  // Save, as the player presses it
  } else {
    dialog->reject();
  }
  QTRY_VERIFY(!dialog);  // it deletes itself
  QCOMPARE(QFile::exists(file), chosen);
  if (chosen) {
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // A header and the one game.
    QCOMPARE(QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts).size(), 2);
  }
  // No message in either case: cancelling is not taken as a failure.
  QVERIFY(f.host.messages.empty());
}

// The export's spin columns (stops, spin win, free spins, free spin win) of a series' game.
void TestHistory::exportCountsFreeSpins_data() {
  QTest::addColumn<bool>("withPaidSpin");
  QTest::addColumn<QString>("columns");
  QTest::newRow("with the spin that won it") << true << "1 2 3 4 5,5,2,13";
  QTest::newRow("resumed without its start") << false << ",,2,13";
}

void TestHistory::exportCountsFreeSpins() {
  QFETCH(bool, withPaidSpin);
  QFETCH(QString, columns);
  QTemporaryDir folder;
  HistoryStore store(folder.path());
  QVERIFY(store.open() == HistoryStore::Opened::Fresh);
  GameRecord g;
  g.player = "ghoul";
  g.betperline = 1;
  g.linesplayed = 25;
  g.machinepay = 5;
  g.state = GameState::Complete;
  g.resumed = !withPaidSpin;
  if (withPaidSpin) {
    g.creditBefore = 1000;
    g.stake = 25;
    // The paid spin's win of 5 shows in the spin win column.
    g.spins.push_back({0, 0, {1, 2, 3, 4, 5}, {}, {}, 3, 5, 1, 5, 10});
  }
  // The free spins are numbered 2 and 3 after a paid spin, and 5 and 6 when the series was
  // resumed; either way the export counts 2 free spins, and their wins of 6 and 7 give 13.
  g.spins.push_back({withPaidSpin ? 2 : 5, 11, {6, 6, 6, 6, 6}, {}, {}, 0, 0, 3, 6, 0});
  g.spins.push_back({withPaidSpin ? 3 : 6, 11, {7, 7, 7, 7, 7}, {}, {}, 0, 0, 3, 7, 0});
  QVERIFY(store.write(g, {25, 18, 1, 0}));
  QBuffer out;
  QVERIFY(out.open(QIODevice::WriteOnly));
  // The export goes to a QBuffer in memory, so no file is needed.
  QVERIFY(store.exportCsv(1, out));
  const QStringList lines = QString::fromUtf8(out.data()).split("\r\n", Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 2);
  // Fields 7 to 10, counted from 0, are the four spin columns. The cut holds only because no field
  // before them, such as the player "ghoul", has a comma in it. Without its paid spin the game
  // leaves the stops and spin win columns empty.
  QCOMPARE(lines[1].section(',', 7, 10), columns);
}

// QTEST_MAIN, unlike a GUI-less main, gives the windows and dialogs these tests open an
// application to run in.
QTEST_MAIN(TestHistory)
#include "test_history.moc"
