// Free spins, wilds and respins on the test host: a series from the award to the take, its
// captions and counters, retriggers, the multiplier and the badge, the panel's animation,
// the respin's pacing, and a series that the last run left owed.
#include <QtTest>

#include <functional>
#include <tuple>

#include "art/picturebox.h"
#include "core/series.h"
#include "game/players.h"
#include "gamefixture.h"
#include "play/autoplay.h"
#include "play/freespins.h"
#include "play/spinsequence.h"
#include "play/wilds.h"
#include "play/wincounter.h"
#include "screen/cabinetview.h"
#include "shell/startup.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
// Outcomes at 25 lines, 1 credit a line.
constexpr int kThreeScatters[5] = {1, 1, 12, 1, 1};  // Moons on reels 1 and 3, the Devil on 2: 125
constexpr int kFourScatters[5] = {1, 1, 12, 5, 1};   // 250
constexpr int kLosing[5] = {2, 6, 1, 1, 1};          // no scatter, no wild, no win
constexpr int kWinNoWild[5] = {2, 3, 1, 1, 1};       // 29, no wild in view
constexpr int kWildOnReel3[5] = {2, 3, 9, 1, 1};     // 37, the Devil in cell 9
constexpr int kMultiplier10 = 1, kMultiplier2 = 20;  // draws of the multiplier

const QString kRemaining = QStringLiteral("     Freespins Remaining =  ");

void queue(GameFixture& f, const int (&stops)[5]) { f.queueSpin(stops[0], stops[1], stops[2], stops[3], stops[4]); }
// An awarding base spin: its stops, the regulation's draw, the award sound's draw.
void queueAward(GameFixture& f, const int (&stops)[5]) {
  queue(f, stops);
  f.rng.push(1);
}
bool takeOffered(GameFixture& f) {
  return !f.screen().controls().takewin()->isHidden() && f.screen().controls().takewin()->isEnabled();
}
// The books: credit plus what the series owes equals what went in plus what was won less the stakes.
bool booksBalance(const Machine& m) {
  return std::int64_t{m.bank()} + m.freespinwin() == std::int64_t{m.amountinvested()} + m.total() - m.wager();
}
}  // namespace

class TestFreeSpins : public QObject {
  Q_OBJECT
 private slots:
  void seriesFromAwardToTake();
  void awardSizes_data();
  void awardSizes();
  void retriggerOnTheLastSpinExtends();
  void losingLastSpinStillCompletes();
  void multiplier_data();
  void multiplier();
  void wildShowsItsBadge();
  void winLinesFlashUnderTheAwardPanel();
  void panelAnimation();
  void scatterAnimation();
  void timer4OutsideASeriesLeavesVisibility();
  void respinPressesThePlayButtonOfTheBet();
  void respinStartsAtTheFirstTickAfterALosingSpin();
  void awardPauseSleepsInTheEventLoop();
  void awardIsStoredBeforeItIsShown();
  void creditTooFullForTheNextFreeSpinEndsTheSeries();
  void creditFullBoxHoldsAutoplay();
  void seriesOwedPlaysOnAfterARestart_data();
  void seriesOwedPlaysOnAfterARestart();
  void storeWithoutASeriesLoadsAsBefore();
  void noSpinWhileAGambleIsOpen();
};

