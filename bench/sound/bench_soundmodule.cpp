// The sound module's cost where the game pays it, once its first frame is shown: loading
// murko-sound.so with the sound libraries, then opening its channel (which waits for the audio
// server's first answer; the null sink of tests/with-services.sh, or none). Each load is made
// by a fresh child process, since a process loads the module once.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "host/soundloader.h"

using namespace murko;

namespace {

using Clock = std::chrono::steady_clock;

struct Costs {
  double loadMs = -1;
  double openMs = -1;
};

Costs loadInAChild() {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    Costs costs;
    const auto start = Clock::now();
    SoundModule module = SoundModule::load({SOUND_MODULE_DIR});
    const auto loaded = Clock::now();
    const bool opened = module.isLoaded() && module.openChannel() != nullptr;
    const auto open = Clock::now();
    if (opened) {
      costs.loadMs = std::chrono::duration<double, std::milli>(loaded - start).count();
      costs.openMs = std::chrono::duration<double, std::milli>(open - loaded).count();
    }
    [[maybe_unused]] const auto written = ::write(pipe[1], &costs, sizeof costs);
    _exit(0);  // no destructors: the channel's threads die with the child
  }
  ::close(pipe[1]);
  Costs costs;
  if (::read(pipe[0], &costs, sizeof costs) != sizeof costs) costs = {};
  ::close(pipe[0]);
  waitpid(pid, nullptr, 0);
  return costs;
}

double middle(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Time per iteration: loading the module alone; open_ms: the channel opened after it.
void BM_LoadSoundModule(benchmark::State& state) {
  std::vector<double> load, open;
  for (auto _ : state) {
    const Costs costs = loadInAChild();
    if (costs.loadMs < 0) return state.SkipWithError("the module did not load or gave no channel");
    state.SetIterationTime(costs.loadMs / 1000);
    load.push_back(costs.loadMs);
    open.push_back(costs.openMs);
  }
  state.counters["load_ms"] = middle(load);
  state.counters["open_ms"] = middle(open);
}
BENCHMARK(BM_LoadSoundModule)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
