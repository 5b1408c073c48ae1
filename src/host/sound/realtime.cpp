#include "host/sound/realtime.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

#include <algorithm>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace murko {

namespace {

// Below the audio server's own threads (PulseAudio's default is 5), above every ordinary one.
constexpr int kPriority = 4;
// What RealtimeKit allows by default for a real-time thread that does not sleep, in
// microseconds; the kernel ends a process whose real-time thread runs longer than its
// RLIMIT_RTTIME. The sound thread runs for a fraction of a millisecond at a time.
constexpr qlonglong kRunAtMostUs = 200000;

bool setDirectly() {
  sched_param parameter{};
  parameter.sched_priority = kPriority;
  // Programs the game starts (none today) would not inherit it.
  return sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &parameter) == 0;
}

// RealtimeKit lends real-time only to a process that limits how long such a thread may run
// without sleeping, and no longer than it allows itself.
bool limitRunTime(rlim_t us) {
  rlimit limit{};
  if (getrlimit(RLIMIT_RTTIME, &limit) != 0) return false;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= us) return true;
  limit.rlim_cur = limit.rlim_max = us;
  return setrlimit(RLIMIT_RTTIME, &limit) == 0;
}

qlonglong property(QDBusConnection& bus, const char* name, qlonglong otherwise) {
  QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.RealtimeKit1"),
                                                    QStringLiteral("/org/freedesktop/RealtimeKit1"),
                                                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << QStringLiteral("org.freedesktop.RealtimeKit1") << QString::fromLatin1(name);
  const QDBusReply<QDBusVariant> reply = bus.call(get, QDBus::Block, 1000);
  bool ok = false;
  const qlonglong value = reply.isValid() ? reply.value().variant().toLongLong(&ok) : 0;
  return ok ? value : otherwise;
}

bool askRealtimeKit() {
  QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SystemBus, QStringLiteral("murko-realtime"));
  bool granted = false;
  if (bus.isConnected()) {
    const qlonglong most = property(bus, "MaxRealtimePriority", 0);
    const qlonglong runAtMost = property(bus, "RTTimeUSecMax", kRunAtMostUs);
    if (most > 0 && runAtMost > 0 && limitRunTime(static_cast<rlim_t>(std::min(runAtMost, kRunAtMostUs)))) {
      QDBusMessage make = QDBusMessage::createMethodCall(
          QStringLiteral("org.freedesktop.RealtimeKit1"), QStringLiteral("/org/freedesktop/RealtimeKit1"),
          QStringLiteral("org.freedesktop.RealtimeKit1"), QStringLiteral("MakeThreadRealtime"));
      make << static_cast<qulonglong>(syscall(SYS_gettid)) << static_cast<uint>(std::min<qlonglong>(kPriority, most));
      granted = bus.call(make, QDBus::Block, 1000).type() == QDBusMessage::ReplyMessage;
    }
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("murko-realtime"));
  return granted;
}

}  // namespace

bool makeThisThreadRealtime() {
  // The limit goes first here too: a real-time thread caught in a loop must not hang the desktop.
  if (limitRunTime(kRunAtMostUs) && setDirectly()) return true;
  return askRealtimeKit();
}

}  // namespace murko