// Ten losing free spins after an award of 10: the counts before and after each spin, the
// completion on the tenth, the take.
void TestFreeSpins::seriesFromAwardToTake() {
  GameFixture f;
  given(f.m).credit(1000);
  given(f.m).soundonoff(kTrue);
  queueAward(f, kThreeScatters);
  for (int i = 0; i < 10; ++i) f.queueFreeSpin(kLosing);
  f.pressPlay(1);
  QCOMPARE(int(f.m.freespinstotal()), 11);
  QCOMPARE(int(f.m.freespinsplayed()), 1);
  QVERIFY(f.m.inFreeSpins());
  QCOMPARE(f.m.freespinwin(), 125);
  QCOMPARE(f.m.bank(), 975);  // the series is not credited before the take
  QVERIFY(booksBalance(f.m));
  MurkoScreen& s = f.screen();
  QCOMPARE(control<QLabel>(s, "spinsleft")->text(), QString("  Freegames Won = 10"));
  QCOMPARE(control<QLabel>(s, "LABWIN")->text(), QString("125"));
  QCOMPARE(control<QLabel>(s, "lblwin")->text(), QString("$ 1.25"));
  QCOMPARE(control<QLabel>(s, "Lblcurrentwin")->text(), QString("125"));
  QVERIFY(s.controls().play(1)->isHidden() && s.controls().payline(1)->isHidden() &&
          s.controls().COINSIN()->isHidden() && s.controls().doublebutton()->isHidden());
  QVERIFY(s.controls().notes()->isHidden() && s.controls().autoplayon()->isHidden() &&
          s.controls().autoplayoff()->isHidden());
  QVERIFY(!s.controls().mnuplayer()->isEnabled() && !s.controls().Mnupaylines()->isEnabled());
  QVERIFY(!s.KeyPreview);
  QCOMPARE(f.host.sounds.back().number, 107);
  QVERIFY(f.host.sounds.back().loop);

  // The caption as the reels turn (a spin running) and as the event loop runs between spins.
  QList<std::tuple<int, bool, QString>> seen;
  const auto look = [&] {
    const std::tuple<int, bool, QString> now{f.m.freespinsplayed(), f.game->spin->spinRunning(),
                                             control<QLabel>(s, "spinsleft")->text()};
    if (seen.isEmpty() || seen.back() != now) seen << now;
    QVERIFY(booksBalance(f.m));
  };
  f.host.onPause = [&](int) { look(); };
  f.host.createTimer("probe", 1, look).setEnabled(true);
  QVERIFY(f.runUntil([&] { return !f.m.inFreeSpins(); }));
  QStringList remaining;
  for (const auto& [played, spinning, caption] : seen)
    if (caption.startsWith(kRemaining)) remaining << caption.mid(kRemaining.size());
  QStringList expected;
  for (int n = 9; n >= 1; --n) expected << QString::number(n) << QString::number(n);
  expected << "0";
  QCOMPARE(remaining, expected);
  QCOMPARE(int(f.m.freespinsplayed()), 11);
  QCOMPARE(control<QLabel>(s, "spinsleft")->text(), QString("Freespins Completed          "));
  QCOMPARE(control<QLabel>(s, "LABWIN")->text(), QString("125"));
  QCOMPARE(control<QLabel>(s, "lblwin")->text(),
           QString("$ 1.25"));  // the series' total in both figures, not the last spin's
  QVERIFY(!f.m.inFreeSpins());
  QVERIFY(takeOffered(f));
  QVERIFY(s.controls().play(1)->isHidden());
  QCOMPARE(f.m.bank(), 975);
  const auto soundsBefore = f.host.sounds.size();
  s.controls().takewin()->click();
  QCOMPARE(f.host.sounds.at(soundsBefore).number, 114);
  QCOMPARE(f.m.bank(), 1100);
  QCOMPARE(f.m.collectedwin(), 125);
  QVERIFY(!seriesOwed(f.m));
  QVERIFY(control<QLabel>(s, "spinsleft")->isHidden() && s.controls().takewin()->isHidden());
  QVERIFY(!s.controls().play(1)->isHidden() && s.controls().play(1)->isEnabled() &&
          s.controls().mnuplayer()->isEnabled());
  QVERIFY(s.KeyPreview);
  QVERIFY(booksBalance(f.m));
}

void TestFreeSpins::awardSizes_data() {
  QTest::addColumn<int>("scatters");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("total");
  QTest::newRow("3 award 10") << 3 << "  Freegames Won = 10" << 11;
  QTest::newRow("4 award 20") << 4 << "  Freegames Won = 20" << 21;
}

void TestFreeSpins::awardSizes() {
  QFETCH(int, scatters);
  QFETCH(QString, caption);
  QFETCH(int, total);
  GameFixture f;
  given(f.m).credit(100);
  given(f.m).soundonoff(kTrue);
  queueAward(f, scatters == 3 ? kThreeScatters : kFourScatters);
  f.pressPlay(1);
  QCOMPARE(control<QLabel>(f.screen(), "spinsleft")->text(), caption);
  QCOMPARE(int(f.m.freespinstotal()), total);
  QCOMPARE(int(f.m.howmanyspins()), 1);
  // The award sound was drawn (1: sound 118), the panel ran, the loop plays last.
  const std::vector<int> heard = f.host.soundNumbers();
  QVERIFY(std::find(heard.begin(), heard.end(), 118) != heard.end());
  QCOMPARE(heard.back(), 107);
  QVERIFY(f.host.timer("timerwild")->isEnabled());
  QVERIFY(!f.host.timer("tmrautospin")->isEnabled());
}

