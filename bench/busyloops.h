#pragma once
// Processes that never sleep beside a benchmark, as on a busy machine: whatever is measured
// must then wait its turn for a core.
#include <QProcess>

#include <memory>
#include <vector>

namespace murko::bench {

class BusyLoops {
 public:
  // `yes` writing to /dev/null: one core's worth each.
  explicit BusyLoops(int count) {
    for (int i = 0; i < count; ++i) {
      auto& loop = loops_.emplace_back(std::make_unique<QProcess>());
      loop->setStandardOutputFile(QProcess::nullDevice());
      loop->start(QStringLiteral("yes"), {});
      loop->waitForStarted();
    }
  }
  ~BusyLoops() {
    for (auto& loop : loops_) {
      loop->kill();
      loop->waitForFinished();
    }
  }
  BusyLoops(const BusyLoops&) = delete;
  BusyLoops& operator=(const BusyLoops&) = delete;

 private:
  std::vector<std::unique_ptr<QProcess>> loops_;
};

}  // namespace murko::bench
