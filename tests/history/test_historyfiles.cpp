// A history file the game cannot use (garbage, cut short, locked by another program, read-only,
// or no folder to keep it in) never stops the game and never touches the players' store: the
// file is set aside under a dated name, the player is told once, and a new history is started.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <unistd.h>

#include "gamefixture.h"
#include "history/history.h"

using namespace murko;
using namespace murko::history;

namespace {
constexpr int kLosing[5] = {2, 6, 1, 1, 1};

// A history with a few games in it, closed as the game closes it.
void makeHistory(const QString& folder, int games) {
  HistoryStore store(folder);
  QVERIFY(store.open() == HistoryStore::Opened::Fresh);
  for (int i = 0; i < games; ++i) {
    GameRecord g;
    g.betperline = 1;
    g.linesplayed = 25;
    g.creditBefore = 1000;
    g.stake = 25;
    g.spins.resize(1);
    g.state = GameState::Complete;
    QVERIFY(store.write(g, {25 * (i + 1), 0, 0, 0}));
  }
}

QStringList setAside(const QString& folder) {
  QStringList files = QDir(folder).entryList({"history.sqlite.unreadable-*"}, QDir::Files);
  files.removeIf([](const QString& name) { return name.endsWith("-wal") || name.endsWith("-shm"); });
  return files;
}

// A player started on a house whose history lives in `folder`, then `spins` losing spins.
void playOn(GameFixture& f, const QString& folder, int spins) {
  f.rebuildOn(folder);
  f.m.bank = f.m.amountinvested = 1000;
  f.game->game.events.announce(f.game->game.playerOnMachine());
  for (int i = 0; i < spins; ++i) {
    f.queueSpin(kLosing[0], kLosing[1], kLosing[2], kLosing[3], kLosing[4]);
    f.pressPlay(1, 5000);
  }
}

bool setImmutable(const QString& file, bool on) {
  return QProcess::execute("chattr", {on ? "+i" : "-i", file}) == 0;
}
}  // namespace

class TestHistoryFiles : public QObject {
  Q_OBJECT
 private slots:
  void unusableFileIsSetAside_data();
  void unusableFileIsSetAside();
  void readOnlyFile();
  void noFolderForIt();
};

void TestHistoryFiles::unusableFileIsSetAside_data() {
  QTest::addColumn<QString>("fault");
  QTest::newRow("corrupt") << "corrupt";
  QTest::newRow("truncated") << "truncated";
  QTest::newRow("locked") << "locked";
}

void TestHistoryFiles::unusableFileIsSetAside() {
  QFETCH(QString, fault);
  QTemporaryDir data;
  const QString file = HistoryStore::fileName(data.path());
  QSqlDatabase holder;
  if (fault == "corrupt") {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, '\x66'));
  } else if (fault == "truncated") {
    makeHistory(data.path(), 400);
    QFile f(file);
    QVERIFY(f.size() > 16384);
    QVERIFY(f.resize(f.size() / 2));
  } else {
    makeHistory(data.path(), 3);
    holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
    holder.setDatabaseName(file);
    QVERIFY(holder.open());
    QSqlQuery q(holder);
    QVERIFY(q.exec("BEGIN EXCLUSIVE"));
  }

  GameFixture f;
  playOn(f, data.path(), 2);

  QCOMPARE(f.m.bank, 950);  // play went on
  QCOMPARE(int(f.host.messages.size()), 1);
  QVERIFY2(f.host.messages[0].text.startsWith("The game history could not be read. It was kept as"),
           qPrintable(f.host.messages[0].text));
  const QStringList aside = setAside(data.path());
  QCOMPARE(aside.size(), 1);
  QVERIFY(f.host.messages[0].text.contains(aside[0]));
  QCOMPARE(f.game->history->store().count(1), 2);  // the new history has the games since
  // The players' store got the player's saves and nothing else.
  for (const auto& batch : f.store.writes()) QCOMPARE(batch.section, QString("player1"));
  if (holder.isOpen()) {
    QSqlQuery(holder).exec("ROLLBACK");
    holder.close();
  }
  holder = QSqlDatabase();
  QSqlDatabase::removeDatabase("holder");
}

void TestHistoryFiles::readOnlyFile() {
  QTemporaryDir data;
  makeHistory(data.path(), 3);
  const QString file = HistoryStore::fileName(data.path());
  // Root writes any file a mode forbids; only the immutable flag stops it, and it stops a rename too.
  const bool root = ::geteuid() == 0;
  if (root && !setImmutable(file, true)) QSKIP("no chattr to make a file read-only for root");
  if (!root) QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
  GameFixture f;
  playOn(f, data.path(), 1);
  if (root) setImmutable(file, false);
  QCOMPARE(f.m.bank, 975);
  QCOMPARE(int(f.host.messages.size()), 1);
  if (root) {
    // Neither written nor moved: the game plays on without a history, and says so.
    QVERIFY(f.host.messages[0].text.startsWith("The game history cannot be kept in"));
    QVERIFY(!f.game->history->store().isOpen());
  } else {
    QVERIFY(f.host.messages[0].text.startsWith("The game history could not be read. It was kept as"));
    QCOMPARE(f.game->history->store().count(1), 1);
  }
  HistoryStore old(data.path());
  if (root) {
    QCOMPARE(old.open(), HistoryStore::Opened::Existing);
    QCOMPARE(old.count(1), 3);  // the file itself is untouched
  }
}

void TestHistoryFiles::noFolderForIt() {
  QTemporaryDir data;
  const QString notAFolder = data.filePath("plain-file");
  QFile f0(notAFolder);
  QVERIFY(f0.open(QIODevice::WriteOnly));
  f0.close();
  GameFixture f;
  playOn(f, notAFolder + "/murko", 2);
  QCOMPARE(f.m.bank, 950);
  QCOMPARE(int(f.host.messages.size()), 1);  // told once, not at every save
  QVERIFY(f.host.messages[0].text.startsWith("The game history cannot be kept in"));
}

QTEST_MAIN(TestHistoryFiles)
#include "test_historyfiles.moc"
