// From exec to the first painted frame, under a real X server (the test display of
// tests/with-services.sh): the game against a bare Qt window of the same size. The frame
// counts as painted when a pixel inside the window's content changes on the screen.
// Also reports each program's resident memory once it has painted, and how soon the game's
// process ends once its shutdown has saved the store.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

unsigned long pixelAt(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

long residentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

// Starts the program in a fresh HOME and returns the seconds until its window is painted.
// `language` is the desktop's (LANGUAGE): English loads no translation, another one its own.
double firstFrame(const char* program, Display* display, unsigned long before, long& rssKiB, bool noAudio,
                  const char* language) {
  char home[] = "/tmp/murko-bench-home.XXXXXX";
  if (!mkdtemp(home)) return -1;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("HOME", home, 1);
    setenv("XDG_CONFIG_HOME", home, 1);
    unsetenv("QT_QPA_PLATFORM");
    setenv("LANGUAGE", language, 1);
    if (noAudio) setenv("PULSE_SERVER", "unix:/nonexistent/murko-bench", 1);  // an audio server that is not there
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  double seconds = -1;
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    if (pixelAt(display, 400, 300) != before) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  rssKiB = residentKiB(pid);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  std::system((std::string("rm -rf ") + home).c_str());
  // Let the screen go back to its root colour before the next start.
  for (int i = 0; i < 2000 && pixelAt(display, 400, 300) != before; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return seconds;
}

void BM_FirstFrame(benchmark::State& state, const char* program, bool noAudio = false, const char* language = "en") {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    state.SkipWithError("no X display (run through make bench)");
    return;
  }
  // The root window's colour where the windows will paint, taken while no window is there.
  static const unsigned long root = pixelAt(display, 400, 300);
  long rss = 0;
  for (auto _ : state) {
    const double seconds = firstFrame(program, display, root, rss, noAudio, language);
    if (seconds < 0) {
      state.SkipWithError("the window never painted");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["rss_MiB"] = static_cast<double>(rss) / 1024.0;
  XCloseDisplay(display);
}

BENCHMARK_CAPTURE(BM_FirstFrame, game, MURKO_BINARY)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrame, game_without_audio_server, MURKO_BINARY, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->Unit(benchmark::kMillisecond);
// The same start in German: the translations loaded beside the pictures.
BENCHMARK_CAPTURE(BM_FirstFrame, game_in_german, MURKO_BINARY, false, "de")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrame, bare_qt_window, BARE_WINDOW_BINARY)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

// One start of a program, measured: its first frame, then two seconds of idling.
struct Start {
  double firstFrameMs = -1;
  double cpuSeconds = 0;  // user and system time of all its threads, start to idle end
  double rssMiB = 0;      // resident once it has idled
};

Start startAndIdle(const char* program, Display* display, unsigned long before, const std::string& home) {
  Start result;
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    if (pixelAt(display, 400, 300) != before) {
      result.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  result.rssMiB = static_cast<double>(residentKiB(pid)) / 1024.0;
  kill(pid, SIGKILL);
  rusage usage{};
  int status = 0;
  wait4(pid, &status, 0, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  for (int i = 0; i < 2000 && pixelAt(display, 400, 300) != before; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return result;
}

double middle(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The game and a bare window of its size started in turns, so that both see the same machine:
// the game's first frame, CPU for start and 2 s of idling and resident memory as ratios of the
// bare window's (medians of 7 each). Cold: a fresh HOME each time, nothing cached. Warm: the
// game's HOME kept from start to start. MURKO_BENCH_GAME names another build of the game to
// compare the same way.
void BM_GameAgainstBareWindow(benchmark::State& state) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return state.SkipWithError("no X display (run through make bench)");
  static const unsigned long root = pixelAt(display, 400, 300);
  const char* other = std::getenv("MURKO_BENCH_GAME");
  const char* game = other && *other ? other : MURKO_BINARY;
  const bool warm = state.range(0) == 1;
  const auto freshHome = [] {
    char home[] = "/tmp/murko-bench-home.XXXXXX";
    return std::string(mkdtemp(home) ? home : "");
  };
  const std::string gameHome = freshHome();
  if (warm) startAndIdle(game, display, root, gameHome);  // the first start fills the HOME
  std::vector<double> frame, cpu, rss, bareFrame, bareCpu, bareRss;
  for (auto _ : state) {
    for (int round = 0; round < 7; ++round) {
      const std::string home = warm ? gameHome : freshHome();
      const Start g = startAndIdle(game, display, root, home);
      if (!warm) std::system(("rm -rf " + home).c_str());
      const std::string bareHome = freshHome();
      const Start b = startAndIdle(BARE_WINDOW_BINARY, display, root, bareHome);
      std::system(("rm -rf " + bareHome).c_str());
      if (g.firstFrameMs < 0 || b.firstFrameMs < 0) return state.SkipWithError("a window never painted");
      frame.push_back(g.firstFrameMs), cpu.push_back(g.cpuSeconds), rss.push_back(g.rssMiB);
      bareFrame.push_back(b.firstFrameMs), bareCpu.push_back(b.cpuSeconds), bareRss.push_back(b.rssMiB);
    }
  }
  std::system(("rm -rf " + gameHome).c_str());
  state.counters["frame_ms"] = middle(frame);
  state.counters["bare_frame_ms"] = middle(bareFrame);
  state.counters["frame_ratio"] = middle(frame) / middle(bareFrame);
  state.counters["cpu_s"] = middle(cpu);
  state.counters["bare_cpu_s"] = middle(bareCpu);
  state.counters["cpu_ratio"] = middle(cpu) / middle(bareCpu);
  state.counters["rss_MiB"] = middle(rss);
  state.counters["bare_rss_MiB"] = middle(bareRss);
  state.counters["rss_ratio"] = middle(rss) / middle(bareRss);
  std::ifstream loadavg("/proc/loadavg");
  double load = 0;
  loadavg >> load;
  state.counters["load_1min"] = load;
  XCloseDisplay(display);
}
BENCHMARK(BM_GameAgainstBareWindow)->ArgName("warm")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

double msSince(Clock::time_point t, Clock::time_point now = Clock::now()) {
  return std::chrono::duration<double, std::milli>(now - t).count();
}

// Starts the game, lets it paint, then ends it as a logout does (SIGTERM: the game's own
// shutdown). Returns the milliseconds from the store's save to the end of the process, and in
// `total` those from the signal.
double exitAfterSave(Display* display, unsigned long before, bool soundOn, double& total) {
  char home[] = "/tmp/murko-bench-home.XXXXXX";
  if (!mkdtemp(home)) return -1;
  const std::filesystem::path store = std::filesystem::path(home) / "zelto.ini";
  std::ofstream(store) << "[player1]\nsoundonoff=" << (soundOn ? "-1" : "0") << "\n";
  const auto written = std::filesystem::last_write_time(store);
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("HOME", home, 1);
    setenv("XDG_CONFIG_HOME", home, 1);
    unsetenv("QT_QPA_PLATFORM");
    execl(MURKO_BINARY, MURKO_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto start = Clock::now();
  while (pixelAt(display, 400, 300) == before && msSince(start) < 20000)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the start-up sound is playing
  const auto signalled = Clock::now();
  kill(pid, SIGTERM);
  Clock::time_point saved{}, ended{};
  int status = 0;
  while (msSince(signalled) < 10000) {
    std::error_code error;
    if (saved == Clock::time_point{} && std::filesystem::last_write_time(store, error) != written && !error)
      saved = Clock::now();
    if (waitpid(pid, &status, WNOHANG) == pid) {
      ended = Clock::now();
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (ended == Clock::time_point{}) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  std::system((std::string("rm -rf ") + home).c_str());
  for (int i = 0; i < 2000 && pixelAt(display, 400, 300) != before; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (ended == Clock::time_point{} || saved == Clock::time_point{}) return -1;
  total = msSince(signalled, ended);
  return msSince(saved, ended);
}

// arg: sound off (0) or on (1). The time is from the store's save to the end of the process.
void BM_ExitAfterSave(benchmark::State& state) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    state.SkipWithError("no X display (run through make bench)");
    return;
  }
  static const unsigned long root = pixelAt(display, 400, 300);
  double total = 0, worst = 0;
  for (auto _ : state) {
    const double ms = exitAfterSave(display, root, state.range(0) == 1, total);
    if (ms < 0) {
      state.SkipWithError("the game did not save and end");
      break;
    }
    worst = std::max(worst, ms);
    state.SetIterationTime(ms / 1000);
  }
  state.counters["from_signal_ms"] = total;
  state.counters["worst_ms"] = worst;
  XCloseDisplay(display);
}
BENCHMARK(BM_ExitAfterSave)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
