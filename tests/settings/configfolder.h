#pragma once
// The settings tests' own configuration folder under a temporary home.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace murko {

// Makes `home`/config the configuration folder and returns it; before the first QSettings, as
// Qt fixes the folder once per process. Empty when it could not be made.
inline QString useConfigFolder(const QTemporaryDir& home) {
  const QString config = home.filePath("config");
  if (!home.isValid() || !QDir().mkpath(config)) return {};
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
  return config;
}

}  // namespace murko
