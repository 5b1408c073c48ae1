// The real game on stores a hostile tester would leave it, on locks in every state, on a full
// disk and a read-only folder: it starts, tells the player what it could not read or save,
// keeps a copy of what it cannot read before saving over it, and the books hold afterwards.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <unistd.h>
#include <csignal>

#include "runninggame.h"
#include "smalldisk.h"

using namespace murko::e2e;
using murko::SmallDisk;

namespace {
constexpr int kCoinLeft = 6120, kButtonRowA = 6960;

QString configOf(const QString& home) { return home + "/.config"; }
QString storeOf(const QString& home) { return configOf(home) + "/zelto.ini"; }

void writeFile(const QString& name, const QByteArray& content) {
  QVERIFY(QDir().mkpath(QFileInfo(name).absolutePath()));
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(content), content.size());
}

QByteArray readFile(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList copiesKept(const QString& home) {
  return QDir(configOf(home)).entryList({"zelto.ini.unreadable-*"}, QDir::Files);
}

qint64 storedNumber(const QString& home, const QString& key, bool* ok) {
  return stored(home, key).toLongLong(ok);
}

// Every key the game wrote reads back as a number (the name aside), and the books balance:
// bank + a series' win = amountinvested + total - wager.
QString storeFault(const QString& home) {
  QSettings ini(storeOf(home), QSettings::IniFormat);
  ini.beginGroup("player1");
  QString fault;
  for (const QString& key : ini.childKeys()) {
    bool ok = true;
    if (key != "currentplayer") ini.value(key).toString().toLongLong(&ok);
    if (!ok) fault += " unreadable " + key + "=" + ini.value(key).toString().left(20);
  }
  bool ok = true;
  auto n = [&](const char* key) { return storedNumber(home, key, &ok); };
  const qint64 left = n("bank") + n("freespinwin"), right = n("amountinvested") + n("total") - n("wager");
  if (left != right) fault += QStringLiteral(" books: bank+series %1, booked %2").arg(left).arg(right);
  return fault;
}

QByteArray player(const QByteArray& lines) {
  return "[player1]\nhowmanyspins=0\nsoundonoff=0\nmachinepay=5\nwinroll=0\nreelspeed=1\ncurrentplayer=Vex\n" + lines;
}

}  // namespace

class TestStoreFaults : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void hostileStores_data();
  void hostileStores();
  void lockStates_data();
  void lockStates();
  void noLockAtAll();
  void savesThatFail_data();
  void savesThatFail();
};

