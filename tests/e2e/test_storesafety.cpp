// The real game and its test build on the test X display: whatever moment a signal, a
// window close or a kill comes at, the player's store is left untouched or holds books that
// balance, and a second game never runs on the same store.
#include <QtTest>

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
constexpr int kCoinLeft = 6120, kButtonRowA = 6960;
const QString kTestBuild = QStringLiteral(MURKO_TEST_BINARY);

// The player "Keep": bank 12345 bought with coins, machinepay 4, reelspeed as asked, winroll 1.
QByteArray keepStore(int reelspeed) {
  return QStringLiteral(
             "[player1]\nhowmanyspins=0\nsoundonoff=0\nmachinepay=4\nwinroll=1\nreelspeed=%1\n"
             "amountinvested=12345\nwager=0\ntotal=0\nbank=12345\ngames=0\ncurrentplayer=Keep\n")
      .arg(reelspeed)
      .toUtf8();
}

QString storeFile(const QTemporaryDir& home) { return home.path() + "/.config/zelto.ini"; }

void writeStore(const QTemporaryDir& home, const QByteArray& content) {
  QDir().mkpath(home.path() + "/.config");
  QFile file(storeFile(home));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

QByteArray readStore(const QTemporaryDir& home) {
  QFile file(storeFile(home));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int storedInt(const QTemporaryDir& home, const char* key) { return stored(home.path(), key).toInt(); }

// bank = amountinvested + total - wager in what is stored.
bool balances(const QTemporaryDir& home, QString* books) {
  const int bank = storedInt(home, "bank"), invested = storedInt(home, "amountinvested"),
            total = storedInt(home, "total"), wager = storedInt(home, "wager");
  *books = QStringLiteral("bank %1 invested %2 total %3 wager %4").arg(bank).arg(invested).arg(total).arg(wager);
  return bank == invested + total - wager;
}

// Every spin wins 40 on 25 lines at 1 credit: five stops, then the payout draw.
QProcessEnvironment winningOutcomes(const QTemporaryDir& home) {
  const QString name = home.path() + "/outcomes";
  QFile file(name);
  if (file.open(QIODevice::WriteOnly))
    for (int spin = 0; spin < 200; ++spin) file.write("1 1 1 1 1 1\n");
  QProcessEnvironment extra;
  extra.insert("MURKO_TEST_OUTCOMES", name);
  extra.insert("MURKO_TEST_SEED", "1");
  return extra;
}

enum class Way { Term, Hup, Close, Kill, TermThenKill };
}  // namespace

class TestStoreSafety : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void sigtermDuringStartup_data();
  void sigtermDuringStartup();
  void endDuringWinningSpins_data();
  void endDuringWinningSpins();
  void secondCopyHandsOver();
  void lockOfAKilledGameIsStale();

 private:
  qint64 slowestExit_ = 0;
};

void TestStoreSafety::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestStoreSafety::sigtermDuringStartup_data() {
  QTest::addColumn<int>("moment");
  // From before the window exists, through its first paint and the decoding of the sounds,
  // to well after the player is loaded.
  for (int ms = 0; ms <= 400; ms += 8) QTest::addRow("%d ms", ms) << ms;
}

void TestStoreSafety::sigtermDuringStartup() {
  QFETCH(int, moment);
  int saved = 0, endedBeforeLoading = 0;
  for (int run = 0; run < 5; ++run) {
    QTemporaryDir home;
    writeStore(home, keepStore(2));
    const QByteArray before = readStore(home);
    RunningGame game(home.path());
    QTest::qSleep(moment);
    QVERIFY(game.signal(SIGTERM));
    QElapsedTimer exit;
    exit.start();
    QVERIFY2(game.waitForExit(1000),
             qPrintable(QStringLiteral("still running 1 s after SIGTERM at %1 ms").arg(moment)));
    slowestExit_ = std::max(slowestExit_, exit.elapsed());
    const QByteArray after = readStore(home);
    if (after == before) {  // ended before the player was loaded: untouched
      // (before the game catches signals, SIGTERM's default action ends it)
      if (game.process.exitStatus() == QProcess::NormalExit) ++endedBeforeLoading;
      continue;
    }
    ++saved;
    QCOMPARE(stored(home.path(), "bank"), QString("12345"));
    QCOMPARE(stored(home.path(), "amountinvested"), QString("12345"));
    QCOMPARE(stored(home.path(), "currentplayer"), QString("Keep"));
    QCOMPARE(stored(home.path(), "machinepay"), QString("4"));
    QCOMPARE(stored(home.path(), "reelspeed"), QString("2"));
    QCOMPARE(stored(home.path(), "winroll"), QString("1"));
    QCOMPARE(game.process.exitCode(), 0);
  }
  qInfo(
      "SIGTERM at %d ms: %d of 5 saved the player as loaded, %d ended by the game before loading it, "
      "%d by the signal itself; slowest exit so far %lld ms",
      moment, saved, endedBeforeLoading, 5 - saved - endedBeforeLoading, static_cast<long long>(slowestExit_));
}

