// Every file operation of a save of the player, failed in turn. The test interposes the C
// library's calls Qt's QSettings and QSaveFile make (open, read, write, fdatasync, linkat,
// rename) and fails the Nth made on a file in its own configuration folder, as a failing disk
// (EIO) or a full one (ENOSPC for a write) would: that one alone, or every one after it until
// the disk comes back. At every N: a save that failed says so and the player is told in the
// game's own words, the file holds the last save whole (or this one, when it said it worked),
// every other player is as it was, and the next save works and reads back whole.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <mutex>
#include <vector>

#include "configfolder.h"
#include "failurepoints.h"
#include "game/notices.h"
#include "game/players.h"
#include "gamefixture.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
enum class Failing { Glitch, DiskGone };
}  // namespace
Q_DECLARE_METATYPE(Failing)

namespace {

struct Faults {
  std::mutex lock;
  QByteArray folder;  // only operations on files below it count
  bool counting = false;
  int failAt = 0;
  Failing failing = Failing::Glitch;
  int writeError = EIO;
  int failures = 0;
  QStringList made;
};

Faults& faults() {
  static Faults f;
  return f;
}

// What the descriptor is open on, "" when unknown.
QByteArray pathOf(int fd) {
  char link[PATH_MAX];
  const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), link, sizeof link);
  return n > 0 ? QByteArray(link, int(n)) : QByteArray();
}

// Counts the operation when it is on a file of the test's folder; the errno it fails with,
// 0 when it is to be made.
int counted(const char* what, const QByteArray& path, int error = EIO) {
  Faults& f = faults();
  const std::lock_guard<std::mutex> hold(f.lock);
  if (!f.counting || f.folder.isEmpty() || !path.startsWith(f.folder)) return 0;
  const QString name =
      path == f.folder ? QStringLiteral("(a new file)") : QFile::decodeName(path.mid(f.folder.size() + 1));
  f.made << QStringLiteral("%1 %2").arg(QLatin1String(what), name);
  const int n = int(f.made.size());
  if (f.failAt == 0 || n < f.failAt || (n > f.failAt && f.failing == Failing::Glitch)) return 0;
  ++f.failures;
  return error;
}

template <typename Fn>
Fn next(const char* name) {
  return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

// The mode an open passes after its flags, when it passes one.
mode_t modeOf(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0; }

// What a failing open reports: a file it would make finds no room on a full disk.
int openError(int flags) { return (flags & O_CREAT) ? ENOSPC : EIO; }

// A path relative to a folder descriptor, made whole to be counted.
QByteArray atPath(int dir, const char* path) {
  if (path[0] == '/' || dir == AT_FDCWD) return QByteArray(path);
  return pathOf(dir) + '/' + path;
}

}  // namespace

// The calls Qt's file engine makes, as the C library exports them (and those a later Qt may
// make in their place).
extern "C" {
int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = modeOf(flags, args);
  va_end(args);
  static const auto real = next<int (*)(const char*, int, ...)>("open64");
  if (const int error = counted("open", QByteArray(path), openError(flags))) {
    errno = error;
    return -1;
  }
  return real(path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = modeOf(flags, args);
  va_end(args);
  static const auto real = next<int (*)(int, const char*, int, ...)>("openat64");
  if (const int error = counted("open", atPath(dir, path), openError(flags))) {
    errno = error;
    return -1;
  }
  return real(dir, path, flags, mode);
}

ssize_t read(int fd, void* buffer, size_t size) {
  static const auto real = next<ssize_t (*)(int, void*, size_t)>("read");
  if (fd > 2)
    if (const int error = counted("read", pathOf(fd))) {
      errno = error;
      return -1;
    }
  return real(fd, buffer, size);
}

ssize_t write(int fd, const void* buffer, size_t size) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  if (fd > 2)
    if (const int error = counted("write", pathOf(fd), faults().writeError)) {
      errno = error;
      return -1;
    }
  return real(fd, buffer, size);
}

int fdatasync(int fd) {
  static const auto real = next<int (*)(int)>("fdatasync");
  if (const int error = counted("fdatasync", pathOf(fd))) {
    errno = error;
    return -1;
  }
  return real(fd);
}

int fsync(int fd) {
  static const auto real = next<int (*)(int)>("fsync");
  if (const int error = counted("fsync", pathOf(fd))) {
    errno = error;
    return -1;
  }
  return real(fd);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) noexcept {
  static const auto real = next<int (*)(int, const char*, int, const char*, int)>("linkat");
  if (const int error = counted("link", QByteArray(to))) {
    errno = error;
    return -1;
  }
  return real(fromDir, from, toDir, to, flags);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) noexcept {
  static const auto real = next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  if (const int error = counted("rename", atPath(toDir, to))) {
    errno = error;
    return -1;
  }
  return real(fromDir, from, toDir, to, flags);
}

int rename(const char* from, const char* to) noexcept {
  static const auto real = next<int (*)(const char*, const char*)>("rename");
  if (const int error = counted("rename", QByteArray(to))) {
    errno = error;
    return -1;
  }
  return real(from, to);
}
}