void TestStoreFaults::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestStoreFaults::hostileStores_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<int>("messages");  // boxes the start shows
  QTest::addColumn<bool>("copied");   // a copy of the store is kept beside it
  QTest::addColumn<qint64>("bank");   // as stored after the game ended
  QTest::addColumn<QString>("name");

  QByteArray noise(64 * 1024, '\0');
  QRandomGenerator random(18);
  for (char& c : noise) c = static_cast<char>(random.bounded(256));
  QTest::newRow("random bytes") << noise << 1 << true << qint64{0} << QString();
  const QString text = QString::fromLatin1(player("amountinvested=700\nwager=0\ntotal=0\nbank=700\ngames=0\n"));
  QTest::newRow("UTF-16") << QByteArray(QStringEncoder(QStringEncoder::Utf16)(text)) << 1 << true << qint64{0}
                          << QString();
  QTest::newRow("a NUL inside the bank")
      << player(QByteArray("amountinvested=9000\nwager=0\ntotal=0\nbank=90") + '\0' + "00\ngames=0\n") << 1 << true
      << qint64{9000} << "Vex";
  QTest::newRow("a 20 MB line") << player("amountinvested=500\nwager=0\ntotal=0\nbank=500\ngames=0\n") +
                                       QByteArray(20 << 20, 'x') + "\n"
                                << 1 << true << qint64{500} << "Vex";
  QByteArray foreign = player("amountinvested=800\nwager=100\ntotal=50\nbank=750\ngames=3\n") + "[junk]\n";
  for (int i = 0; foreign.size() < (20 << 20); ++i) foreign += "k" + QByteArray::number(i) + "=" + QByteArray(200, 'v') + "\n";
  QTest::newRow("20 MB of foreign keys") << foreign << 1 << true << qint64{750} << "Vex";
  const std::pair<const char*, QByteArray> banks[] = {{"abc", "abc"},
                                                       {"1e5", "1e5"},
                                                       {"0x100", "0x100"},
                                                       {"2^31", "2147483648"},
                                                       {"5000 digits", QByteArray(5000, '7')}};
  for (const auto& [label, bank] : banks)
    QTest::addRow("bank %s", label) << player("amountinvested=10000\nwager=2500\ntotal=1500\nbank=" + bank +
                                              "\ngames=40\n")
                                    << 1 << true << qint64{9000} << "Vex";
  QTest::newRow("every value blank") << QByteArray(
                                            "[player1]\nhowmanyspins=\nsoundonoff=\nmachinepay=\nwinroll=\nreelspeed=\n"
                                            "amountinvested=\nwager=\ntotal=\nbank=\ngames=\ncurrentplayer=\n"
                                            "freespinstotal=\nfreespinsplayed=\nfreespinwin=\nfreespinbet=\n"
                                            "freespinlines=\n")
                                     << 1 << true << qint64{0} << QString();
  const QByteArray books = "amountinvested=10000\ntotal=1500\nwager=2500\ngames=40\n";
  QTest::newRow("series on 7 lines") << player(books + "bank=8800\nfreespinstotal=10\nfreespinsplayed=3\n"
                                                       "freespinwin=200\nfreespinbet=1\nfreespinlines=7\n")
                                     << 2 << true << qint64{9000} << "Vex";
  QTest::newRow("series played beyond its total")
      << player(books + "bank=8800\nfreespinstotal=11\nfreespinsplayed=12\nfreespinwin=200\nfreespinbet=1\n"
                        "freespinlines=25\n")
      << 2 << true << qint64{9000} << "Vex";
  QTest::newRow("series at bet 4") << player(books + "bank=8800\nfreespinstotal=11\nfreespinsplayed=3\n"
                                                     "freespinwin=200\nfreespinbet=4\nfreespinlines=25\n")
                                   << 2 << true << qint64{9000} << "Vex";
  QTest::newRow("a negative series win") << player(books + "bank=9200\nfreespinstotal=11\nfreespinsplayed=3\n"
                                                           "freespinwin=-200\nfreespinbet=1\nfreespinlines=25\n")
                                         << 2 << true << qint64{9000} << "Vex";
  QTest::newRow("a series of 32767 spins") << player(books + "bank=8800\nfreespinstotal=32767\nfreespinsplayed=0\n"
                                                             "freespinwin=200\nfreespinbet=1\nfreespinlines=25\n")
                                           << 2 << true << qint64{9000} << "Vex";
  QTest::newRow("a series taken earlier") << player(books + "bank=9000\nfreespinstotal=0\nfreespinsplayed=0\n"
                                                            "freespinwin=0\nfreespinbet=0\nfreespinlines=0\n")
                                          << 0 << false << qint64{9000} << "Vex";
}

// Each store is started and ended (SIGTERM) on the real binary, then read back.
void TestStoreFaults::hostileStores() {
  QFETCH(QByteArray, content);
  QFETCH(int, messages);
  QFETCH(bool, copied);
  QFETCH(qint64, bank);
  QFETCH(QString, name);
  QTemporaryDir home;
  writeFile(storeOf(home.path()), content);
  RunningGame game(home.path());
  QVERIFY(game.waitForWindow());
  for (int i = 0; i < messages; ++i) QVERIFY2(game.answerMessage(), qPrintable(QString("message %1").arg(i + 1)));
  QVERIFY(!game.answerMessage("Return", 1000));  // no more than those
  QVERIFY(game.signal(SIGTERM));
  QVERIFY(game.waitForExit());
  QCOMPARE(game.process.exitCode(), 0);

  const QStringList copies = copiesKept(home.path());
  QCOMPARE(copies.size(), copied ? 1 : 0);
  if (copied) QCOMPARE(readFile(configOf(home.path()) + "/" + copies.first()), content);
  const QString fault = storeFault(home.path());
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
  bool ok = false;
  QCOMPARE(storedNumber(home.path(), "bank", &ok), bank);
  QCOMPARE(stored(home.path(), "currentplayer"), name);
  QVERIFY2(QFileInfo(storeOf(home.path())).size() < 64 * 1024, "the game's own store stays small");
  QVERIFY(stored(home.path(), "freespinstotal").isEmpty() || stored(home.path(), "freespinstotal") == "0");
}

void TestStoreFaults::lockStates_data() {
  QTest::addColumn<QString>("state");
  for (const char* state : {"empty", "garbage", "another host", "folder", "unreadable", "read-only config"})
    QTest::newRow(state) << QString::fromLatin1(state);
}

