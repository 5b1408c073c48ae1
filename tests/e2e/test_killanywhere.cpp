// The real game (the test build, its draws favouring the features) driven by a seeded stream
// of clicks and keys on a real X server, and killed with SIGKILL at a random moment, run
// after run on one store: every restart must find the store whole and the books balanced,
// a series in progress playing on and a gamble counted as collected at its stake, and the game
// history agreeing with the store: every game staked is in it, and nothing the store never saved.
#include <QtTest>

#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>
#include <random>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
// Controls of the game surface in twips (left, top); the gamble panel's own lie over the reels.
constexpr int kRowA = 6960, kRowB = 7620;
struct Spot {
  const char* name;
  int left, top;
};
constexpr Spot kSpots[] = {
    {"COINSIN", 6120, kRowA},    {"notes", 7120, kRowA},      {"doublebutton", 8120, kRowA}, {"autoplay", 9640, kRowA},
    {"payline(5)", 5010, kRowA}, {"payline(1)", 1010, kRowA}, {"play(1)", 1010, kRowB},      {"play(2)", 2710, kRowB},
    {"play(4)", 6110, kRowB},    {"play(6)", 9510, kRowB},    {"betred", 4760, 2760},        {"betblack", 6440, 2760},
    {"suitbet(1)", 4760, 4110},  {"suitbet(3)", 6440, 4110},  {"cancelbet", 8840, 5940},
};
constexpr int kMenuOptionsLeft = 33, kMenuTop = 9;

const QStringList kKeys = {"amountinvested", "bank",       "currentplayer", "games", "howmanyspins", "machinepay",
                           "reelspeed",      "soundonoff", "total",         "wager", "winroll"};

struct Stored {
  bool present = false;
  QString fault;
  qint64 bank = 0, owedSeries = 0, booked = 0, games = 0;
  int seriesTotal = 0, seriesPlayed = 0;
  qint64 wager = 0, total = 0;
};

QByteArray storeText(const QString& home) {
  QFile file(home + "/.config/zelto.ini");
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Stored readStore(const QString& home) {
  Stored s;
  QSettings ini(home + "/.config/zelto.ini", QSettings::IniFormat);
  if (!ini.childGroups().contains("player1")) return s;
  s.present = true;
  ini.beginGroup("player1");
  for (const QString& key : kKeys) {
    if (!ini.contains(key)) s.fault += " missing " + key;
    bool ok = true;
    if (key != "currentplayer") ini.value(key).toString().toLongLong(&ok);
    if (!ok) s.fault += " unreadable " + key;
  }
  auto number = [&](const char* key) { return ini.value(key).toString().toLongLong(); };
  s.bank = number("bank");
  s.owedSeries = number("freespinwin");
  s.booked = number("amountinvested") + number("total") - number("wager");
  s.games = number("games");
  s.seriesTotal = int(number("freespinstotal"));
  s.seriesPlayed = int(number("freespinsplayed"));
  s.wager = number("wager");
  s.total = number("total");
  return s;
}

// The history's sums over the player's games: what they staked and what they paid.
struct HistorySums {
  qint64 games = -1, staked = 0, won = 0;
};

HistorySums readHistory(const QString& home) {
  HistorySums sums;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "history");
    db.setDatabaseName(home + "/.local/share/murko/history.sqlite");
    db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000");
    QSqlQuery q(db);
    if (db.open() && q.exec("SELECT count(*), coalesce(sum(stake), 0), coalesce(sum(won), 0) FROM games WHERE slot = 1") &&
        q.next())
      sums = {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()};
  }
  QSqlDatabase::removeDatabase("history");
  return sums;
}
}  // namespace

class TestKillAnywhere : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void killedAtRandomMoments();
};

