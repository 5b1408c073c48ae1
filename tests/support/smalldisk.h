#pragma once
// A tmpfs of `kb` kilobytes mounted on a folder while the test runs: a disk to fill up, or to
// make read-only, under a program that writes there. Mounting needs root (the tests' CI runs
// as root); mounted() says whether it worked.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>

namespace murko {

class SmallDisk {
 public:
  SmallDisk(const QString& where, int kb) : where_(where) {
    QDir().mkpath(where);
    mounted_ = ::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0,
                       QStringLiteral("size=%1k").arg(kb).toLatin1().constData()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(QFile::encodeName(where_).constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  bool setReadOnly(bool ro) {
    return ::mount("tmpfs", QFile::encodeName(where_).constData(), "tmpfs", MS_REMOUNT | (ro ? MS_RDONLY : 0),
                   nullptr) == 0;
  }
  // Fills what is left with a file, which `free` removes again.
  void fill() {
    QFile filler(where_ + "/filler");
    if (!filler.open(QIODevice::WriteOnly)) return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    QByteArray byte(1, 'f');
    while (filler.write(byte) == 1 && filler.flush()) {
    }
  }
  void free() { QFile::remove(where_ + "/filler"); }

 private:
  QString where_;
  bool mounted_ = false;
};

}  // namespace murko