namespace {

void arm(int n, Failing failing, int writeError) {
  Faults& f = faults();
  const std::lock_guard<std::mutex> hold(f.lock);
  f.made.clear();
  f.failures = 0;
  f.failAt = n;
  f.failing = failing;
  f.writeError = writeError;
  f.counting = true;
}

void disarm() {
  Faults& f = faults();
  const std::lock_guard<std::mutex> hold(f.lock);
  f.failAt = 0;
  f.counting = false;
}

// The file as another program reads it: a copy, away from this process's QSettings cache.
QMap<QString, QString> section(const QString& file, const QString& name) {
  QTemporaryDir away;
  const QString copy = away.filePath("copy.ini");
  QMap<QString, QString> values;
  if (!QFile::copy(file, copy)) return values;
  QSettings ini(copy, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return {{"status", "unreadable"}};
  ini.beginGroup(name);
  for (const QString& key : ini.childKeys()) values[key] = ini.value(key).toString();
  return values;
}

Machine player(const char* name, std::int32_t bank) {
  Machine m;
  given(m).currentplayer(name);
  given(m).machinepay(5);
  given(m).reelspeed(1);
  given(m).books(bank, bank + 100, 200, 300);
  given(m).games(12);
  return m;
}

}  // namespace

class TestSaveFaults : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  QString config_, zelto_;

 private slots:
  void initTestCase();
  void everyFailurePoint_data();
  void everyFailurePoint();

