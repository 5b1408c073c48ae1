#pragma once
// Processes that never sleep beside a benchmark, as on a busy machine: whatever is measured
// must then wait its turn for a core.
#include <QProcess>

#include <atomic>
#include <csignal>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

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

// Compilers at work, as during a build beside the game: each loop compiles `source` with
// `g++ -O2` again and again. Unlike a busy loop a compiler reads files, maps and faults in
// memory and starts processes, so it competes for more than the processor.
class CompilerLoops {
 public:
  CompilerLoops(int count, std::string source, std::string includes)
      : children_(std::make_unique<std::atomic<pid_t>[]>(static_cast<size_t>(count))), count_(count) {
    for (int i = 0; i < count; ++i)
      loops_.emplace_back([this, i, source, includes] {
        while (!stopping_) {
          const pid_t pid = fork();
          if (pid == 0) {
            setpgid(0, 0);  // the compiler and its own children, ended together
            execlp("g++", "g++", "-std=c++20", "-O2", "-I", includes.c_str(), "-c", source.c_str(), "-o", "/dev/null",
                   static_cast<char*>(nullptr));
            _exit(127);
          }
          if (pid < 0) return;
          setpgid(pid, pid);
          children_[i] = pid;
          int status = 0;
          waitpid(pid, &status, 0);
          children_[i] = 0;
          if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return;  // no compiler here
        }
      });
  }
  ~CompilerLoops() {
    stopping_ = true;
    // A compiler started just as this began finishes its file; the others end now.
    for (int i = 0; i < count_; ++i)
      if (const pid_t pid = children_[i].load(); pid > 0) kill(-pid, SIGTERM);
    for (auto& loop : loops_) loop.join();
  }
  CompilerLoops(const CompilerLoops&) = delete;
  CompilerLoops& operator=(const CompilerLoops&) = delete;

 private:
  std::atomic<bool> stopping_{false};
  std::unique_ptr<std::atomic<pid_t>[]> children_;  // each loop's compiler now, 0 between two
  int count_;
  std::vector<std::thread> loops_;
};

}  // namespace murko::bench
