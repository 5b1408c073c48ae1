#pragma once
// Listens to what an audio server plays: records a PulseAudio source (the test null sink's
// monitor) on a thread of its own, ties every recorded sample to the steady clock, and finds
// where a clip's attack lies in the recording. Used by the sound tests and benchmarks.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/sound/soundbank.h"

namespace murko::probe {

using Clock = std::chrono::steady_clock;

// The first 20 ms of a clip from its first loud sample, at the probe's rate, and how far
// into the clip that sample lies.
struct Attack {
  std::vector<float> pattern;
  double leadSeconds = 0;
};
Attack attackOf(const SoundClip& clip);

// Where a pattern matches best inside a stretch of the recording.
struct Match {
  double seconds = -1;  // position in the recording
  double score = 0;     // normalized correlation, 1 for a perfect copy
};

class Recorder {
 public:
  static constexpr int kRate = 44100;

  explicit Recorder(const std::string& source);  // e.g. "murko.monitor"
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  bool running() const { return running_; }
  // The recording's position of a moment of the steady clock (the moment the sample was read,
  // less the quickest delivery seen: never earlier than the truth).
  double secondsAt(Clock::time_point t) const;
  // Blocks until the recording reaches the given position; false when it stopped or stalled.
  bool waitUntil(double seconds) const;
  double seconds() const;
  std::vector<float> samples(double from, double to) const;  // full scale is 1
  Match find(const std::vector<float>& pattern, double from, double to) const;
  void stop();

 private:
  void run(const std::string& source);

  std::thread thread_;
  std::atomic<bool> running_{false};
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<float> samples_;
  double base_ = 1e300;  // steady-clock seconds of sample 0
};

// The median and the largest of a set of figures.
double median(std::vector<double> values);

}  // namespace murko::probe
