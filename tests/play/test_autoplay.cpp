// Autoplay on the test host: the one-time notice, the short credit, switching it off in the
// middle of a spin, a free-spin series under autoplay, and a long run.
#include <QtTest>

#include <fstream>
#include <malloc.h>

#include <QAction>

#include "art/picturebox.h"
#include "core/series.h"
#include "gamefixture.h"
#include "play/autoplay.h"
#include "play/spinsequence.h"
#include "machinebuilder.h"

using namespace murko;

Q_DECLARE_METATYPE(murko::AutoplayLimits)

namespace {
constexpr int kThreeScatters[5] = {1, 1, 12, 1, 1};
constexpr int kLosing[5] = {2, 6, 1, 1, 1};
constexpr int kWinning[5] = {2, 3, 1, 1, 1};  // 29

void queue(GameFixture& f, const int (&stops)[5]) { f.queueSpin(stops[0], stops[1], stops[2], stops[3], stops[4]); }
void queueFree(GameFixture& f, const int (&stops)[5]) {
  f.rng.pushStops(stops[0], stops[1], stops[2], stops[3], stops[4]);
  f.rng.push(25);
  f.rng.push(1);
}
// AUTOPLAY ON, and its notice (shown the first time) answered at once.
void autoplayOn(GameFixture& f) {
  f.game->autoplay->autoplayon_Click();
  f.host.deliverAnswers();
}
bool runUntil(GameFixture& f, const std::function<bool()>& done, int ms = 120'000) {
  for (int t = 0; t < ms && !done(); t += 10) f.host.advance(10);
  return done();
}
const QString kNotice = QStringLiteral(
    " ..............PLEASE READ.................\r When you use this function all other Functions are\r"
    "   unavailable to you until you turn the Autoplay OFF \r To turn Autoplay OFF Click on the Autoplayoff "
    "button.\r  \r  This message will not appear again");

// What the player sees of the controls that autoplay takes away and gives back.
QStringList controls(MurkoScreen& s) {
  QStringList seen;
  const auto look = [&](const QString& name, bool visible, bool enabled) {
    seen << (visible ? QString("%1 shown %2").arg(name, enabled ? "on" : "off") : name + " hidden");
  };
  for (int i = 1; i <= 6; ++i)
    look(QString("play%1").arg(i), !s.controls().play(i)->isHidden(), s.controls().play(i)->isEnabled());
  for (int i = 1; i <= 5; ++i)
    look(QString("payline%1").arg(i), !s.controls().payline(i)->isHidden(), s.controls().payline(i)->isEnabled());
  for (PictureButton* b : {s.controls().COINSIN(), s.controls().notes(), s.controls().autoplayon(),
                           s.controls().autoplayoff(), s.controls().takewin()})
    look(b->objectName(), !b->isHidden(), b->isEnabled());
  for (QAction* a : s.controls().leavingMenus()) look(a->objectName(), a->isVisible(), a->isEnabled());
  seen << QString("keys %1").arg(s.KeyPreview ? "on" : "off");
  return seen;
}
// Controls shown enabled that could start something while a spin or its award is in play.
QStringList litWhileBusy(MurkoScreen& s) {
  QStringList lit;
  for (int i = 1; i <= 6; ++i)
    if (!s.controls().play(i)->isHidden() && s.controls().play(i)->isEnabled())
      lit << s.controls().play(i)->objectName();
  for (PictureButton* b : {s.controls().COINSIN(), s.controls().notes(), s.controls().autoplayon()})
    if (!b->isHidden() && b->isEnabled()) lit << b->objectName();
  for (QAction* a : s.controls().leavingMenus())
    if (a->isEnabled()) lit << a->objectName();
  return lit;
}

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(256, '\n');
  }
  return 0;
}
}  // namespace

class TestAutoplay : public QObject {
  Q_OBJECT
 private slots:
  void noticeOncePerStore();
  void creditShortForOneSpin();
  void switchedOffDuringASpin();
  void focusAfterSwitchingOff_data();
  void focusAfterSwitchingOff();
  void winningSpinRepeatsAfterThePause();
  void seriesUnderAutoplayIsTakenAndAutoplayGoesOn();
  void endsAsIfTurnedOff_data();
  void endsAsIfTurnedOff();
  void seriesKeepsItsPaceUnderAutoplay();
  void limits_data();
  void limits();
  void longRunKeepsStackAndMemoryFlat();
};