void TestKillAnywhere::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestKillAnywhere::killedAtRandomMoments() {
  const unsigned seed = qEnvironmentVariableIsSet("MURKO_KILL_SEED") ? qEnvironmentVariableIntValue("MURKO_KILL_SEED")
                                                                     : std::random_device{}();
  const int runs =
      qEnvironmentVariableIntValue("MURKO_KILL_RUNS") > 0 ? qEnvironmentVariableIntValue("MURKO_KILL_RUNS") : 100;
  qInfo("kill runs: seed %u (MURKO_KILL_SEED reproduces it), %d runs", seed, runs);
  std::mt19937 pick(seed);
  auto uniform = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(pick); };

  QTemporaryDir home;
  int seriesResumed = 0, seriesKilled = 0, killedAtTheAward = 0, killedAwaitingTake = 0, longestSeries = 0;
  int gambleBets = 0, historyChecks = 0;
  for (int runIndex = 1; runIndex <= runs; ++runIndex) {
    const QString where = QString("run %1, seed %2").arg(runIndex).arg(seed);
    const Stored before = readStore(home.path());
    QProcessEnvironment extra;
    extra.insert("MURKO_TEST_SEED", QString::number(seed + unsigned(runIndex)));
    extra.insert("MURKO_TEST_MOONS", "15");
    RunningGame game(home.path(), {}, QStringLiteral(MURKO_TEST_BINARY), extra);
    QVERIFY2(game.waitForWindow(), qPrintable("no window in " + where));
    // Loaded, the history has every game the store saved and nothing more: the staked sum is the
    // store's wager, the paid sum its total won. (A series that plays on by itself is checked
    // at the next restart, when it stands still.)
    if (before.present && !(before.seriesTotal > 0 && before.seriesPlayed < before.seriesTotal)) {
      const HistorySums history = readHistory(home.path());
      QVERIFY2(history.games >= 0, qPrintable("no history in " + where));
      QVERIFY2(history.staked == before.wager && history.won == before.total,
               qPrintable(QString("history (%1 games, staked %2, paid %3) and store (wager %4, total %5) apart in %6")
                              .arg(history.games)
                              .arg(history.staked)
                              .arg(history.won)
                              .arg(before.wager)
                              .arg(before.total)
                              .arg(where)));
      ++historyChecks;
    }

    // A series the last run left unfinished plays on by itself.
    if (before.present && before.seriesTotal > 0 && before.seriesPlayed < before.seriesTotal - 1) {
      bool moved = false;
      for (int waited = 0; waited < 30000 && !moved; waited += 250) {
        QTest::qWait(250);
        const Stored now = readStore(home.path());
        moved = now.seriesPlayed != before.seriesPlayed || now.seriesTotal != before.seriesTotal;
      }
      QVERIFY2(moved, qPrintable("a stored series did not play on in " + where));
      ++seriesResumed;
    }

    const int lifeMs = uniform(300, 7000);
    QElapsedTimer life;
    life.start();
    while (life.elapsed() < lifeMs) {
      const int kind = uniform(1, 100);
      if (kind <= 55) {
        const Spot& spot = kSpots[uniform(0, int(std::size(kSpots)) - 1)];
        const QString spotName = QLatin1String(spot.name);
        const bool cardBet = spotName.startsWith("bet") || spotName.startsWith("suitbet");
        const Stored ahead = cardBet ? readStore(home.path()) : Stored{};
        game.clickTwips(spot.left, spot.top);
        // A card's result is stored before it shows: total moves, the games played do not (and
        // no series runs, whose free spins move it the same way).
        if (cardBet) {
          const Stored behind = readStore(home.path());
          if (behind.booked != ahead.booked && behind.games == ahead.games && behind.seriesTotal == 0 &&
              ahead.seriesTotal == 0)
            ++gambleBets;
        }
      } else if (kind <= 75) {
        game.key("space");
      } else if (kind <= 85) {
        game.key("Return");  // answers a message box, if one is up
      } else if (kind <= 88) {
        run({"mousemove", QString::number(game.x + kMenuOptionsLeft), QString::number(game.y + kMenuTop)}, game.env);
        run({"click", "1"}, game.env);
        QTest::qWait(300);
        game.key("Escape");
      } else {
        QTest::qWait(uniform(50, 1500));
      }
    }
    QVERIFY(game.signal(SIGKILL));
    QVERIFY(game.waitForExit());

    const Stored after = readStore(home.path());
    if (!after.present) continue;  // nothing bought or played yet
    QVERIFY2(after.fault.isEmpty(), qPrintable("store broken after " + where + ":" + after.fault));
    QVERIFY2(after.bank + after.owedSeries == after.booked,
             qPrintable(QString("books off by %1 after %2; store:\n%3")
                            .arg(after.bank + after.owedSeries - after.booked)
                            .arg(where, QString::fromUtf8(storeText(home.path())))));
    if (after.seriesTotal > 0) ++seriesKilled;
    // The awarding spin is the series' first: killed in the award's pause or its first free spin.
    if (after.seriesTotal > 0 && after.seriesPlayed == 1) ++killedAtTheAward;
    if (after.seriesTotal > 0 && after.seriesPlayed == after.seriesTotal) ++killedAwaitingTake;
    longestSeries = std::max(longestSeries, after.seriesTotal - 1);
  }
  qInfo(
      "%d runs: %d killed with a series owed (%d at its award, %d waiting for the take), %d series played on after "
      "a restart, longest series %d free spins",
      runs, seriesKilled, killedAtTheAward, killedAwaitingTake, seriesResumed, longestSeries);
  qInfo("%d gamble bets stored; history and store agreed at %d restarts", gambleBets, historyChecks);
}

QTEST_MAIN(TestKillAnywhere)
#include "test_killanywhere.moc"