void TestFreeSpins::retriggerOnTheLastSpinExtends() {
  GameFixture f;
  given(f.m).credit(100);
  queueAward(f, kThreeScatters);
  for (int i = 0; i < 9; ++i) f.queueFreeSpin(kLosing);
  f.queueFreeSpin(kThreeScatters);
  f.rng.push(2);  // the retrigger's award sound
  f.pressPlay(1);
  QVERIFY(f.runUntil([&] { return f.m.freespinsplayed() == 11 && !f.game->spin->spinRunning(); }));
  QVERIFY(f.m.inFreeSpins());
  QCOMPARE(int(f.m.freespinstotal()), 22);
  QCOMPARE(control<QLabel>(f.screen(), "spinsleft")->text(), QString("  Freegames Won = 10"));
  QVERIFY(f.screen().controls().takewin()->isHidden());
  QCOMPARE(f.m.freespinwin(), 125 + 2 * 125);  // the Devil is in view: the drawn 2 applies
  QCOMPARE(int(f.m.howmanyspins()), 2);
  QVERIFY(f.runUntil([&] { return f.host.timer("Timerrespin")->isEnabled(); }));
  QVERIFY(f.runUntil([&] { return f.m.freespinsplayed() == 12; }));
  QCOMPARE(control<QLabel>(f.screen(), "spinsleft")->text(),
           kRemaining + "10");  // before the first spin of the extension
}

void TestFreeSpins::losingLastSpinStillCompletes() {
  GameFixture f;
  given(f.m).credit(100);
  f.enterFreeSpins(11, 10);
  control<QLabel>(f.screen(), "spinsleft")->show();
  f.queueFreeSpin(kLosing);
  f.pressPlay(1);
  QVERIFY(!f.m.inFreeSpins());
  QCOMPARE(control<QLabel>(f.screen(), "spinsleft")->text(), QString("Freespins Completed          "));
  QVERIFY(takeOffered(f));
}

void TestFreeSpins::multiplier_data() {
  QTest::addColumn<int>("stops");  // 0: no wild, 1: wild on reel 3
  QTest::addColumn<int>("draw");
  QTest::addColumn<int>("multiplier");
  QTest::addColumn<int>("win");
  QTest::newRow("10 drawn, no wild: x1") << 0 << kMultiplier10 << 1 << 29;
  QTest::newRow("10 drawn, wild: x10") << 1 << kMultiplier10 << 10 << 370;
  QTest::newRow("2 drawn, wild: x2") << 1 << kMultiplier2 << 2 << 74;
}

void TestFreeSpins::multiplier() {
  QFETCH(int, stops);
  QFETCH(int, draw);
  QFETCH(int, multiplier);
  QFETCH(int, win);
  GameFixture f;
  f.enterFreeSpins(11, 3);
  control<QLabel>(f.screen(), "spinsleft")->show();
  given(f.m).seriesWin(100);
  f.queueFreeSpin(stops ? kWildOnReel3 : kWinNoWild, draw);
  f.pressPlay(1);
  QCOMPARE(int(f.game->spin->outcome().multiplier), multiplier);
  QCOMPARE(f.m.spinwin(), win);
  QCOMPARE(f.m.freespinwin(), 100 + win);
  QCOMPARE(control<QLabel>(f.screen(), "LABWIN")->text(), QString::number(100 + win));
}

