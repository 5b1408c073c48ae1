#include "soundprobe.h"

#include <pulse/simple.h>

#include <algorithm>
#include <cmath>

namespace murko::probe {

namespace {
double steadySeconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }
}  // namespace

Attack attackOf(const SoundClip& clip) {
  Attack attack;
  if (clip.isEmpty()) return attack;
  const bool u8 = clip.format.sampleFormat() == SoundFormat::UInt8;
  const int channels = clip.format.channelCount();
  const qint64 frames = clip.sampleCount();
  std::vector<float> mono(static_cast<size_t>(frames));
  for (qint64 i = 0; i < frames; ++i) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) {
      const qint64 at = i * channels + c;
      sum += u8 ? (float(static_cast<quint8>(clip.pcm[at])) - 128.0f) / 128.0f
                : float(reinterpret_cast<const qint16*>(clip.pcm.constData())[at]) / 32768.0f;
    }
    mono[static_cast<size_t>(i)] = sum / float(channels);
  }
  float peak = 0;
  for (float s : mono) peak = std::max(peak, std::abs(s));
  size_t first = 0;
  while (first < mono.size() && std::abs(mono[first]) < 0.1f * peak) ++first;
  const double rate = clip.format.sampleRate();
  attack.leadSeconds = double(first) / rate;
  // Linear interpolation is enough to recognise the sound; it is no copy of the player's resampler.
  const int length = Recorder::kRate / 50;
  for (int j = 0; j < length; ++j) {
    const double x = double(first) + j * rate / Recorder::kRate;
    const auto i = static_cast<size_t>(x);
    if (i + 1 >= mono.size()) break;
    const double f = x - double(i);
    attack.pattern.push_back(float((1 - f) * mono[i] + f * mono[i + 1]));
  }
  return attack;
}

Recorder::Recorder(const std::string& source) {
  running_ = true;
  thread_ = std::thread([this, source] { run(source); });
  // Running once the first samples are in.
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (running_ && seconds() < 0.05 && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

Recorder::~Recorder() { stop(); }

void Recorder::stop() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  running_ = false;
}

void Recorder::run(const std::string& source) {
  constexpr int kChunk = kRate / 200;  // 5 ms
  const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, kRate, 1};
  int error = 0;
  // The server's own fragments, as a recorder that does not ask for low latency gets them:
  // the probe must not hurry the sink along and hide what a player leaves to it.
  pa_simple* pa = pa_simple_new(nullptr, "murko sound probe", PA_STREAM_RECORD, source.c_str(), "probe", &sampleFormat,
                                nullptr, nullptr, &error);
  if (!pa) {
    running_ = false;
    return;
  }
  std::vector<qint16> chunk(kChunk);
  while (!stopping_) {
    if (pa_simple_read(pa, chunk.data(), chunk.size() * 2, &error) < 0) break;
    const double now = steadySeconds(Clock::now());
    std::lock_guard lock(mutex_);
    for (qint16 s : chunk) samples_.push_back(float(s) / 32768.0f);
    base_ = std::min(base_, now - double(samples_.size()) / kRate);
  }
  pa_simple_free(pa);
  running_ = false;
}

double Recorder::secondsAt(Clock::time_point t) const {
  std::lock_guard lock(mutex_);
  return steadySeconds(t) - base_;
}

double Recorder::seconds() const {
  std::lock_guard lock(mutex_);
  return double(samples_.size()) / kRate;
}

bool Recorder::waitUntil(double seconds) const {
  const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 3000) + 5000);
  while (this->seconds() < seconds) {
    if (!running_ || Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::vector<float> Recorder::samples(double from, double to) const {
  std::lock_guard lock(mutex_);
  const auto a = static_cast<size_t>(std::clamp(from * kRate, 0.0, double(samples_.size())));
  const auto b = static_cast<size_t>(std::clamp(to * kRate, double(a), double(samples_.size())));
  return {samples_.begin() + static_cast<long>(a), samples_.begin() + static_cast<long>(b)};
}

Match Recorder::find(const std::vector<float>& pattern, double from, double to) const {
  Match best;
  if (pattern.empty()) return best;
  const std::vector<float> stretch = samples(from, to + double(pattern.size()) / kRate);
  double patternEnergy = 0;
  for (float p : pattern) patternEnergy += double(p) * p;
  for (size_t at = 0; at + pattern.size() <= stretch.size(); ++at) {
    double dot = 0, energy = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
      dot += double(pattern[i]) * stretch[at + i];
      energy += double(stretch[at + i]) * stretch[at + i];
    }
    if (energy <= 0) continue;
    const double score = dot / std::sqrt(energy * patternEnergy);
    if (score > best.score) best = {from + double(at) / kRate, score};
  }
  return best;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace murko::probe
