#pragma once
// What every fuzz target shares: a fresh folder for each input, and the check that stops the run
// when what must hold does not. fuzzsupport.cpp makes the one Qt application.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Aborts with the condition and its place, so that a finding says which promise it broke.
#define FUZZ_REQUIRE(condition)                                                           \
  do {                                                                                    \
    if (!(condition)) {                                                                   \
      std::fprintf(stderr, "%s:%d: does not hold: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (false)

namespace murko::fuzz {

// A new empty folder for each input, removed with everything in it afterwards. Each has a name
// of its own: Qt caches what it read of a settings file by its path.
class Scratch {
 public:
  Scratch() : path_(base().filePath(QString::number(next_++))) { QDir().mkpath(path_); }
  ~Scratch() { QDir(path_).removeRecursively(); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const QString& path() const { return path_; }
  QString file(const QString& name) const { return QDir(path_).filePath(name); }
  // The input as a file of this folder.
  QString put(const QString& name, const std::uint8_t* data, std::size_t size) const {
    QFile out(file(name));
    FUZZ_REQUIRE(out.open(QIODevice::WriteOnly));
    FUZZ_REQUIRE(out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                 static_cast<qint64>(size));
    return out.fileName();
  }
  // This folder as the user's configuration folder (XDG_CONFIG_HOME) of the settings store.
  void holdSettings() const {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path_));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path_);
  }

 private:
  // In memory where there is a tmpfs: the store syncs every write to the disk.
  static QDir base() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/murko-fuzz-XXXXXX")
                                                                       : QDir::tempPath() + "/murko-fuzz-XXXXXX");
    FUZZ_REQUIRE(dir.isValid());
    return QDir(dir.path());
  }
  static inline int next_ = 0;
  QString path_;
};

inline QByteArray bytesOf(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

}  // namespace murko::fuzz
