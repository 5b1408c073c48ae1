#pragma once
// What each failure point of a write showed, for the log: runs of points that showed the same,
// as "1-12: waited, written by a retry; 13: set aside".
#include <QString>
#include <QStringList>

namespace murko::testing {

class FailurePoints {
 public:
  void add(const QString& shown) {
    if (runs_.isEmpty() || runs_.back().shown != shown) runs_.append({count_ + 1, count_ + 1, shown});
    runs_.back().last = ++count_;
  }
  QString text() const {
    QStringList parts;
    for (const Run& r : runs_)
      parts << (r.first == r.last ? QStringLiteral("%1: %2").arg(r.first).arg(r.shown)
                                  : QStringLiteral("%1-%2: %3").arg(r.first).arg(r.last).arg(r.shown));
    return QStringLiteral("%1 failure points: %2").arg(count_).arg(parts.join(QStringLiteral("; ")));
  }

 private:
  struct Run {
    int first, last;
    QString shown;
  };
  QList<Run> runs_;
  int count_ = 0;
};

}  // namespace murko::testing
