#include "latencyprobe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace murko::seam {

namespace {
constexpr qint64 kProbeIntervalUs = 10'000;
constexpr int kWriteIntervalMs = 1000;
constexpr qint64 kStallUs = 50'000;
constexpr std::size_t kSpansKept = 1000;

const QEvent::Type kProbeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// A probe carries the moment it was due, in microseconds of the probe's clock.
class ProbeEvent final : public QEvent {
 public:
  explicit ProbeEvent(qint64 dueUs) : QEvent(kProbeEvent), due(dueUs) {}
  const qint64 due;
};

class LatencyProbe final : public QObject {
 public:
  explicit LatencyProbe(QString file)
      : QObject(QCoreApplication::instance()), file_(std::move(file)), startedAt_(QDateTime::currentMSecsSinceEpoch()) {
    clock_.start();
    // The first tick is due one interval from now: a handler that holds the thread as the
    // event loop starts (a queued call of the start-up) makes it late, and counts.
    lastTick_ = nowUs();
    auto* probe = new QTimer(this);
    probe->setTimerType(Qt::PreciseTimer);
    connect(probe, &QTimer::timeout, this, [this] { post(); });
    probe->start(static_cast<int>(kProbeIntervalUs / 1000));
    auto* writer = new QTimer(this);
    connect(writer, &QTimer::timeout, this, [this] { write(); });
    writer->start(kWriteIntervalMs);
    write();
  }
  ~LatencyProbe() override { write(); }

 protected:
  bool event(QEvent* e) override {
    if (e->type() != kProbeEvent) return QObject::event(e);
    measure(static_cast<const ProbeEvent*>(e)->due);
    return true;
  }

 private:
  // A stall: from when the late probe was due, how late. A nested loop: from its first probe, how long.
  struct Span {
    qint64 at;  // ms since the epoch
    qint64 us;
  };

  qint64 nowUs() const { return clock_.nsecsElapsed() / 1000; }

  // Due one interval after the previous tick: a thread held between ticks makes the timer
  // itself late, and that lateness counts as much as a queue's.
  void post() {
    const qint64 now = nowUs();
    const qint64 due = std::min(now, lastTick_ + kProbeIntervalUs);
    lastTick_ = now;
    QCoreApplication::postEvent(this, new ProbeEvent(due));
  }

  void measure(qint64 due) {
    const qint64 delivered = nowUs();
    const qint64 late = std::max<qint64>(0, delivered - due);
    const qint64 at = startedAt_ + due / 1000;
    ++probes_;
    if (late > worstUs_) {
      worstUs_ = late;
      worstAt_ = at;
    }
    noteNesting(delivered);
    if (late < kStallUs) return;
    // The tick and the probe posted before it may both be held by one stall: one line for it.
    if (!stalls_.empty() && at <= stalls_.back().at + stalls_.back().us / 1000) {
      if (late > stalls_.back().us) stalls_.back() = {at, late};
    } else if (stalls_.size() < kSpansKept) {
      stalls_.push_back({at, late});
    }
  }

  // A probe delivered inside an event loop run within the game's own: a handler that waits
  // in a nested loop answers on time, yet has not returned.
  void noteNesting(qint64 delivered) {
    if (QThread::currentThread()->loopLevel() <= 1) {
      nestedFromUs_ = -1;
      return;
    }
    ++nestedProbes_;
    if (nestedFromUs_ < 0) {
      nestedFromUs_ = delivered;
      spanOpen_ = nested_.size() < kSpansKept;
      if (spanOpen_) nested_.push_back({startedAt_ + delivered / 1000, 0});
    } else if (spanOpen_) {
      nested_.back().us = delivered - nestedFromUs_;
    }
  }

  static QString ms(qint64 us) { return QString::number(static_cast<double>(us) / 1000.0, 'f', 1); }

  void write() const {
    QString text = QStringLiteral("worst_ms=%1\nworst_at=%2\nprobes=%3\nnested_probes=%4\n")
                       .arg(ms(worstUs_))
                       .arg(worstAt_)
                       .arg(probes_)
                       .arg(nestedProbes_);
    for (const Span& s : stalls_) text += QStringLiteral("late=%1 %2\n").arg(s.at).arg(ms(s.us));
    for (const Span& s : nested_) text += QStringLiteral("nested=%1 %2\n").arg(s.at).arg(ms(s.us));
    // Renamed over the last, so a reader never sees half a file; never synced to disk, which
    // would hold the very thread measured.
    const QString next = file_ + QStringLiteral(".next");
    QFile out(next);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    out.write(text.toUtf8());
    out.close();
    std::rename(QFile::encodeName(next).constData(), QFile::encodeName(file_).constData());
  }

  const QString file_;
  const qint64 startedAt_;
  QElapsedTimer clock_;
  qint64 lastTick_ = 0;
  qint64 worstUs_ = 0;
  qint64 worstAt_ = 0;
  qint64 probes_ = 0;
  qint64 nestedProbes_ = 0;
  qint64 nestedFromUs_ = -1;
  bool spanOpen_ = false;
  std::vector<Span> stalls_;
  std::vector<Span> nested_;
};
}  // namespace

void startLatencyProbe() {
  const QString file = qEnvironmentVariable("MURKO_TEST_LATENCY_LOG");
  if (!file.isEmpty()) new LatencyProbe(file);
}

}  // namespace murko::seam