void TestStoreSafety::endDuringWinningSpins_data() {
  QTest::addColumn<int>("way");
  QTest::addColumn<int>("moment");
  QTest::addColumn<int>("killAfter");
  // A spin at reel speed 10 turns for about 3.2 s; the moments fall anywhere in it.
  QRandomGenerator random(20261213);
  const std::pair<Way, const char*> ways[] = {{Way::Term, "SIGTERM"},
                                              {Way::Hup, "SIGHUP"},
                                              {Way::Close, "window close"},
                                              {Way::Kill, "SIGKILL"},
                                              {Way::TermThenKill, "SIGTERM then SIGKILL"}};
  for (const auto& [way, name] : ways)
    for (int i = 0; i < 4; ++i) {
      const int moment = random.bounded(3600), killAfter = random.bounded(300);
      QTest::addRow("%s at %d ms", name, moment) << int(way) << moment << killAfter;
    }
}

// A spin books its stake and win before the reels turn and credits the win when they stop.
void TestStoreSafety::endDuringWinningSpins() {
  QFETCH(int, way);
  QFETCH(int, moment);
  QFETCH(int, killAfter);
  QTemporaryDir home;
  writeStore(home, keepStore(10));
  RunningGame game(home.path(), {}, kTestBuild, winningOutcomes(home));
  QVERIFY(game.waitForWindow());
  game.key("space");
  QTest::qWait(moment);
  QElapsedTimer exit;
  exit.start();
  switch (Way(way)) {
    case Way::Term:
      QVERIFY(game.signal(SIGTERM));
      break;
    case Way::Hup:
      QVERIFY(game.signal(SIGHUP));
      break;
    case Way::Close:
      QCOMPARE(QProcess::execute(CLOSE_WINDOW_BINARY, {game.window}), 0);
      break;
    case Way::Kill:
      QVERIFY(game.signal(SIGKILL));
      break;
    case Way::TermThenKill:
      QVERIFY(game.signal(SIGTERM));
      QTest::qWait(killAfter);
      game.signal(SIGKILL);  // it may have ended already
      break;
  }
  QVERIFY(game.waitForExit(5000));
  qInfo("ended %lld ms after the request", static_cast<long long>(exit.elapsed()));
  QString books;
  QVERIFY2(balances(home, &books), qPrintable(books));
  const int games = storedInt(home, "games");
  QVERIFY(games == 0 || games == 1);
  QCOMPARE(storedInt(home, "bank"), games == 1 ? 12345 - 25 + 40 : 12345);
  QCOMPARE(stored(home.path(), "currentplayer"), QString("Keep"));
}

// A second start on the same store asks the running game to the front and ends; the first
// keeps playing and keeps everything.
void TestStoreSafety::secondCopyHandsOver() {
  QTemporaryDir home;
  writeStore(home, keepStore(2));
  RunningGame first(home.path());
  QVERIFY(first.waitForWindow());
  first.clickTwips(kCoinLeft, kButtonRowA);
  QCOMPARE(stored(home.path(), "bank"), QString("12365"));
  const QByteArray beforeSecond = readStore(home);
  // a game that has run for hours still holds its store
  QCOMPARE(QProcess::execute("touch", {"-d", "2 hours ago", home.path() + "/.config"}), 0);
  {
    RunningGame second(home.path());
    QElapsedTimer ended;
    ended.start();
    QVERIFY(second.waitForExit(3000));
    QCOMPARE(second.process.exitCode(), 0);
    qInfo("the second start ended after %lld ms", static_cast<long long>(ended.elapsed()));
  }
  QCOMPARE(readStore(home), beforeSecond);
  QCOMPARE(first.process.state(), QProcess::Running);
  first.clickTwips(kCoinLeft, kButtonRowA);
  first.key("alt+e");  // the Exit command
  QVERIFY(first.waitForExit());
  QCOMPARE(stored(home.path(), "bank"), QString("12385"));
  QCOMPARE(stored(home.path(), "amountinvested"), QString("12385"));
}

void TestStoreSafety::lockOfAKilledGameIsStale() {
  QTemporaryDir home;
  writeStore(home, keepStore(2));
  {
    RunningGame killed(home.path());
    QVERIFY(killed.waitForWindow());
    QVERIFY(killed.signal(SIGKILL));
    QVERIFY(killed.waitForExit());
  }
  RunningGame next(home.path());
  QVERIFY(next.waitForWindow());
  QVERIFY(next.signal(SIGTERM));
  QVERIFY(next.waitForExit());
  QCOMPARE(next.process.exitCode(), 0);
  QCOMPARE(stored(home.path(), "bank"), QString("12345"));
}

QTEST_GUILESS_MAIN(TestStoreSafety)
#include "test_storesafety.moc"