// A winning free spin with x10 and the Devil on reel 3: wild frames 1..17 with the badges
// 30..33 cycling on top; a losing one shows no badge.
void TestFreeSpins::wildShowsItsBadge() {
  GameFixture f;
  f.enterFreeSpins(11, 3);
  control<QLabel>(f.screen(), "spinsleft")->show();
  f.queueFreeSpin(kWildOnReel3, kMultiplier10);
  f.pressPlay(1);
  QVERIFY(f.host.timer("timerwild")->isEnabled());
  art::PictureBox* cell = f.screen().highlights().cell(9);
  QList<int> frames, badges;
  for (int tick = 0; tick < 20; ++tick) {
    f.game->wilds->timerwild_Timer();
    frames << cell->number();
    badges << cell->overlayNumber();
  }
  QVERIFY(!cell->isHidden());
  QCOMPARE(cell->listName(), QString("ImageList2"));
  QCOMPARE(frames.mid(0, 18), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 1}));
  QCOMPARE(badges.mid(0, 6), (QList<int>{30, 31, 32, 33, 30, 31}));

  f.queueFreeSpin(kLosing, kMultiplier10);  // the next free spin loses
  QVERIFY(f.runUntil([&] { return f.m.freespinsplayed() == 5; }));
  for (int tick = 0; tick < 5; ++tick) f.game->wilds->timerwild_Timer();
  for (int k = 1; k <= kCells; ++k) QCOMPARE(f.screen().highlights().cell(k)->overlayNumber(), 0);
}

// Three Moons and two winning lines: while the panel announces the series, the lines flash
// under it and its veil, never over them.
void TestFreeSpins::winLinesFlashUnderTheAwardPanel() {
  GameFixture f;
  given(f.m).credit(100);
  f.queueSpin(11, 2, 6, 9, 12);
  f.rng.push(1);  // the award sound
  f.game->spin->play_Click(1);
  MurkoScreen& s = f.screen();
  QVERIFY(f.runUntil(
      [&] { return !control<art::PictureBox>(s, "panfreespins")->isHidden() && control(s, "Lineflash")->isVisible(); },
      9000));
  const QObjectList stacked = s.surface()->children();
  QVERIFY(stacked.indexOf(control(s, "Lineflash")) < stacked.indexOf(control<art::PictureBox>(s, "panfreespins")));
  QVERIFY(stacked.indexOf(control(s, "Lineflash")) < stacked.indexOf(s.surface()->findChild<QWidget*>("freespinveil")));
  f.finishSpin();
}

void TestFreeSpins::panelAnimation() {
  GameFixture f;
  const art::PictureBox* panel = control<art::PictureBox>(f.screen(), "panfreespins");
  struct Run {
    QList<int> frames;
    int stoppedBefore = 0;  // the frame shown right after the 3-second stop
    bool onBackground = true;
  };
  auto runOnce = [&] {
    Run run;
    f.host.timer("Timerfreespins")->setEnabled(true);
    std::int64_t lastFrameAt = f.host.now();
    // The panel's ticks, and the hold of its climax, which is a pause of its own.
    while (f.host.timer("Timerfreespins")->isEnabled() || f.host.pendingPauses() > 0) {
      const int before = panel->isHidden() ? -1 : panel->overlayNumber();
      f.host.runOneEvent();
      if (panel->isHidden() || panel->overlayNumber() == before) continue;
      if (f.host.now() - lastFrameAt >= 3000) run.stoppedBefore = panel->overlayNumber();
      lastFrameAt = f.host.now();
      run.frames << panel->overlayNumber();
      run.onBackground = run.onBackground && panel->number() == 1;
    }
    return run;
  };
  QList<int> all;
  for (int i = 1; i <= 15; ++i) all << i;
  const Run first = runOnce();
  QCOMPARE(first.frames, all);  // the very first run starts at frame 1
  QCOMPARE(first.stoppedBefore, 12);
  QVERIFY(first.onBackground);
  QVERIFY(panel->isHidden());
  // The frames are let go of once the panel has run, and rendered again for the next award.
  const art::PictureList& frames = f.game->game.art.imagefreespins();
  for (int n = 2; n <= 15; ++n) QVERIFY(!frames.isReady(n));
  QVERIFY(frames.isReady(1));
  const Run second = runOnce();
  QCOMPARE(second.frames, all.mid(1));  // later runs show 2..15
  QCOMPARE(second.stoppedBefore, 12);
  QVERIFY(!frames.isReady(2));
  QCOMPARE(std::count(f.host.pauses.begin(), f.host.pauses.end(), 3000), 2);
}

