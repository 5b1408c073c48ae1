// The whole game under random events on the test host: clicks on whatever a player could
// click, keys, message boxes answered at random and virtual time running on, with the books,
// the other players' sections, the nesting of handlers, memory and progress checked after
// every event. Reproducible from the seed it prints on failure.
#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <cstdio>
#include <random>

#include <QLineEdit>
#include <QThreadPool>
#include "core/tables.h"
#include "game/players.h"
#include "gamefixture.h"
#include "play/autoplay.h"
#include "play/wincounter.h"
#include "lines/paylineviewer.h"
#include "seam/featurerandom.h"
#include "shell/startup.h"

using namespace murko;

namespace {

long residentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4;
}

}  // namespace

// One game and its store, restartable as a player restarts the program.
struct SoakGame {
  explicit SoakGame(std::uint64_t seed) : outcomes(seed, 12), f(&outcomes) {
    outcomes.machine = &f.m;
    start();
  }

  void start() {
    f.game.reset();
    f.host.forgetTimers();
    f.m = Machine{};
    f.game = std::make_unique<House>(f.m, f.host, f.rng, testArtwork());
    // The credit as the game announces it: from each player's books as loaded, every movement.
    listening = f.game->game.events.subscribe([this](const GameEvent& e) {
      if (const auto* changed = std::get_if<PlayerChanged>(&e))
        announcedCredit = changed->credit;
      else
        announcedCredit += creditMovement(e);
    });
    announcedCredit = f.m.bank();
    f.game->screen->loadPanelPictures();
    f.game->shell->Form_Load();
  }
  // The program ends its own way (the Exit command or a window close) and starts again.
  void restart() {
    f.game->shell->Form_QueryUnload();
    f.host.runPosted();
    f.game.reset();
    start();
  }

  seam::FeatureHeavyRandom outcomes;
  GameFixture f;
  GameEvents::Subscription listening;
  Credits announcedCredit;
};

// Everything a player could press now: buttons of every visible window, enabled menu commands.
struct Controls {
  QList<QAbstractButton*> buttons;
  QList<QAction*> actions;
  QList<QLineEdit*> edits;
};

Controls controlsNow(MurkoScreen& screen) {
  Controls c;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || !top->isEnabled()) continue;
    for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled()) c.buttons << b;
    for (QLineEdit* e : top->findChildren<QLineEdit*>())
      if (e->isVisible() && e->isEnabled()) c.edits << e;
  }
  if (screen.isEnabled())
    for (QAction* a : {screen.controls().mnuplayer(), screen.controls().mnuptble(), screen.controls().mnuabout(),
                       screen.controls().Mnupaylines()})
      if (a->isEnabled() && a->isVisible()) c.actions << a;
  return c;
}

// Whether the player can do something that moves the game on.
bool playerCanAct(MurkoScreen& screen) {
  const Controls c = controlsNow(screen);
  return !c.buttons.isEmpty() || !c.actions.isEmpty();
}

// bank + what the game owes the player = amountinvested + total - wager; the difference.
std::int64_t ledgerGap(const House& house) {
  const Machine& m = house.m;
  // A spin's win on its way to the credit, an open gamble's stake, a series' winnings.
  const std::int64_t owed = house.game.owedToPlayer() + m.freespinwin();
  return std::int64_t(m.bank()) + owed - (std::int64_t(m.amountinvested()) + m.total() - m.wager());
}

// The same books as they stand in a stored section (what a restart would load).
std::int64_t storedLedgerGap(SettingsStore& store, const QString& section) {
  auto number = [&](const char* key) { return store.read(kPlayerApp, section, key).toLongLong(); };
  return number("bank") + number("freespinwin") - (number("amountinvested") + number("total") - number("wager"));
}

class TestSoak : public QObject {
  Q_OBJECT
 private slots:
  void randomEvents();
  // The history counts its figures on Qt's shared pool; a thread of it still waiting for its
  // next task as the program ends is torn down under the leak check. Joined here, before that.
  void cleanupTestCase() { QThreadPool::globalInstance()->waitForDone(); }
};

