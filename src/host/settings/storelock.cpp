#include "host/settings/storelock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace murko {

namespace {

// The user's own runtime folder where there is one (private to the user), else the
// temporary folder; either way one address per store.
QString serverNameFor(const QString& storeFile) {
  const QByteArray hash =
      QCryptographicHash::hash(QFileInfo(storeFile).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256)
          .toHex()
          .left(16);
  const QString name = QStringLiteral("murko-") + QString::fromLatin1(hash);
  // Without XDG_RUNTIME_DIR (a chroot, `su`) Qt would warn and make a folder of its own in the
  // temporary folder, left behind after the game: the temporary folder itself serves as well.
  const QString runtime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                              ? QString()
                              : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return (runtime.isEmpty() ? QDir::tempPath() : runtime) + '/' + name;
}

// The socket's address; false when the path is too long for one.
bool addressOf(const QString& name, sockaddr_un& address) {
  const QByteArray path = QFile::encodeName(name);
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return false;
  std::copy(path.begin(), path.end(), address.sun_path);
  return true;
}

// A plain Unix socket is all a second start needs: no network library is loaded for it.
int connectedTo(const sockaddr_un& address) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return fd;
  ::close(fd);
  return -1;
}
}  // namespace

StoreLock::StoreLock(const QString& storeFile)
    : folder_(QFileInfo(storeFile).absolutePath()), serverName_(serverNameFor(storeFile)) {}

StoreLock::~StoreLock() {
  requests_.reset();
  if (listening_ >= 0) {
    ::close(listening_);
    ::unlink(QFile::encodeName(serverName_).constData());
  }
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

StoreLock::Outcome StoreLock::acquire() {
  if (fd_ >= 0) return Outcome::Held;
  QDir().mkpath(folder_);
  const int fd = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Outcome::Unavailable;
  int result;
  do result = ::flock(fd, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result == 0) {
    fd_ = fd;
    return Outcome::Held;
  }
  const bool elsewhere = errno == EWOULDBLOCK;
  ::close(fd);
  return elsewhere ? Outcome::HeldElsewhere : Outcome::Unavailable;
}

bool StoreLock::askRunningGameToFront(int waitMs) {
  sockaddr_un address;
  if (!addressOf(serverName_, address)) return false;
  const QDeadlineTimer deadline(waitMs);
  while (true) {
    // A connection is the request.
    const int fd = connectedTo(address);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
    if (deadline.hasExpired()) return false;
    QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(deadline.remainingTime(), 1, 100)));  // the running game may not listen yet
  }
}

void StoreLock::answerSecondStarts(std::function<void()> toFront) {
  if (fd_ < 0 || listening_ >= 0) return;  // running without a lock: the address may be another game's
  sockaddr_un address;
  if (!addressOf(serverName_, address)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  // We hold the lock, so an address still there belongs to a game that died.
  ::unlink(address.sun_path);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return;
  }
  ::chmod(address.sun_path, S_IRUSR | S_IWUSR);  // the user's own starts only
  listening_ = fd;
  requests_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(requests_.get(), &QSocketNotifier::activated, requests_.get(), [fd, toFront] {
    bool asked = false;
    for (int socket; (socket = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      asked = true;
      ::close(socket);  // nothing is read from it
    }
    if (asked) toFront();
  });
}

}  // namespace murko
