#include "host/settings/store.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace murko {

namespace {
// A program killed while taking the file's lock leaves an empty lock file behind, which
// QSettings would wait 30 s for; here it counts as abandoned after 2 s.
void clearAbandonedLock(const QString& iniFile) {
  const QString name = iniFile + QStringLiteral(".lock");
  if (!QFile::exists(name)) return;
  QLockFile lock(name);
  lock.setStaleLockTime(2000);
  if (lock.tryLock(3000)) lock.unlock();
}

// The file's lines as the disk has them. QSaveFile ignores a sync that failed: the file is
// synced again here, and a failure counts.
std::optional<QList<QByteArray>> linesOnDisk(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly) || ::fdatasync(f.handle()) != 0) return std::nullopt;
  return f.readAll().split('\n');
}

QByteArray header(const QString& section) { return '[' + section.toUtf8() + ']'; }

// The sections of the lines that QSettings writes back as they stand: a plain name, with a key.
QSet<QByteArray> headersIn(const QList<QByteArray>& lines) {
  static const QRegularExpression plain(QStringLiteral("^\\[[A-Za-z0-9_-]+\\]$"));
  QSet<QByteArray> headers;
  QByteArray current;
  for (const QByteArray& line : lines) {
    const QByteArray text = line.trimmed();
    if (text.startsWith('['))
      current = plain.match(QString::fromLatin1(text)).hasMatch() ? text : QByteArray();
    else if (!current.isEmpty() && text.contains('=') && !text.startsWith(';') && !text.startsWith('#'))
      headers.insert(current);
  }
  return headers;
}

// The headers the file has for these groups; keys outside any group stand under [General].
QSet<QByteArray> headersOf(const QStringList& groups) {
  QSet<QByteArray> headers{QByteArrayLiteral("[General]")};
  for (const QString& group : groups) headers.insert(header(group));
  return headers;
}

// The file's section headers before a save; none when the disk fails to read it, no headers
// when there is no file.
std::optional<QSet<QByteArray>> headersBefore(const QString& file) {
  QFile f(file);
  if (!f.exists()) return QSet<QByteArray>();
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return headersIn(bytes.split('\n'));
}

// Whether the lines hold the section with these values: each value QSettings writes as it
// stands (a number, a plain word) must be there as its key=value line.
bool holdsSection(const QList<QByteArray>& lines, const QString& section, const KeyValues& values) {
  auto line =
      std::find_if(lines.begin(), lines.end(), [&](const QByteArray& l) { return l.trimmed() == header(section); });
  if (line == lines.end()) return false;
  QSet<QByteArray> inSection;
  for (++line; line != lines.end() && !line->startsWith('['); ++line) inSection.insert(line->trimmed());
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9-]+$"));
  return std::all_of(values.begin(), values.end(), [&](const auto& kv) {
    const auto& [key, value] = kv;
    return !plain.match(key).hasMatch() || !plain.match(value).hasMatch() ||
           inSection.contains((key + '=' + value).toUtf8());
  });
}

// QSaveFile puts the new file in place even when its last write, the flush at commit, failed,
// and QSettings then reports no error: the file is read back, and the one it replaced (kept
// under a second name meanwhile, a hard link that writes nothing) is put back when `written`
// does not find the write in it.
bool syncWhole(QSettings& ini, const std::function<bool(const QList<QByteArray>&)>& written) {
  const QByteArray file = QFile::encodeName(ini.fileName()), kept = file + ".previous";
  ::unlink(kept.constData());
  const bool keeping = ::link(file.constData(), kept.constData()) == 0;
  ini.sync();
  // A file that read as damaged is written over all the same, with an error to say so.
  const std::optional<QList<QByteArray>> lines = linesOnDisk(ini.fileName());
  const bool whole = lines && written(*lines);
  // Renaming a link over its own file does nothing: the name kept goes either way. The file put
  // back is made newer than what Qt keeps of the file, which then reads it again.
  if (keeping && !whole && ::rename(kept.constData(), file.constData()) == 0)
    ::utimensat(AT_FDCWD, file.constData(), nullptr, 0);
  if (keeping) ::unlink(kept.constData());
  return whole && ini.status() == QSettings::NoError;
}