// Whatever an older game or a power cut left as its lock file, no game running means the
// game starts; and a running game is always seen by a second start, read-only folder or not.
void TestStoreFaults::lockStates() {
  QFETCH(QString, state);
  QTemporaryDir home;
  const QString config = configOf(home.path()), lock = config + "/murko.lock";
  writeFile(storeOf(home.path()), player("amountinvested=300\nwager=0\ntotal=0\nbank=300\ngames=0\n"));
  if (state == "empty") writeFile(lock, {});
  if (state == "garbage") writeFile(lock, "\xff\xfe garbage \x01\x02");
  if (state == "another host") writeFile(lock, "4242\nmurko\nfaraway-host\n");
  if (state == "folder") QVERIFY(QDir().mkpath(lock));
  if (state == "unreadable") {
    writeFile(lock, "1\n");
    QVERIFY(QFile::setPermissions(lock, {}));
  }
  std::unique_ptr<SmallDisk> disk;
  if (state == "read-only config") {
    const QByteArray store = readFile(storeOf(home.path()));
    QVERIFY(QFile::remove(storeOf(home.path())));
    disk = std::make_unique<SmallDisk>(config, 256);
    QVERIFY(disk->mounted());
    writeFile(storeOf(home.path()), store);
    QVERIFY(disk->setReadOnly(true));
  }
  RunningGame first(home.path());
  QVERIFY2(first.waitForWindow(), "the game must start");
  {
    RunningGame second(home.path());
    QVERIFY(second.waitForExit(5000));
    QCOMPARE(second.process.exitCode(), 0);
  }
  QCOMPARE(first.process.state(), QProcess::Running);
  QVERIFY(first.signal(SIGTERM));
  if (state == "read-only config") {
    QVERIFY(first.answerMessage("Escape"));  // the save fails: end without it
  }
  QVERIFY(first.waitForExit());
  bool ok = false;
  QCOMPARE(storedNumber(home.path(), "bank", &ok), qint64{300});
  if (state == "folder") QVERIFY(QFileInfo(lock).isDir());  // left as it was
}

// No folder can be made for the store: the player is asked, and No ends the game untouched.
void TestStoreFaults::noLockAtAll() {
  QTemporaryDir home;
  SmallDisk disk(home.path() + "/ro", 64);
  QVERIFY(disk.mounted());
  QVERIFY(disk.setReadOnly(true));
  RunningGame game(home.path() + "/ro");
  QVERIFY(game.answerMessage("Escape"));
  QVERIFY(game.waitForExit());
  QCOMPARE(game.process.exitCode(), 0);
}

void TestStoreFaults::savesThatFail_data() {
  QTest::addColumn<bool>("readOnly");
  QTest::newRow("full disk") << false;
  QTest::newRow("read-only config") << true;
}

// Saves fail from the first coin on: the player is told once, plays on, and nothing is lost
// once the disk has room again: the next save stores it all, and at the end the game asks
// to try again before it quits.
void TestStoreFaults::savesThatFail() {
  QFETCH(bool, readOnly);
  QTemporaryDir home;
  SmallDisk disk(home.path(), 512);
  QVERIFY(disk.mounted());
  writeFile(storeOf(home.path()), player("amountinvested=1000\nwager=0\ntotal=0\nbank=1000\ngames=0\n"));
  // The game history, which keeps its file open, lives on another disk: a disk with a file open
  // for writing cannot be made read-only under the game.
  QTemporaryDir data;
  QProcessEnvironment extra;
  extra.insert("XDG_DATA_HOME", data.path());
  RunningGame game(home.path(), {}, binary(), extra);
  QVERIFY(game.waitForWindow());
  auto breakDisk = [&] {
    if (!readOnly) return disk.fill();
    QVERIFY(disk.setReadOnly(true));
  };
  auto mendDisk = [&] {
    if (!readOnly) return disk.free();
    QVERIFY(disk.setReadOnly(false));
  };
  breakDisk();
  game.clickTwips(kCoinLeft, kButtonRowA);
  QVERIFY2(game.answerMessage(), "the first failed save is told");
  game.clickTwips(kCoinLeft, kButtonRowA);
  game.clickTwips(kCoinLeft, kButtonRowA);
  QVERIFY2(!game.answerMessage("Return", 1500), "told once, not at every save");
  bool ok = false;
  QCOMPARE(storedNumber(home.path(), "bank", &ok), qint64{1000});
  mendDisk();
  game.clickTwips(kCoinLeft, kButtonRowA);
  QVERIFY2(game.answerMessage(), "saving again is told");
  QCOMPARE(storedNumber(home.path(), "bank", &ok), qint64{1080});

  // It breaks again, and the game is ended: it asks, the disk is mended, Yes saves.
  breakDisk();
  game.clickTwips(kCoinLeft, kButtonRowA);
  QVERIFY(game.answerMessage());
  QVERIFY(game.signal(SIGTERM));
  QTest::qWait(1000);
  QCOMPARE(game.process.state(), QProcess::Running);  // waiting for the answer
  QVERIFY(game.answerMessage("Return"));                // Yes, while still broken: asked again
  mendDisk();
  QVERIFY(game.answerMessage("Return"));
  QVERIFY(game.waitForExit());
  QCOMPARE(storedNumber(home.path(), "bank", &ok), qint64{1100});
  QCOMPARE(storedNumber(home.path(), "amountinvested", &ok), qint64{1100});
}

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "test_storefaults.moc"