void TestSoak::randomEvents() {
  const std::uint64_t seed = qEnvironmentVariableIsSet("MURKO_SOAK_SEED")
                                 ? qEnvironmentVariable("MURKO_SOAK_SEED").toULongLong()
                                 : std::random_device{}();
  const long events = qEnvironmentVariableIntValue("MURKO_SOAK_EVENTS") > 0
                          ? qEnvironmentVariableIntValue("MURKO_SOAK_EVENTS")
                          : 100000;
  qInfo("soak seed %llu (MURKO_SOAK_SEED=%llu reproduces it), %ld events", static_cast<unsigned long long>(seed),
        static_cast<unsigned long long>(seed), events);
  std::mt19937_64 pick(seed);
  auto chance = [&](int percent) { return std::uniform_int_distribution<int>(1, 100)(pick) <= percent; };
  auto oneOf = [&](auto& list) { return list[std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(pick)]; };

  SoakGame soak(seed);
  GameFixture& f = soak.f;
  f.host.onMessage = [&](const TestHost::Message& message) {
    if (message.buttons == MessageButtons::YesNo)
      f.host.answers.push_back(chance(50) ? MessageAnswer::Yes : MessageAnswer::No);
  };

  // The store's sections of the other players, to see that nothing but the current player's changes.
  auto otherSections = [&] {
    QStringList sections;
    for (int slot = 1; slot <= 6; ++slot) {
      if (std::to_string(slot) == f.m.playerslot()) continue;
      QStringList values;
      for (const PlayerKey& k : kPlayerKeys)
        values << f.store.read(kPlayerApp, playerSection(std::to_string(slot)), k.key);
      sections << values.join(',');
    }
    return sections;
  };

  long spins = 0, series = 0, gambles = 0, restarts = 0, maxDepth = 0;
  std::int64_t stuckSince = f.host.now();
  long residentAtWarmUp = 0;
  const std::int64_t kStuckLimitMs = 120'000;
  for (long event = 1; event <= events; ++event) {
    const std::string slotBefore = f.m.playerslot();
    const QStringList othersBefore = otherSections();
    const bool seriesBefore = f.m.inFreeSpins(), gambleBefore = f.m.gambleopen();
    const std::int32_t gamesBefore = f.m.games();
    const std::int16_t playedBefore = f.m.freespinsplayed();
    QString what;

    const Controls c = controlsNow(f.screen());
    const int kind = std::uniform_int_distribution<int>(1, 100)(pick);
    if (kind <= 45 && !c.buttons.isEmpty()) {
      QAbstractButton* b = oneOf(c.buttons);
      what = "click " + b->objectName();
      b->click();
    } else if (kind <= 50 && !c.actions.isEmpty()) {
      QAction* a = oneOf(c.actions);
      what = "menu " + a->objectName();
      a->trigger();
    } else if (kind <= 55 && !c.edits.isEmpty()) {
      QLineEdit* e = oneOf(c.edits);
      what = "type into " + e->objectName();
      const char keys[] = {' ', 'a', 'Z', '7', '\r', '\b', '!'};
      QTest::keyClick(e, keys[std::uniform_int_distribution<int>(0, 6)(pick)]);
    } else if (kind <= 60) {
      what = "space";
      int key = ' ';
      if (f.screen().KeyPreview && f.screen().onKeyPress && f.screen().isEnabled()) f.screen().onKeyPress(key);
    } else if (kind <= 62 && f.game->viewer->isOpen()) {
      const int marker = std::uniform_int_distribution<int>(1, 26)(pick);
      what = QString("hover marker %1").arg(marker);
      f.game->viewer->lin_MouseMove(marker);
    } else if (kind <= 63 && chance(10) && !qEnvironmentVariableIsSet("MURKO_SOAK_NO_RESTART")) {
      what = "restart";
      soak.restart();
      ++restarts;
    } else {
      static constexpr int kWaits[] = {0, 50, 100, 200, 400, 1000, 3000, 8000, 20000};
      const int ms = kWaits[std::uniform_int_distribution<int>(0, 8)(pick)];
      what = QString("wait %1 ms").arg(ms);
      f.host.advance(ms);
    }
    f.host.runPosted();
    // Qt's own queue (repaints, layouts, windows closed with deleteLater), which the real event
    // loop empties and the virtual one does not: left alone it would grow without bound.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QString where = QString("event %1 (%2), seed %3").arg(event).arg(what).arg(seed);
    QVERIFY2(ledgerGap(*f.game) == 0,
             qPrintable(QString("books off by %1 after %2").arg(ledgerGap(*f.game)).arg(where)));
    QVERIFY2(soak.announcedCredit == f.m.bank(), qPrintable(QString("credit announced %1, bank %2 after %3")
                                                                .arg(soak.announcedCredit.count())
                                                                .arg(f.m.bank())
                                                                .arg(where)));
    const QString section = playerSection(f.m.playerslot());
    if (!f.store.read(kPlayerApp, section, "bank").isEmpty())
      QVERIFY2(storedLedgerGap(f.store, section) == 0, qPrintable("stored books off after " + where));
    if (f.m.playerslot() == slotBefore)
      QVERIFY2(otherSections() == othersBefore, qPrintable("another player's section changed after " + where));
    maxDepth = std::max<long>(maxDepth, f.host.maxNesting);
    // No handler is entered while another still runs: nothing waits inside a handler.
    QVERIFY2(f.host.maxNesting <= 1,
             qPrintable(QString("handlers nested %1 deep after ").arg(f.host.maxNesting) + where));

    // A series plays itself with every button dark; each free spin it plays is progress too.
    if (playerCanAct(f.screen()) || f.m.freespinsplayed() != playedBefore) stuckSince = f.host.now();
    QVERIFY2(f.host.now() - stuckSince <= kStuckLimitMs,
             qPrintable("nothing to press and no spin for two minutes after " + where));

    if (qEnvironmentVariableIsSet("MURKO_SOAK_TRACE"))
      qInfo("%s | bank %d games %d fs %d/%d mode %d gamble %d autoplay %d buttons %lld", qPrintable(where), f.m.bank(),
            f.m.games(), f.m.freespinsplayed(), f.m.freespinstotal(), f.m.freespinmode(), int(f.m.gambleopen()),
            int(f.game->autoplay->running()), static_cast<long long>(controlsNow(f.screen()).buttons.size()));
    spins += f.m.games() != gamesBefore;
    series += !seriesBefore && f.m.inFreeSpins();
    gambles += !gambleBefore && f.m.gambleopen();
    // What the test host records for other tests would grow without bound here.
    f.host.sounds.clear();
    f.host.pauses.clear();
    f.host.messages.clear();
    f.store.forgetWrites();
    f.host.maxNesting = 0;
    if (event == std::min<long>(events, 5000)) residentAtWarmUp = residentKb();
    if (event % 1'000'000 == 0)
      qInfo("%ld events: %ld spins, %ld series, %ld gambles, %ld restarts, resident %ld kB", event, spins, series,
            gambles, restarts, residentKb());
  }
  const long residentAtEnd = residentKb();
  qInfo(
      "%ld events: %ld spins, %ld series, %ld gambles, %ld restarts, deepest nesting %ld, resident %ld kB after "
      "warm-up, %ld kB at the end",
      events, spins, series, gambles, restarts, maxDepth, residentAtWarmUp, residentAtEnd);
#ifndef __SANITIZE_ADDRESS__
  // Under AddressSanitizer freed memory waits in its quarantine, and LeakSanitizer checks leaks.
  QVERIFY2(residentAtEnd - residentAtWarmUp < 16 * 1024, "memory grew by more than 16 MB after warm-up");
#endif
  if (events >= 20000) {
    QVERIFY(series > 0);
    QVERIFY(gambles > 0);
  }
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