// Whether Qt reads the line as the store writes lines: a section, a key=value or nothing. Qt
// takes a ';' outside quotes for the start of a comment, and a quote left open or a backslash at
// the end for a line going on over the next; an '=' counts outside quotes only. A line read
// otherwise is dropped at the next save, which Qt then reports as failed.
bool readsAsWritten(QByteArrayView line) {
  bool quoted = false, assigned = false;
  qsizetype end = line.size();
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == '\\') {
      if (++i == line.size() || line[i] == '\r') return false;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (!quoted && line[i] == ';') {
      end = i;
      break;
    } else if (!quoted && line[i] == '=') {
      assigned = true;
    }
  }
  if (quoted) return false;
  const QByteArrayView read = line.first(end).trimmed();
  return read.isEmpty() || (read.startsWith('[') ? read.endsWith(']') : assigned);
}

}  // namespace

// The application name stands where QSettings expects an organization, so the file is
// <config folder>/<app>.ini rather than <config folder>/<organization>/<app>.ini.

QString IniSettingsStore::read(const QString& app, const QString& section, const QString& key) {
  const QSettings ini(QSettings::IniFormat, QSettings::UserScope, app);
  const QVariant value = ini.value(section + '/' + key);
  // A hand-edited value with unquoted commas comes back as a list.
  QString text =
      value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", ")) : value.toString();
  // A NUL byte in the file ends a number for QString's conversion ("90<NUL>00" would read as
  // 90): the value is taken as the damaged text it is, a list's too.
  return text.replace(QChar(0), QChar(QChar::ReplacementCharacter));
}

bool IniSettingsStore::writeSection(const QString& app, const QString& section, const KeyValues& values) {
  // QSettings writes what it read of the file with the section: a read the disk failed leaves
  // it less than the file had, and a save that drops a section is no save. Qt keeps what it
  // read between saves; a file made newer is read again.
  const std::optional<QSet<QByteArray>> before = headersBefore(fileName(app));
  auto ini = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app);
  if (before && !headersOf(ini->childGroups()).contains(*before)) {
    ini.reset();
    ::utimensat(AT_FDCWD, QFile::encodeName(fileName(app)).constData(), nullptr, 0);
    ini = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app);
  }
  // Refused before any value is set: a failed sync would keep them pending in Qt's cache.
  if (!ini->isWritable()) return false;
  clearAbandonedLock(ini->fileName());
  ini->beginGroup(section);
  for (const auto& [key, value] : values) ini->setValue(key, value);
  ini->endGroup();
  // One sync writes the whole section through QSaveFile: a temporary file renamed over the old.
  return syncWhole(*ini, [&](const QList<QByteArray>& lines) {
    return before && headersIn(lines).contains(*before) && holdsSection(lines, section, values);
  });
}

bool IniSettingsStore::contains(const QString& app, const QString& section, const QString& key) const {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, app).contains(section + '/' + key);
}

namespace {
// How the file reads: as the store writes it, with something else in it, or not at all (a disk
// that fails to read it says nothing of what is in it).
enum class Reading { Clean, Unclean, Unreadable };

Reading readingOf(const QString& app) {
  QFile file(IniSettingsStore::fileName(app));
  if (!file.exists()) return Reading::Clean;
  if (!file.open(QIODevice::ReadOnly)) return Reading::Unreadable;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return Reading::Unreadable;
  if (bytes.contains('\0')) return Reading::Unclean;
  QStringDecoder utf8(QStringDecoder::Utf8);
  [[maybe_unused]] const QString text = utf8(bytes);
  if (utf8.hasError()) return Reading::Unclean;
  for (qsizetype from = 0; from < bytes.size();) {
    qsizetype end = bytes.indexOf('\n', from);
    if (end < 0) end = bytes.size();
    const QByteArrayView line = QByteArrayView(bytes).sliced(from, end - from);
    from = end + 1;
    if (!readsAsWritten(line)) return Reading::Unclean;
  }
  switch (QSettings(QSettings::IniFormat, QSettings::UserScope, app).status()) {
    case QSettings::NoError:
      return Reading::Clean;
    case QSettings::AccessError:
      return Reading::Unreadable;
    default:
      return Reading::Unclean;
  }
}
}  // namespace

