// The sounds: their cost at start-up, how soon a requested sound is heard, and what the
// player costs while nothing plays. The last two need the null sink of tests/with-services.sh.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "busyloops.h"
#include "host/sound/soundbank.h"
#include "host/sound/soundplayer.h"
#include "host/sound/streamclip.h"
#include "sound/soundprobe.h"

using namespace murko;

namespace {

// Every one of the 22 clips decoded (a game with its sound on does it once, in the background).
void BM_LoadSoundBank(benchmark::State& state) {
  for (auto _ : state) {
    SoundBank bank;
    for (int n = kFirstSound; n <= kLastSound; ++n) benchmark::DoNotOptimize(bank.sampleCount(n));
  }
}
BENCHMARK(BM_LoadSoundBank)->Unit(benchmark::kMillisecond);

// One clip from its file bytes: 107 the longest PCM, 120 the MPEG Layer-3, 122 the one with extra chunks.
void BM_DecodeClip(benchmark::State& state) {
  const QByteArray file = SoundBank::readResource(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SoundClip clip = decodeWave(file);
    benchmark::DoNotOptimize(clip.pcm.constData());
  }
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_DecodeClip)->Arg(107)->Arg(120)->Arg(122)->Unit(benchmark::kMicrosecond);

// All 22 clips to the stream's format at the usual server rates (on the player's converter thread).
void BM_ConvertAllClips(benchmark::State& state) {
  const SoundBank bank;
  const int rate = static_cast<int>(state.range(0));
  for (auto _ : state)
    for (int n = kFirstSound; n <= kLastSound; ++n)
      benchmark::DoNotOptimize(toStreamFormat(bank.clip(n), rate, n == 107));
}
BENCHMARK(BM_ConvertAllClips)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every clip converted, as a game with its sound on has them; false with no server.
bool converted(SoundPlayer& player) {
  player.prepare();
  while (!player.isReady() && player.hasOutput()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return player.hasOutput();
}

const std::string& sink() {
  static const std::string name = qEnvironmentVariable("MURKO_TEST_PULSE_SINK").toStdString();
  return name;
}

// From play() to the clip's first sample in the recording of the null sink, over 50 plays.
// arg 0: a sound every 250 ms (the stream running); arg 1: each after 3 s of quiet (corked).
void BM_PlayToFirstSample(benchmark::State& state) {
  if (sink().empty()) return state.SkipWithError("no null sink (run through make bench)");
  const SoundBank bank;
  SoundPlayer player(bank);
  if (!converted(player)) return state.SkipWithError("the player reached no server");
  probe::Recorder recording(sink() + ".monitor");
  const bool afterQuiet = state.range(0) == 1;
  const int plays = afterQuiet ? 8 : 50;
  std::vector<double> ms;
  int lost = 0;
  for (auto _ : state) {
    for (int i = 0; i < plays; ++i) {
      const int number = i % 2 ? 106 : 122;
      std::this_thread::sleep_for(std::chrono::milliseconds(afterQuiet ? 3000 : 250));
      const probe::Attack attack = probe::attackOf(bank.clip(number));
      const auto asked = probe::Clock::now();
      player.play(number, false);
      const double due = recording.secondsAt(asked) + attack.leadSeconds;
      recording.waitUntil(due + 0.3);
      const probe::Match heard = recording.find(attack.pattern, due - 0.02, due + 0.25);
      if (heard.score < 0.6)
        ++lost;
      else
        ms.push_back((heard.seconds - due) * 1000);
    }
  }
  state.counters["median_ms"] = probe::median(ms);
  state.counters["max_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
  state.counters["lost"] = lost;
}
BENCHMARK(BM_PlayToFirstSample)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The player's share of one core over 10 s with nothing playing: arg 0 sound off (nothing was
// ever played), arg 1 sound on (a click just before).
void BM_IdleCpu(benchmark::State& state) {
  if (sink().empty()) return state.SkipWithError("no null sink (run through make bench)");
  const SoundBank bank;
  SoundPlayer player(bank);
  if (!converted(player)) return state.SkipWithError("the player reached no server");
  double share = 0;
  for (auto _ : state) {
    if (state.range(0) == 1) player.play(122, false);
    const double cpu = cpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    share = (cpuSeconds() - cpu) / std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
  }
  state.counters["cpu_percent"] = share * 100;
}
BENCHMARK(BM_IdleCpu)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs of digital silence of at least `shortest` seconds in a stretch of the recording.
std::vector<double> silences(const std::vector<float>& s, double shortest) {
  std::vector<double> runs;
  size_t run = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && s[i] == 0.0f) {
      ++run;
      continue;
    }
    if (double(run) / probe::Recorder::kRate >= shortest) runs.push_back(double(run) / probe::Recorder::kRate);
    run = 0;
  }
  return runs;
}

// A free-spin series' worth of sound beside two busy loops: the looping theme (107) for 60 s
// in all, cut every 5 s by a reel knock (106) and started again. Counted:
// runs of digital silence of 5 ms or more inside the theme (a stream that ran dry), and how
// soon each sound was heard. With `compilers`, two compilers run in turn beside the busy
// loops too, as a build would.
void loopBeside(benchmark::State& state, int compilers) {
  if (sink().empty()) return state.SkipWithError("no null sink (run through make bench)");
  const SoundBank bank;
  SoundPlayer player(bank);
  if (!converted(player)) return state.SkipWithError("the player reached no server");
  // The theme's own silences, as the null sink's rate has it (none, so every one heard is a gap).
  std::vector<float> theme;
  for (qint16 v : toStreamFormat(bank.clip(107), probe::Recorder::kRate, true)) theme.push_back(float(v) / 32768.0f);
  const std::vector<double> own = silences(theme, 0.005);
  probe::Recorder recording(sink() + ".monitor");
  std::vector<double> onsets, gaps;
  int lost = 0;
  for (auto _ : state) {
    bench::BusyLoops busy(2);
    bench::CompilerLoops build(compilers, MURKO_SOURCE_DIR "/src/core/par.cpp", MURKO_SOURCE_DIR "/src");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto heard = [&](int number, probe::Clock::time_point asked) {
      const probe::Attack attack = probe::attackOf(bank.clip(number));
      const double due = recording.secondsAt(asked) + attack.leadSeconds;
      recording.waitUntil(due + 0.3);
      const probe::Match match = recording.find(attack.pattern, due - 0.02, due + 0.25);
      if (match.score < 0.6) {
        ++lost;
        return -1.0;
      }
      onsets.push_back((match.seconds - due) * 1000);
      return match.seconds - attack.leadSeconds;
    };
    for (int round = 0; round < 12; ++round) {
      const auto asked = probe::Clock::now();
      player.play(107, true);
      const double start = heard(107, asked);
      std::this_thread::sleep_until(asked + std::chrono::milliseconds(5000));
      const double end = recording.secondsAt(probe::Clock::now());
      if (start >= 0)
        for (double gap : silences(recording.samples(start + 0.05, end), 0.005)) gaps.push_back(gap * 1000);
      const auto knocked = probe::Clock::now();
      player.play(106, false);
      heard(106, knocked);
      std::this_thread::sleep_until(knocked + std::chrono::milliseconds(400));
    }
    player.stop();
  }
  state.counters["gaps"] = double(gaps.size());
  state.counters["longest_gap_ms"] = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
  state.counters["onset_median_ms"] = probe::median(onsets);
  state.counters["onset_max_ms"] = onsets.empty() ? 0 : *std::max_element(onsets.begin(), onsets.end());
  state.counters["lost"] = lost;
  state.counters["own_silences"] = double(own.size());
}

void BM_LoopUnderLoad(benchmark::State& state) { loopBeside(state, 0); }
BENCHMARK(BM_LoopUnderLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LoopUnderBuild(benchmark::State& state) { loopBeside(state, 2); }
BENCHMARK(BM_LoopUnderBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
