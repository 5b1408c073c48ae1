#pragma once
// Finds and loads the sound module, murko-sound.so. It is looked for relative to the program
// alone, never where the environment or a file says: beside it (the build tree), then in the
// game's private library folder as installed (/usr/lib/<triplet>/murko from /usr/games).
#include <QString>
#include <QStringList>

#include <memory>

#include "host/sound/soundchannel.h"

namespace murko {

inline constexpr char kSoundModuleFile[] = "murko-sound.so";

// The folders to look in, in order, from QCoreApplication::applicationDirPath().
QStringList soundModuleFolders();

class SoundModule {
 public:
  // Loads the module from the first of `folders` that holds it, with every symbol resolved now
  // and none shared with what loads later. A loaded module stays for the life of the process.
  static SoundModule load(const QStringList& folders);

  bool isLoaded() const { return entry_ != nullptr; }
  // Why nothing was loaded: a sentence that names what was looked for and where.
  const QString& error() const { return error_; }
  // A new channel, or null (with the reason in error()) when the module gives none.
  std::unique_ptr<SoundChannel> openChannel();

 private:
  SoundChannelEntry entry_ = nullptr;
  QString path_;
  QString error_;
};

}  // namespace murko