void TestAutoplay::noticeOncePerStore() {
  GameFixture f;
  given(f.m).credit(1000);
  queue(f, kLosing);
  autoplayOn(f);
  f.finishSpin();
  QCOMPARE(f.host.messages.size(), std::size_t{1});
  QCOMPARE(f.host.messages[0].text, kNotice);
  QCOMPARE(f.host.messages[0].title, QString("Slot_Murko"));
  QCOMPARE(f.host.messages[0].icon, MessageIcon::Information);
  QCOMPARE(f.store.read("zizuzazir", "notice", "autoplay"), QString("-1"));
  QVERIFY(f.game->autoplay->running());
  QCOMPARE(f.rng.drawsMade(), 6);  // the first spin ran at once
  QVERIFY(f.screen().controls().autoplayon()->isHidden() && !f.screen().controls().autoplayoff()->isHidden());
  QVERIFY(!f.screen().controls().mnuplayer()->isEnabled());
  f.game->autoplay->autoplayoff_Click();
  f.host.runPosted();
  queue(f, kLosing);
  autoplayOn(f);
  f.game->autoplay->autoplayoff_Click();
  f.host.runPosted();
  QCOMPARE(f.host.messages.size(), std::size_t{1});

  GameFixture restarted;  // a new run on the same store
  restarted.store = f.store;
  given(restarted.m).credit(1000);
  queue(restarted, kLosing);
  autoplayOn(restarted);
  QVERIFY(restarted.host.messages.empty());
  QVERIFY(restarted.game->autoplay->running());
}

void TestAutoplay::creditShortForOneSpin() {
  GameFixture f;
  given(f.m).credit(24);
  given(f.m).soundonoff(kTrue);
  autoplayOn(f);
  QCOMPARE(f.host.messages.size(), std::size_t{1});
  QVERIFY(!f.game->autoplay->running());
  QVERIFY(!control<QLabel>(f.screen(), "pannomoney")->isHidden());
  QCOMPARE(control<QLabel>(f.screen(), "pannomoney")->text(), QString("Not enough credit !"));
  QCOMPARE(f.host.soundNumbers().back(), 119);
  QVERIFY(!f.screen().controls().autoplayon()->isHidden());
  QCOMPARE(f.m.bank(), 24);
  QCOMPARE(f.rng.drawsMade(), 0);
}

// Switched off at the spin's first yield: that spin ends normally and nothing follows.
void TestAutoplay::switchedOffDuringASpin() {
  GameFixture f;
  given(f.m).credit(1000);
  queue(f, kLosing);
  queue(f, kLosing);
  bool switched = false;
  f.host
      .createTimer("player", 1,
                   [&] {
                     if (f.game->spin->spinRunning() && !switched) {
                       switched = true;
                       f.game->autoplay->autoplayoff_Click();
                     }
                   })
      .setEnabled(true);
  f.host.advance(5);
  autoplayOn(f);
  f.finishSpin();
  QVERIFY(switched);
  QCOMPARE(f.m.bank(), 975);
  QVERIFY(!f.game->autoplay->running());
  f.host.advance(5000);
  QCOMPARE(f.rng.drawsMade(), 6);
  QVERIFY(f.screen().controls().play(1)->isEnabled() && f.screen().controls().COINSIN()->isEnabled());
  QVERIFY(!f.screen().controls().autoplayon()->isHidden() && f.screen().controls().autoplayoff()->isHidden());
  QVERIFY(f.screen().controls().mnuplayer()->isEnabled());
  QVERIFY(f.screen().KeyPreview);
}

void TestAutoplay::focusAfterSwitchingOff_data() {
  QTest::addColumn<int>("bet");
  QTest::addColumn<int>("focus");
  QTest::newRow("bet 5") << 5 << 4;
  QTest::newRow("bet 20 spins with play(6), focus on play(5)") << 20 << 5;
}