bool IniSettingsStore::readsCleanly(const QString& app) { return readingOf(app) == Reading::Clean; }

QString IniSettingsStore::keepCopy(const QString& app) {
  const QString name = fileName(app);
  if (!QFileInfo(name).isFile()) return {};
  QString copy = name + QStringLiteral(".unreadable-") +
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  // Two in one second (another slot, a second load) get their own names.
  for (int n = 2; QFile::exists(copy); ++n) copy = copy.section('~', 0, 0) + '~' + QString::number(n);
  if (!QFile::copy(name, copy)) return {};
  // Qt's save reads the file again and reports its damage as a failure; with the copy kept,
  // the file is written again from what could be read, so saves work. A file the disk failed
  // to read is not rewritten from nothing.
  if (readingOf(app) == Reading::Unclean) {
    QList<std::pair<QString, QVariant>> readable;
    {
      const QSettings damaged(QSettings::IniFormat, QSettings::UserScope, app);
      for (const QString& key : damaged.allKeys()) readable.append({key, damaged.value(key)});
    }
    QFile::remove(name);
    QSettings fresh(QSettings::IniFormat, QSettings::UserScope, app);
    for (const auto& [key, value] : readable) fresh.setValue(key, value);
    fresh.sync();
  }
  return copy;
}

qint64 IniSettingsStore::size(const QString& app) { return QFileInfo(fileName(app)).size(); }

bool IniSettingsStore::keepOnly(const QString& app, const QStringList& sections, const QStringList& keys) {
  QSettings ini(QSettings::IniFormat, QSettings::UserScope, app);
  if (!ini.isWritable()) return false;
  clearAbandonedLock(ini.fileName());
  for (const QString& group : ini.childGroups()) {
    if (!sections.contains(group)) {
      ini.remove(group);
      continue;
    }
    ini.beginGroup(group);
    for (const QString& key : ini.allKeys())
      if (!keys.contains(key)) ini.remove(key);
    ini.endGroup();
  }
  for (const QString& key : ini.childKeys()) ini.remove(key);  // keys outside any section
  const QStringList kept = ini.childGroups();
  return syncWhole(ini, [&](const QList<QByteArray>& lines) {
    return std::all_of(kept.begin(), kept.end(), [&](const QString& group) { return lines.contains(header(group)); });
  });
}

QString IniSettingsStore::fileName(const QString& app) {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, app).fileName();
}

QString MemorySettingsStore::read(const QString& app, const QString& section, const QString& key) {
  const auto it = values_.find({app, section, key});
  return it == values_.end() ? QString() : it->second;
}

bool MemorySettingsStore::writeSection(const QString& app, const QString& section, const KeyValues& values) {
  if (failWrites_) return false;
  unclean_.removeAll(app);
  for (const auto& [key, value] : values) values_[{app, section, key}] = value;
  writes_.append({app, section, values});
  return true;
}

bool MemorySettingsStore::contains(const QString& app, const QString& section, const QString& key) const {
  return values_.count({app, section, key}) != 0;
}

QString MemorySettingsStore::keepCopy(const QString& app) {
  copies_ << app;
  return app + QStringLiteral(".ini.unreadable");
}

qint64 MemorySettingsStore::size(const QString& app) {
  qint64 bytes = 0;
  for (const auto& [where, value] : values_)
    if (std::get<0>(where) == app) bytes += std::get<1>(where).size() + std::get<2>(where).size() + value.size() + 2;
  return bytes;
}

bool MemorySettingsStore::keepOnly(const QString& app, const QStringList& sections, const QStringList& keys) {
  if (failWrites_) return false;
  std::erase_if(values_, [&](const auto& entry) {
    const auto& [a, section, key] = entry.first;
    return a == app && (!sections.contains(section) || !keys.contains(key));
  });
  return true;
}

}  // namespace murko