 private:
  // Two players, each saved whole: the file's bytes.
  QByteArray twoPlayers(IniSettingsStore& ini);
  // Saves with the nth operation failing (none when 0); the operations the save made.
  int saveWith(int n, Failing failing, int writeError, QString& found);
  // Cuts a store grown with another program's keys down to the game's, the nth operation failing.
  int trimWith(int n, Failing failing, int writeError, QString& found);
  QByteArray contents() const {
    QFile f(zelto_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

QByteArray TestSaveFaults::twoPlayers(IniSettingsStore& ini) {
  QDir(config_).removeRecursively();
  QDir().mkpath(config_);
  Machine other = player("Wraith", 700);
  other.setPlayerSlot("2");
  if (!savePlayer(player("Vex", 1000), ini) || !savePlayer(other, ini)) qFatal("no store to start from");
  return contents();
}

void TestSaveFaults::initTestCase() {
  config_ = useConfigFolder(home_);
  QVERIFY(!config_.isEmpty());
  zelto_ = config_ + "/zelto.ini";
  QCOMPARE(IniSettingsStore::fileName("zelto"), zelto_);
  faults().folder = QFile::encodeName(config_);
}

void TestSaveFaults::everyFailurePoint_data() {
  QTest::addColumn<bool>("trim");  // the store cut down to the game's own keys, not a save
  QTest::addColumn<Failing>("failing");
  QTest::addColumn<int>("writeError");
  for (const bool trim : {false, true}) {
    const char* write = trim ? "a trim" : "a save";
    QTest::addRow("%s, a glitch", write) << trim << Failing::Glitch << EIO;
    QTest::addRow("%s, the disk gone", write) << trim << Failing::DiskGone << EIO;
    QTest::addRow("%s, a full disk", write) << trim << Failing::Glitch << ENOSPC;
    QTest::addRow("%s, a full disk for a while", write) << trim << Failing::DiskGone << ENOSPC;
  }
}

int TestSaveFaults::saveWith(int n, Failing failing, int writeError, QString& found) {
  // The last save of player 1, and a second player the save must leave as it is.
  IniSettingsStore ini;
  const QByteArray before = twoPlayers(ini);

  GameFixture f;
  f.host.settingsOverride = &ini;
  given(f.m).playerslot("1");
  loadPlayer(f.m, ini);
  f.m.buyCredit(20);  // a coin
  arm(n, failing, writeError);
  const bool saved = f.game->game.savePlayer();
  const int made = int(faults().made.size());
  const bool failed = faults().failures > 0;
  disarm();
  f.host.runPosted();
  if (n > 0 && !failed) return made;

  const QString context = QStringLiteral("operation %1 (%2)").arg(n).arg(n > 0 ? faults().made.value(n - 1) : "none");
  const QMap<QString, QString> first = section(zelto_, "player1"), second = section(zelto_, "player2");
  const QByteArray after = contents();
  [&] {
    QVERIFY2(second.value("bank") == "700" && second.value("currentplayer") == "Wraith",
             qPrintable(context + ": the other player is lost"));
    if (saved) {
      QVERIFY2(first.value("bank") == "1020" && first.value("amountinvested") == "1120",
               qPrintable(context + ": a save that did not reach the file said it worked"));
      QVERIFY2(f.host.messages.empty(), qPrintable(context));
    } else {
      // The last save whole; or this one whole, when only reading it back failed.
      QVERIFY2(after == before || (first.value("bank") == "1020" && first.value("amountinvested") == "1120"),
               qPrintable(context + ": the last save is not whole"));
      QVERIFY2(f.host.messages.size() == 1, qPrintable(context));
      QVERIFY2(f.host.messages[0].text.startsWith("Sorry... Your game could not be saved !!!\r"),
               qPrintable(context + ": told " + f.host.messages[0].text));
    }
    QVERIFY2(QDir(config_).entryList(QDir::Files | QDir::Hidden) == QStringList{"zelto.ini"},
             qPrintable(context + ": left " + QDir(config_).entryList(QDir::Files | QDir::Hidden).join(' ')));
  }();
  if (QTest::currentTestFailed()) return made;

  // The next save works, and the books read back whole.
  f.m.buyCredit(20);
  f.host.messages.clear();
  const bool again = f.game->game.savePlayer();
  f.host.runPosted();
  const QMap<QString, QString> reloaded = section(zelto_, "player1"), still = section(zelto_, "player2");
  [&] {
    QVERIFY2(again, qPrintable(context + ": the next save failed"));
    QVERIFY2(reloaded.value("bank") == "1040" && reloaded.value("amountinvested") == "1140" &&
                 reloaded.value("wager") == "300" && reloaded.value("total") == "200",
             qPrintable(context + ": the next save reads back as " + reloaded.value("bank")));
    QVERIFY2(still.value("bank") == "700", qPrintable(context + ": the other player is lost"));
    QVERIFY2(f.host.messages.size() == (saved ? 0u : 1u), qPrintable(context));
    if (!saved) QCOMPARE(f.host.messages[0].text, QString("Your game is saved again !!"));
  }();
  found = saved ? "saved" : "failed, told, the last save whole; the next one saved";
  return made;
}

void TestSaveFaults::everyFailurePoint() {
  QFETCH(bool, trim);
  QFETCH(Failing, failing);
  QFETCH(int, writeError);
  const auto step = trim ? &TestSaveFaults::trimWith : &TestSaveFaults::saveWith;
  QString found;
  const int clean = (this->*step)(0, failing, writeError, found);
  QVERIFY(clean > 0);
  const QStringList operations = faults().made;
  testing::FailurePoints points;
  for (int n = 1; n <= clean; ++n) {
    (this->*step)(n, failing, writeError, found);
    if (QTest::currentTestFailed()) return;
    points.add(found);
  }
  qInfo("%s", qPrintable(points.text()));
  qInfo("operations: %s", qPrintable(operations.join(", ")));
}

int TestSaveFaults::trimWith(int n, Failing failing, int writeError, QString& found) {
  IniSettingsStore ini;
  twoPlayers(ini);
  {
    QFile grown(zelto_);
    if (!grown.open(QIODevice::Append)) qFatal("no store to grow");
    grown.write("[another]\n");
    for (int i = 0; i < 6000; ++i)
      grown.write(QByteArray("key") + QByteArray::number(i) + '=' + QByteArray(48, 'x') + '\n');
  }
  const QByteArray before = contents();
  GameFixture f;
  f.host.settingsOverride = &ini;
  arm(n, failing, writeError);
  trimForeignKeys(f.game->game);
  const int made = int(faults().made.size());
  const bool failed = faults().failures > 0;
  disarm();
  if (n > 0 && !failed) return made;

  const QString context = QStringLiteral("operation %1 (%2)").arg(n).arg(n > 0 ? faults().made.value(n - 1) : "none");
  const QByteArray after = contents();
  const bool trimmed = !after.contains("[another]");
  QStringList copies = QDir(config_).entryList({"zelto.ini.unreadable-*"}, QDir::Files);
  [&] {
    QVERIFY2(section(zelto_, "player1").value("bank") == "1000" && section(zelto_, "player2").value("bank") == "700",
             qPrintable(context + ": a player is lost"));
    QVERIFY2(trimmed || after == before, qPrintable(context + ": the file is neither trimmed nor as it was"));
    QVERIFY2(trimmed ? after.size() < 4096 : true, qPrintable(context));
    // Told, with the copy kept, when it was cut down.
    QVERIFY2(f.host.messages.size() == std::size_t(trimmed ? 1 : 0), qPrintable(context));
    QVERIFY2(copies.size() == (trimmed ? 1 : 0), qPrintable(context + ": copies " + copies.join(' ')));
    if (trimmed) {
      QFile copy(config_ + "/" + copies[0]);
      QVERIFY(copy.open(QIODevice::ReadOnly));
      QVERIFY2(copy.readAll() == before, qPrintable(context + ": the copy kept is not the file"));
      QVERIFY(f.host.messages[0].text.startsWith("The players' file held much the game does not use."));
    }
  }();
  if (QTest::currentTestFailed()) return made;
  // The next save works on what is left, the other player untouched.
  [&] {
    QVERIFY2(savePlayer(player("Vex", 1040), ini), qPrintable(context + ": the next save failed"));
    QVERIFY2(section(zelto_, "player1").value("bank") == "1040" && section(zelto_, "player2").value("bank") == "700",
             qPrintable(context + ": the next save reads back wrong"));
  }();
  found = trimmed ? "trimmed, told" : "left as it was";
  return made;
}

QTEST_MAIN(TestSaveFaults)
#include "test_savefaults.moc"