void TestAutoplay::focusAfterSwitchingOff() {
  QFETCH(int, bet);
  QFETCH(int, focus);
  GameFixture f;
  given(f.m).credit(10'000);
  given(f.m).bet(static_cast<std::int16_t>(bet));
  queue(f, kLosing);
  autoplayOn(f);
  f.finishSpin();
  QCOMPARE(int(f.m.betperline()), bet);  // the button of the bet was pressed: it sets the same bet
  QCOMPARE(f.m.wager(), bet * 25);
  f.game->autoplay->autoplayoff_Click();
  QCOMPARE(f.screen().surface()->focusWidget(), f.screen().controls().play(focus));
}

// A winning spin under autoplay is repeated by tmrautospin once 15 ticks have passed.
void TestAutoplay::winningSpinRepeatsAfterThePause() {
  GameFixture f;
  given(f.m).credit(1000);
  queue(f, kWinning);
  queue(f, kLosing);
  autoplayOn(f);
  f.finishSpin();
  const std::int64_t ended = f.host.now();
  QCOMPARE(f.rng.drawsMade(), 6);
  QVERIFY(runUntil(
      f, [&] { return f.rng.drawsMade() > 6; }, 5000));
  // 15 ticks of tmrcounttimes at least; the line flash's blocking pauses stretch them.
  const std::int64_t gap = f.host.now() - ended;
  QVERIFY2(gap >= 1500, qPrintable(QString::number(gap)));
  f.game->autoplay->autoplayoff_Click();
}

void TestAutoplay::seriesUnderAutoplayIsTakenAndAutoplayGoesOn() {
  GameFixture f;
  given(f.m).credit(1000);
  given(f.m).soundonoff(kTrue);
  queue(f, kThreeScatters);
  f.rng.push(2);  // award sound 120
  for (int i = 0; i < 10; ++i) queueFree(f, kLosing);
  queue(f, kLosing);
  int spinsAfterTake = 0;
  bool taken = false;
  QString meterAfterTake;
  f.host.onSound = [&](int sound) {
    if (sound == 114) taken = true;
    if (sound == 122 && taken && spinsAfterTake == 0) meterAfterTake = control<QLabel>(f.screen(), "LABWIN")->text();
    if (sound == 122 && taken && ++spinsAfterTake == 2) f.game->autoplay->autoplayoff_Click();
  };
  autoplayOn(f);
  f.finishSpin();
  QVERIFY(f.m.inFreeSpins());
  QVERIFY(f.screen().controls().autoplayoff()->isHidden());
  QVERIFY(runUntil(f, [&] { return spinsAfterTake == 2; }));
  QVERIFY(taken);
  QCOMPARE(meterAfterTake, QString("125"));  // the series' total, as a TAKE WIN by hand leaves it
  QVERIFY(f.screen().controls().takewin()->isHidden());
  QVERIFY(!seriesOwed(f.m));
  QCOMPARE(f.m.bank(), 1000 - 25 + 125 - 2 * 25);
}

void TestAutoplay::endsAsIfTurnedOff_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("the credit runs out") << "credit";
  QTest::newRow("the credit is too full for the next win") << "full";
  QTest::newRow("AUTOPLAY OFF during a spin") << "spin";
  QTest::newRow("AUTOPLAY OFF in the award's pause") << "award";
}

