#include "host/settings/storelock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace murko {

namespace {

// The user's own runtime folder where there is one (private to the user), else a name
// Qt places in the temporary folder; either way one address per store.
QString serverNameFor(const QString& storeFile) {
  const QByteArray hash =
      QCryptographicHash::hash(QFileInfo(storeFile).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256)
          .toHex()
          .left(16);
  const QString name = QStringLiteral("murko-") + QString::fromLatin1(hash);
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? name : runtime + '/' + name;
}
}  // namespace

StoreLock::StoreLock(const QString& storeFile)
    : folder_(QFileInfo(storeFile).absolutePath()), serverName_(serverNameFor(storeFile)) {}

StoreLock::~StoreLock() {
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
  const QDeadlineTimer deadline(waitMs);
  while (true) {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (socket.waitForConnected(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)))) {
      socket.disconnectFromServer();
      return true;
    }
    if (deadline.hasExpired()) return false;
    QThread::msleep(100);  // the running game may not listen yet
  }
}

void StoreLock::answerSecondStarts(std::function<void()> toFront) {
  if (fd_ < 0) return;  // running without a lock: the address may be another game's
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // We hold the lock, so an address still there belongs to a game that died.
  QLocalServer::removeServer(serverName_);
  if (!server_->listen(serverName_)) return;
  // A connection is the request; nothing else is read from it.
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, toFront] {
    bool asked = false;
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      asked = true;
      socket->disconnectFromServer();
      socket->deleteLater();
    }
    if (asked) toFront();
  });
}

}  // namespace murko