void TestFreeSpins::scatterAnimation() {
  GameFixture f;
  given(f.m).credit(100);
  f.queueSpin(1, 1, 1, 1, 1);  // a Moon in cell 1, the Devil on reel 2: two scatters
  f.pressPlay(1);
  QVERIFY(f.host.timer("Timerscatters")->isEnabled());
  QList<int> frames;
  for (int tick = 0; tick < 21; ++tick) {
    f.game->freespins->Timerscatters_Timer();
    frames << f.screen().highlights().cell(1)->number();
  }
  QCOMPARE(frames.mid(0, 2), (QList<int>{1, 2}));
  QCOMPARE(frames.mid(17, 4), (QList<int>{18, 19, 1, 2}));
  QVERIFY(!f.screen().highlights().cell(1)->isHidden());
}

// Outside a series one wild and no scatter changes the cell's picture, not its visibility.
void TestFreeSpins::timer4OutsideASeriesLeavesVisibility() {
  GameFixture f;
  given(f.m).credit(100);
  queue(f, kWildOnReel3);
  f.pressPlay(1);
  art::PictureBox* cell = f.screen().highlights().cell(9);
  cell->hide();
  f.host.timer("tmrlineflash")->setEnabled(false);
  QList<int> frames;
  for (int tick = 0; tick < 18; ++tick) {
    f.game->wilds->Timer4_Timer();
    frames << cell->number();
  }
  QVERIFY(cell->isHidden());
  QCOMPARE(frames.mid(15), (QList<int>{16, 17, 2}));
}

void TestFreeSpins::respinPressesThePlayButtonOfTheBet() {
  GameFixture f;
  given(f.m).bet(20);
  f.enterFreeSpins(11, 3);
  f.game->counter->counttimes = 21;
  f.queueFreeSpin(kLosing);
  f.game->wilds->Timerrespin_Timer();
  QCOMPARE(int(f.m.freespinsplayed()), 4);
  QCOMPARE(int(f.m.betperline()), 20);
  QVERIFY(!f.screen().KeyPreview);
  f.game->counter->counttimes = 20;  // two seconds are not yet over
  f.game->wilds->Timerrespin_Timer();
  QCOMPARE(int(f.m.freespinsplayed()), 4);
}

// After a losing free spin counttimes is 22 already: the next spin starts at the first
// respin tick after the win counter switched the respin on.
void TestFreeSpins::respinStartsAtTheFirstTickAfterALosingSpin() {
  GameFixture f;
  f.enterFreeSpins(11, 3);
  control<QLabel>(f.screen(), "spinsleft")->show();
  f.queueFreeSpin(kLosing);
  f.queueFreeSpin(kLosing);
  f.pressPlay(1);
  QCOMPARE(int(f.game->counter->counttimes), 22);
  QVERIFY(f.runUntil([&] { return f.host.timer("Timerrespin")->isEnabled(); }));
  const std::int64_t on = f.host.now();
  std::int64_t started = 0;
  f.host.onPause = [&](int) {
    if (!started && f.m.freespinsplayed() == 5) started = f.host.now();  // the first step of its animation
  };
  QVERIFY(f.runUntil([&] { return started != 0; }));
  QCOMPARE(started - on, 200);
}

// The 7 to 8 second pause lasts up to the eighth second boundary, with the event loop free.
void TestFreeSpins::awardPauseSleepsInTheEventLoop() {
  GameFixture f;
  given(f.m).credit(100);
  queueAward(f, kThreeScatters);
  std::vector<std::pair<std::int64_t, int>> long_;
  f.host.onPause = [&](int ms) {
    if (ms > 3000) long_.emplace_back(f.host.now(), ms);
  };
  f.pressPlay(1);
  QCOMPARE(long_.size(), std::size_t{1});
  const auto [from, ms] = long_.front();
  QCOMPARE((from + ms) % 1000, 0);
  QVERIFY(ms > 7000 && ms <= 8000);
  QVERIFY(f.host.now() >= from + ms);
}

