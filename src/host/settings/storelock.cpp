#include "host/settings/storelock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace murko {

namespace {
QString lockFileFor(const QString& storeFile) {
  return QFileInfo(storeFile).absolutePath() + QStringLiteral("/murko.lock");
}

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
    : lockName_(lockFileFor(storeFile)), serverName_(serverNameFor(storeFile)), lock_(lockName_) {
  // The game holds the lock for hours: only a dead holder makes it stale, never its age.
  lock_.setStaleLockTime(0);
}

StoreLock::~StoreLock() = default;

bool StoreLock::acquire() {
  QDir().mkpath(QFileInfo(lockName_).absolutePath());
  if (lock_.tryLock(0)) return true;
  return lock_.error() != QLockFile::LockFailedError;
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
  if (!lock_.isLocked()) return;  // running without a lock: the address may be another game's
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
