#pragma once
// Qt 6.4's QSaveFile::commit() reports success after a write that failed for want of room, and
// puts an empty file in place of the old one: the buffer is flushed and checked first.
#include <QSaveFile>

namespace murko::history {

inline bool commitWhole(QSaveFile& file) {
  if (!file.flush() || file.error() != QFileDevice::NoError) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace murko::history