// However autoplay ends, the screen is the one AUTOPLAY OFF leaves between spins, and no control
// that cannot act is lit meanwhile.
void TestAutoplay::endsAsIfTurnedOff() {
  QFETCH(QString, how);
  QStringList expected;
  {
    GameFixture f;
    given(f.m).credit(1000);
    queue(f, kLosing);
    queue(f, kLosing);
    autoplayOn(f);
    f.game->autoplay->autoplayoff_Click();
    f.host.advance(5000);
    expected = controls(f.screen());
  }
  GameFixture f;
  MurkoScreen& s = f.screen();
  given(f.m).credit(how == "credit" ? 30 : how == "full" ? 2'147'450'000 : 1000);
  QStringList litBusy;
  bool pressed = false;
  const auto pressOffWhen = [&](bool now) {
    if (now && !pressed) {
      pressed = true;
      f.game->autoplay->autoplayoff_Click();
    }
    if (pressed && f.game->spin->spinRunning()) litBusy << litWhileBusy(s);
  };
  // The player's press comes from the event loop while the reels turn or the award shows.
  GameTimer& player = f.host.createTimer("player", 1, [&] {
    if (how == "spin") pressOffWhen(f.game->spin->spinRunning());
    if (how == "award") pressOffWhen(!control<art::PictureBox>(f.screen(), "panfreespins")->isHidden());
  });
  if (how == "credit" || how == "full") {
    queue(f, kLosing);
  } else if (how == "spin") {
    queue(f, kLosing);
    player.setEnabled(true);
  } else {
    queue(f, kThreeScatters);
    f.rng.push(1);
    for (int i = 0; i < 10; ++i) queueFree(f, kLosing);
    player.setEnabled(true);
  }
  autoplayOn(f);
  QVERIFY(runUntil(f, [&] { return !f.game->autoplay->running() && !f.game->spin->spinRunning() && !f.m.inFreeSpins(); }));
  player.setEnabled(false);
  if (how == "credit") {
    QVERIFY(!control<QLabel>(s, "pannomoney")->isHidden());
    QCOMPARE(f.m.bank(), 5);
  }
  if (how == "award") {
    QVERIFY(pressed);
    QVERIFY(!s.controls().takewin()->isHidden() &&
            s.controls().takewin()->isEnabled());  // the series waits for the player
    s.controls().takewin()->click();
  }
  QVERIFY(!f.game->autoplay->running());
  QCOMPARE(litBusy, QStringList{});
  QCOMPARE(controls(s), expected);
}

// A series plays at the same pace with autoplay on as with it off: the respin starts each free
// spin, never an extra press of autoplay's.
void TestAutoplay::seriesKeepsItsPaceUnderAutoplay() {
  QList<std::int64_t> paces[2];
  for (int autoplay : {0, 1}) {
    GameFixture f;
    given(f.m).credit(1000);
    queue(f, kThreeScatters);
    f.rng.push(1);
    for (int i = 0; i < 10; ++i) queueFree(f, kLosing);
    QList<std::int64_t> starts;
    std::int16_t played = 0;
    // A spin is counted before its reels turn: the first step of the animation sees it.
    f.host.onPause = [&](int) {
      if (f.m.freespinsplayed() > played) {
        played = f.m.freespinsplayed();
        starts << f.host.now();
      }
    };
    if (autoplay) {
      autoplayOn(f);
      f.finishSpin();
    } else
      f.pressPlay(1);
    QVERIFY(runUntil(f, [&] { return !f.m.inFreeSpins(); }));
    for (int i = 2; i < starts.size(); ++i) paces[autoplay] << (starts[i] - starts[i - 1]) / 100;
    QCOMPARE(starts.size(), 11);
  }
  QCOMPARE(paces[1], paces[0]);
}

void TestAutoplay::limits_data() {
  QTest::addColumn<AutoplayLimits>("limits");
  QTest::addColumn<QString>("play");  // L losing, W winning 29, A an award of ten losing free spins (125)
  QTest::addColumn<int>("paidSpins");
  QTest::addColumn<QString>("why");
  QTest::addColumn<QStringList>("spinsLeftSeen");  // on AUTOPLAY OFF as each spin turns
  const auto limits = [](int spins, int loss, int win, bool freeSpins) {
    return AutoplayLimits{static_cast<std::int16_t>(spins), loss, win, freeSpins};
  };
  QTest::newRow("10 spins") << limits(10, 0, 0, false) << "LLLLLLLLLLLL" << 10
                            << "Autoplay stopped: 10 spins played"
                            << QStringList{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"};
  QTest::newRow("a loss of 100") << limits(0, 100, 0, false) << "LLLLLL" << 4
                                 << "Autoplay stopped: the credit fell by 100 or more" << QStringList{};
  QTest::newRow("a win of 29") << limits(0, 0, 29, false) << "LLWLL" << 3 << "Autoplay stopped: a win of 29"
                               << QStringList{};
  QTest::newRow("a win below the limit") << limits(0, 0, 30, false) << "WL" << 2 << "" << QStringList{};
  QTest::newRow("free spins won") << limits(0, 0, 0, true) << "LAL" << 2 << "Autoplay stopped: free spins won"
                                  << QStringList{};
  QTest::newRow("a series' total is one win") << limits(0, 0, 100, false) << "LAL" << 2
                                              << "Autoplay stopped: a win of 125" << QStringList{};
  QTest::newRow("a count goes past a series") << limits(3, 0, 0, false) << "LALL" << 3
                                              << "Autoplay stopped: 3 spins played" << QStringList{"2", "1", "0"};
  QTest::newRow("together, a series in the middle")
      << limits(25, 100, 1000, false) << "LALLLLLLLLLL" << 9 << "Autoplay stopped: the credit fell by 100 or more"
      << QStringList{"24", "23", "22", "21", "20", "19", "18", "17", "16"};
}

// A run stops at the first limit it reaches, once its spin (and any series) is over: the screen
// as after AUTOPLAY OFF, one line saying why; a series won on the way plays itself first.
void TestAutoplay::limits() {
  QFETCH(AutoplayLimits, limits);
  QFETCH(QString, play);
  QFETCH(int, paidSpins);
  QFETCH(QString, why);
  QFETCH(QStringList, spinsLeftSeen);
  GameFixture f;
  MurkoScreen& s = f.screen();
  given(f.m).credit(1000);
  given(f.m).autoplaylimits(limits);
  for (QChar c : play) {
    if (c == 'A') {
      queue(f, kThreeScatters);
      f.rng.push(1);
      for (int i = 0; i < 10; ++i) queueFree(f, kLosing);
    } else {
      queue(f, c == 'W' ? kWinning : kLosing);
    }
  }
  QStringList seen;
  f.host.onPause = [&](int) {
    if (!control<QLabel>(s, "autoplayleft")->isHidden() &&
        (seen.isEmpty() || seen.back() != control<QLabel>(s, "autoplayleft")->text()))
      seen << control<QLabel>(s, "autoplayleft")->text();
  };
  autoplayOn(f);
  QVERIFY(runUntil(
      f, [&] { return f.m.games() >= play.size() || (!f.game->autoplay->running() && !f.game->spin->spinRunning()); },
      600'000));
  if (why.isEmpty()) {
    QVERIFY(f.game->autoplay->running());
    QVERIFY(control<QLabel>(s, "autoplaystop")->isHidden());
    f.game->autoplay->autoplayoff_Click();
    return;
  }
  if (seriesOwed(f.m)) {  // stopped by the award: the series plays itself, TAKE WIN waits
    QVERIFY(runUntil(f, [&] { return !f.m.inFreeSpins(); }));
    QVERIFY(!s.controls().takewin()->isHidden() && s.controls().takewin()->isEnabled());
    QCOMPARE(control<QLabel>(s, "autoplaystop")->text(), why);
    s.controls().takewin()->click();
  }
  f.host.advance(5000);
  QCOMPARE(f.m.games(), paidSpins);
  QVERIFY(!f.game->autoplay->running());
  QVERIFY(!control<QLabel>(s, "autoplaystop")->isHidden());
  QCOMPARE(control<QLabel>(s, "autoplaystop")->text(), why);
  QVERIFY(control<QLabel>(s, "autoplayleft")->isHidden());
  QVERIFY(!s.controls().autoplayon()->isHidden() && s.controls().autoplayon()->isEnabled() &&
          s.controls().autoplayoff()->isHidden());
  QVERIFY(s.controls().mnuplayer()->isEnabled());
  QVERIFY(s.controls().play(1)->isEnabled());
  QVERIFY(s.controls().COINSIN()->isEnabled());
  QVERIFY(s.KeyPreview);
  QCOMPARE(seen, spinsLeftSeen);
  // The line goes with the next spin.
  queue(f, kLosing);
  f.pressPlay(1);
  QVERIFY(control<QLabel>(s, "autoplaystop")->isHidden());
}

// 100,000 spins under autoplay, losing, winning and the odd series: the handler's frame stays
// at one depth and the memory does not grow.
void TestAutoplay::longRunKeepsStackAndMemoryFlat() {
  GameFixture f;
  given(f.m).credit(2'000'000'000);
  given(f.m).soundonoff(kTrue);
  given(f.m).reelspeed(1);
  const int kSpins =
      qEnvironmentVariableIsSet("MURKO_LONG_RUN") ? qEnvironmentVariableIntValue("MURKO_LONG_RUN") : 100'000;
  std::uintptr_t lowest = UINTPTR_MAX, highest = 0;
  [[maybe_unused]] long rssAtTenth = 0;
  int spins = 0;
  f.host.onSound = [&](int sound) {
    // What the test host and store record for tests is not the game's memory.
    if (f.host.sounds.size() > 1000) {
      f.host.sounds.clear();
      f.host.pauses.clear();
      f.store.forgetWrites();
    }
    if (sound != 122) return;
    int here = 0;
    const auto address = reinterpret_cast<std::uintptr_t>(&here);
    lowest = std::min(lowest, address);
    highest = std::max(highest, address);
    ++spins;
    // Both readings after the heap gave back what it holds free: the pictures rendered for each
    // series on a worker leave freed room in that thread's arena, which is not the game's memory.
    if (spins == kSpins / 10) {
      ::malloc_trim(0);
      rssAtTenth = residentKilobytes();
    }
    if (spins == kSpins) f.game->autoplay->autoplayoff_Click();
  };
  f.host.messages.reserve(1);
  f.run(1000);  // the windows made ahead are made before the run, as a game's are before its first spin
  autoplayOn(f);
  while (f.game->autoplay->running() || seriesOwed(f.m)) {
    f.host.advance(60'000);
    if (!f.screen().controls().takewin()->isHidden()) f.screen().controls().takewin()->click();
  }
  QCOMPARE(spins, kSpins);
  QVERIFY(f.m.howmanyspins() > 0);
  QVERIFY2(highest - lowest < 8192, qPrintable(QString("stack moved by %1 bytes").arg(highest - lowest)));
#ifndef __SANITIZE_ADDRESS__
  // Under AddressSanitizer the resident size grows with its quarantine of freed blocks, not the game.
  ::malloc_trim(0);
  const long growth = residentKilobytes() - rssAtTenth;
  QVERIFY2(growth < 4096, qPrintable(QString("memory grew by %1 kB").arg(growth)));
#endif
}

QTEST_MAIN(TestAutoplay)
#include "test_autoplay.moc"