// A game killed at any moment of the award's announcement finds the series in the store.
void TestFreeSpins::awardIsStoredBeforeItIsShown() {
  GameFixture f;
  given(f.m).credit(1000);
  given(f.m).soundonoff(kTrue);
  queueAward(f, kThreeScatters);
  QStringList seenAtTheAwardSound;
  f.host.onSound = [&](int number) {
    if (number != 118 && number != 120) return;
    for (const char* key : {"freespinstotal", "freespinsplayed", "freespinwin", "bank"})
      seenAtTheAwardSound << f.store.read("zelto", "player1", key);
    seenAtTheAwardSound << control<QLabel>(f.screen(), "LABWIN")->text();
  };
  f.pressPlay(1);
  // The last is the screen: WIN does not show the award yet when it is stored.
  QCOMPARE(seenAtTheAwardSound, QStringList({"11", "1", "125", "975", "125"}));
}

// A series whose next free spin could bring more than the credit holds ends before it, and
// its total still goes on the credit.
void TestFreeSpins::creditTooFullForTheNextFreeSpinEndsTheSeries() {
  GameFixture f;
  given(f.m).credit(INT32_MAX - 200'000);
  given(f.m).bet(1);
  queueAward(f, kThreeScatters);  // largest free spin at 25 lines x1: (1500 + 20) x 25 x 10
  f.queueFreeSpin(kLosing);
  f.pressPlay(1);
  QVERIFY(f.runUntil([&] { return takeOffered(f) || !f.host.messages.empty(); }));
  QCOMPARE(int(f.m.freespinsplayed()), 11);
  QCOMPARE(control<QLabel>(f.screen(), "spinsleft")->text(), QString("Freespins Completed          "));
  QCOMPARE(f.host.messages.size(), std::size_t{1});
  QVERIFY(f.host.messages.front().text.contains("credit is full"));
  QVERIFY(f.runUntil([&] { return takeOffered(f); }));
  f.screen().controls().takewin()->click();
  QCOMPARE(f.m.bank(), INT32_MAX - 200'000 - 25 + 125);
  QVERIFY(booksBalance(f.m));
}

// Under autoplay, the box that ends a series for a full credit holds the game until it is
// answered: no spin, no timer, no pause, no line flash and no key goes on behind it, and once
// answered the run goes on with no second box.
void TestFreeSpins::creditFullBoxHoldsAutoplay() {
  GameFixture f;
  f.store.write("zizuzazir", "notice", "autoplay", "-1");
  given(f.m).credit(INT32_MAX - 200'000).bet(1);
  queueAward(f, kThreeScatters);
  for (int i = 0; i < 4; ++i) queue(f, kLosing);
  f.host.answerBoxes = false;
  f.game->autoplay->autoplayon_Click();
  QVERIFY(f.runUntil([&] { return !f.host.messages.empty(); }));
  QCOMPARE(f.host.openBoxes().size(), std::size_t{1});
  QCOMPARE(f.host.messages.front().text,
           QString("Sorry... Your credit is full,\rThe free spins end here\r(Take your win !!!)"));
  QVERIFY(f.game->autoplay->running());
  QVERIFY(f.mode().messageBoxUp());
  QVERIFY(!f.mode().keysAct());
  const QStringList running = f.host.enabledTimers();
  QVERIFY(running.contains("tmrautospin"));
  const auto events = f.host.eventsRun;
  const int draws = f.rng.drawsMade();
  const auto games = f.m.games();
  const auto sounds = f.host.sounds.size();
  QTest::keyClick(f.screen().cabinetView(), Qt::Key_Space);
  QTest::keyClick(f.screen().cabinetView(), Qt::Key_A);  // AUTOPLAY OFF's key, lit under autoplay but for the box
  f.host.advance(60'000);
  QCOMPARE(f.host.eventsRun, events);  // no timer handler, pause or posted work ran
  QCOMPARE(f.rng.drawsMade(), draws);
  QCOMPARE(f.m.games(), games);
  QCOMPARE(f.host.sounds.size(), sounds);
  QCOMPARE(f.host.enabledTimers(), running);  // held, not stopped
  QVERIFY(f.game->autoplay->running());
  f.host.answerBox(MessageAnswer::Ok);
  QVERIFY(!f.mode().messageBoxUp());
  QVERIFY(f.runUntil([&] { return f.m.games() > games && !f.game->spin->spinRunning(); }));
  QVERIFY(f.game->autoplay->running());
  QCOMPARE(f.host.messages.size(), std::size_t{1});
  QVERIFY(booksBalance(f.m));
}

void TestFreeSpins::seriesOwedPlaysOnAfterARestart_data() {
  QTest::addColumn<int>("playedBeforeRestart");
  QTest::newRow("three of ten played") << 3;
  QTest::newRow("all played, not taken") << 10;
}

// The game ends in the middle of a series (no shutdown: the store holds what the last free
// spin saved); the next start plays the rest and offers the take, and the credit is what the
// same series played through would give.
void TestFreeSpins::seriesOwedPlaysOnAfterARestart() {
  QFETCH(int, playedBeforeRestart);
  const auto queueSeries = [](GameFixture& f, int from, int to) {
    for (int i = from; i < to; ++i) f.queueFreeSpin(i % 3 == 0 ? kWildOnReel3 : i % 3 == 1 ? kWinNoWild : kLosing, 10);
  };
  GameFixture whole;
  given(whole.m).credit(500);
  given(whole.m).bet(2);
  given(whole.m).lines(10);
  queueAward(whole, kThreeScatters);
  queueSeries(whole, 0, 10);
  whole.pressPlay(2);
  QVERIFY(whole.runUntil([&] { return takeOffered(whole); }));
  whole.screen().controls().takewin()->click();

  GameFixture before;
  given(before.m).credit(500);
  given(before.m).lines(10);
  queueAward(before, kThreeScatters);
  queueSeries(before, 0, playedBeforeRestart);
  before.pressPlay(2);
  QVERIFY(before.runUntil(
      [&] { return before.m.freespinsplayed() == 1 + playedBeforeRestart && !before.game->spin->spinRunning(); }));

  GameFixture after;
  after.store = before.store;
  queueSeries(after, playedBeforeRestart, 10);
  QVERIFY(after.game->shell->Form_Load());
  QCOMPARE(int(after.m.betperline()), 2);
  QCOMPARE(int(after.m.linesplayed()), 10);
  QVERIFY(after.screen().controls().play(1)->isHidden());
  QVERIFY(after.runUntil([&] { return takeOffered(after); }));
  after.screen().controls().takewin()->click();
  QCOMPARE(after.m.bank(), whole.m.bank());
  QCOMPARE(after.m.total(), whole.m.total());
  QCOMPARE(after.m.howmanyspins(), whole.m.howmanyspins());
  QVERIFY(booksBalance(after.m));
  // The take stored the player without a series; the next start is an ordinary one.
  QCOMPARE(after.store.read("zelto", "player1", "freespinstotal"), QString("0"));
}

void TestFreeSpins::storeWithoutASeriesLoadsAsBefore() {
  GameFixture f;
  f.store.write("zelto", "player1", "bank", "900");
  QVERIFY(f.game->shell->Form_Load());
  QVERIFY(!seriesOwed(f.m));
  QVERIFY(control<QLabel>(f.screen(), "spinsleft")->isHidden());
  QVERIFY(!f.screen().controls().play(1)->isHidden());
  QVERIFY(savePlayer(f.m, f.store));
  QVERIFY(!f.store.contains("zelto", "player1", "freespinstotal"));
  // A broken series is no series.
  f.store.writeSection("zelto", "player1",
                       {{"freespinstotal", "11"},
                        {"freespinsplayed", "12"},
                        {"freespinwin", "5"},
                        {"freespinbet", "1"},
                        {"freespinlines", "25"}});
  Machine m;
  QVERIFY(!loadSeries(m, f.store));
  QVERIFY(!seriesOwed(m));
}

// Autoplay or a respin pressing play while a win is at stake in the gamble starts nothing.
void TestFreeSpins::noSpinWhileAGambleIsOpen() {
  GameFixture f;
  given(f.m).credit(100);
  given(f.m).atrisk(40, false);
  f.mode().enter(Mode::Gamble);
  queue(f, kLosing);
  f.pressPlay(1);
  QCOMPARE(f.rng.drawsMade(), 0);
  QCOMPARE(f.m.atrisk(), 40);
  QCOMPARE(f.m.bank(), 100);
}

QTEST_MAIN(TestFreeSpins)
#include "test_freespins.moc"
