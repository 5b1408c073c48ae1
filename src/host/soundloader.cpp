#include "host/soundloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace murko {

QStringList soundModuleFolders() {
  const QString program = QCoreApplication::applicationDirPath();
  // MURKO_SOUND_MODULE_FROM_PROGRAM: the installed private library folder relative to the
  // installed program's, as CMake computes it from the install layout.
  return {program, QDir::cleanPath(program + QStringLiteral("/" MURKO_SOUND_MODULE_FROM_PROGRAM))};
}

SoundModule SoundModule::load(const QStringList& folders) {
  SoundModule module;
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(kSoundModuleFile));
    if (!QFileInfo(path).isFile()) continue;
    module.path_ = path;
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      module.error_ = QString::fromLocal8Bit(dlerror());
      return module;
    }
    // Never closed: the player's threads and Qt's resource tree point into it.
    void* entry = dlsym(handle, kSoundChannelEntry);
    if (!entry) {
      module.error_ = QStringLiteral("%1 has no %2").arg(path, QString::fromLatin1(kSoundChannelEntry));
      return module;
    }
    module.entry_ = reinterpret_cast<SoundChannelEntry>(entry);
    return module;
  }
  module.error_ = QStringLiteral("%1 is not in %2")
                      .arg(QString::fromLatin1(kSoundModuleFile), folders.join(QStringLiteral(", ")));
  return module;
}

std::unique_ptr<SoundChannel> SoundModule::openChannel() {
  if (!entry_) return nullptr;
  std::unique_ptr<SoundChannel> channel(entry_(kSoundChannelVersion));
  if (!channel) error_ = QStringLiteral("%1 is of another build of the game").arg(path_);
  return channel;
}

}  // namespace murko
