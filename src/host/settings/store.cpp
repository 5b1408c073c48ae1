#include "host/settings/store.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>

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
  QSettings ini(QSettings::IniFormat, QSettings::UserScope, app);
  // Refused before any value is set: a failed sync would keep them pending in Qt's cache.
  if (!ini.isWritable()) return false;
  clearAbandonedLock(ini.fileName());
  ini.beginGroup(section);
  for (const auto& [key, value] : values) ini.setValue(key, value);
  ini.endGroup();
  // One sync writes the whole section through QSaveFile: a temporary file renamed over the old.
  ini.sync();
  return ini.status() == QSettings::NoError;
}

bool IniSettingsStore::contains(const QString& app, const QString& section, const QString& key) const {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, app).contains(section + '/' + key);
}

bool IniSettingsStore::readsCleanly(const QString& app) {
  QFile file(fileName(app));
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (bytes.contains('\0')) return false;
  QStringDecoder utf8(QStringDecoder::Utf8);
  [[maybe_unused]] const QString text = utf8(bytes);
  if (utf8.hasError()) return false;
  for (qsizetype from = 0; from < bytes.size();) {
    qsizetype end = bytes.indexOf('\n', from);
    if (end < 0) end = bytes.size();
    const QByteArrayView line = QByteArrayView(bytes).sliced(from, end - from);
    from = end + 1;
    if (!readsAsWritten(line)) return false;
  }
  return QSettings(QSettings::IniFormat, QSettings::UserScope, app).status() == QSettings::NoError;
}

QString IniSettingsStore::keepCopy(const QString& app) {
  const QString name = fileName(app);
  if (!QFileInfo(name).isFile()) return {};
  QString copy = name + QStringLiteral(".unreadable-") +
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  // Two in one second (another slot, a second load) get their own names.
  for (int n = 2; QFile::exists(copy); ++n) copy = copy.section('~', 0, 0) + '~' + QString::number(n);
  if (!QFile::copy(name, copy)) return {};
  // Qt's save reads the file again and reports its damage as a failure; with the copy kept,
  // the file is written again from what could be read, so saves work.
  if (!readsCleanly(app)) {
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
  ini.sync();
  return ini.status() == QSettings::NoError;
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
