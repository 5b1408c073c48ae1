// The real game started on whatever a player's settings file holds: it must start, keep
// what the rules say for every key, and end normally on SIGTERM, saving a whole player.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <unistd.h>
#include <csignal>

#include "runninggame.h"

using namespace murko::e2e;

namespace {
using Values = QMap<QString, QString>;

const Values kFirstRun{{"howmanyspins", "0"}, {"soundonoff", "0"},     {"machinepay", "5"},  {"winroll", "0"},
                       {"reelspeed", "1"},    {"amountinvested", "0"}, {"wager", "0"},       {"total", "0"},
                       {"bank", "0"},         {"games", "0"},          {"currentplayer", ""}};

Values with(Values values, const QString& key, const QString& value) {
  values[key] = value;
  return values;
}

QByteArray section(const QByteArray& lines) { return "[player1]\n" + lines; }
}  // namespace

class TestBadSettings : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void startsAndEnds_data();
  void startsAndEnds();
};

void TestBadSettings::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestBadSettings::startsAndEnds_data() {
  QTest::addColumn<QString>("kind");  // file, folder, unreadable, missing
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<Values>("expected");
  QTest::newRow("missing file") << "missing" << QByteArray() << kFirstRun;
  QTest::newRow("empty file") << "file" << QByteArray() << kFirstRun;
  QTest::newRow("abc as the bank") << "file" << section("bank=abc\ngames=7\n") << with(kFirstRun, "games", "7");
  // An unreadable amount of the books is the one the others say.
  QTest::newRow("99999999999 as the wager")
      << "file" << section("wager=99999999999\ntotal=12\n") << with(with(kFirstRun, "total", "12"), "wager", "12");
  QTest::newRow("-40000 in a 16-bit key")
      << "file" << section("howmanyspins=-40000\nwinroll=1\n") << with(kFirstRun, "winroll", "1");
  QTest::newRow("-5 as the bank") << "file" << section("bank=-5\namountinvested=20\n")
                                  << with(with(kFirstRun, "amountinvested", "20"), "bank", "20");
  QTest::newRow("payout 2 becomes 5") << "file" << section("machinepay=2\nreelspeed=3\n")
                                      << with(kFirstRun, "reelspeed", "2");
  const QByteArray longName(1 << 20, 'x');
  QTest::newRow("1 MB name") << "file" << section("currentplayer=" + longName + "\nbank=300\n")
                             << with(with(kFirstRun, "currentplayer", QString::fromLatin1(longName.left(12))), "bank",
                                     "300");
  QByteArray junk(64 * 1024, '\0');
  QRandomGenerator noise(2026);
  for (char& c : junk) c = static_cast<char>(noise.bounded(256));
  junk.replace('=', '\x01');  // junk, not accidentally a key
  QTest::newRow("binary junk") << "file" << junk << kFirstRun;
  // The game cannot read it, so it starts as on a first run; the save fails, the player ends
  // the game without it, and the file is left as it was.
  QTest::newRow("unreadable file") << "unreadable" << section("bank=900\n") << Values{{"bank", "900"}};
  QTest::newRow("folder where the file should be") << "folder" << QByteArray() << Values{};
}

void TestBadSettings::startsAndEnds() {
  QFETCH(QString, kind);
  QFETCH(QByteArray, content);
  QFETCH(Values, expected);
  QTemporaryDir home;
  const QString config = home.path() + "/.config";
  QVERIFY(QDir().mkpath(config));
  const QString ini = config + "/zelto.ini";
  if (kind == "folder") {
    QVERIFY(QDir().mkpath(ini));
  } else if (kind != "missing") {
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QStringList prefix;
  if (kind == "unreadable") {
    // Root reads any file, so the game runs as nobody with a file it may not read.
    if (::geteuid() == 0) {
      QVERIFY(QFile::setPermissions(ini, {}));
      for (const QString& path : {home.path(), config})
        QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
      prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    } else {
      QVERIFY(QFile::setPermissions(ini, {}));
    }
  }
  RunningGame game(home.path(), prefix);
  QVERIFY(game.waitForWindow());
  while (game.answerMessage("Return", 1500)) {
  }  // what could not be read, and the copy kept of it
  QVERIFY(game.signal(SIGTERM));
  if (kind == "unreadable" || kind == "folder") QVERIFY(game.answerMessage("Escape"));  // end without saving
  QVERIFY(game.waitForExit());
  QCOMPARE(game.process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(game.process.exitCode(), 0);
  if (kind == "folder") {
    QVERIFY(QFileInfo(ini).isDir());  // nothing could be saved, and nothing broke
    return;
  }
  QSettings stored(ini, QSettings::IniFormat);
  stored.beginGroup("player1");
  QCOMPARE(stored.childKeys().size(), kind == "unreadable" ? 1 : 11);
  for (auto it = expected.cbegin(); it != expected.cend(); ++it)
    QVERIFY2(stored.value(it.key()).toString() == it.value(),
             qPrintable(QString("%1 stored as %2").arg(it.key(), stored.value(it.key()).toString().left(40))));
}

QTEST_GUILESS_MAIN(TestBadSettings)
#include "test_badsettings.moc"
