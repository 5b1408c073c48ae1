#include "host/settings/store.h"

#include <QFile>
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
}  // namespace

// The application name stands where QSettings expects an organization, so the file is
// <config folder>/<app>.ini rather than <config folder>/<organization>/<app>.ini.

QString IniSettingsStore::read(const QString& app, const QString& section, const QString& key) {
  const QSettings ini(QSettings::IniFormat, QSettings::UserScope, app);
  const QVariant value = ini.value(section + '/' + key);
  // A hand-edited value with unquoted commas comes back as a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
  return value.toString();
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

QString IniSettingsStore::fileName(const QString& app) {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, app).fileName();
}

QString MemorySettingsStore::read(const QString& app, const QString& section, const QString& key) {
  const auto it = values_.find({app, section, key});
  return it == values_.end() ? QString() : it->second;
}

bool MemorySettingsStore::writeSection(const QString& app, const QString& section, const KeyValues& values) {
  if (failWrites_) return false;
  for (const auto& [key, value] : values) values_[{app, section, key}] = value;
  writes_.append({app, section, values});
  return true;
}

bool MemorySettingsStore::contains(const QString& app, const QString& section, const QString& key) const {
  return values_.count({app, section, key}) != 0;
}

}  // namespace murko
