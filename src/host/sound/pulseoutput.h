#pragma once
// The game's one output stream on the PulseAudio server (PipeWire's pulse service serves it
// as well). Opened once and kept open; the server pulls samples from it on the stream's own
// thread, so a caller that sleeps never starves it. A new clip overwrites what the server
// has not played yet, so it is heard at once; the clip's samples were converted once to the
// stream's format, and playing is only a switch of which samples the stream reads.
//
// With no server the output is silent and keeps trying to reach one, once a second; a
// server that goes away is reached again the same way.
#include <QtGlobal>

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "host/sound/soundbank.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_time_event;
struct pa_server_info;
struct pa_mainloop_api;
struct timeval;

namespace murko {

class PulseOutput {
 public:
  // Called on the output's thread when a clip that does not loop has been played to its end.
  using Ended = std::function<void(quint64 generation)>;

  // Waits for the first answer of the server (a few milliseconds; at once when there is none).
  PulseOutput(const SoundBank& bank, Ended ended);
  ~PulseOutput();
  PulseOutput(const PulseOutput&) = delete;
  PulseOutput& operator=(const PulseOutput&) = delete;

  // A stream is open on a server now.
  bool isOpen() const { return open_; }
  // The stream's sample rate; 0 before a server was ever reached.
  int rate() const { return rate_; }
  // Every clip is in the stream's format.
  bool isConverted() const { return convertedCount_ == kSoundCount; }

  // Both return at once: they only tell the stream's thread what to read next.
  void start(quint64 generation, int number, bool loop);
  void halt();

  // Silence this long and the stream is corked (no wake-ups at all); a new sound uncorks it.
  static constexpr int kCorkAfterMs = 2000;

 private:
  struct Playing {
    int index = -1;  // -1: silence
    size_t at = 0;
    bool loop = false;
    quint64 generation = 0;
  };

  void connect();
  void reconnectLater(int ms);
  void contextChanged();
  void serverInfo(const pa_server_info* info);
  void openStream();
  void streamChanged();
  void write(size_t bytes, bool overwrite);
  void convert(std::vector<int> order);
  void setOpen(bool open);
  void cork(bool on);

  static void onContextState(pa_context* c, void* self);
  static void onServerInfo(pa_context* c, const pa_server_info* info, void* self);
  static void onStreamState(pa_stream* s, void* self);
  static void onWrite(pa_stream* s, size_t bytes, void* self);
  static void onRetry(pa_mainloop_api* api, pa_time_event* e, const timeval* tv, void* self);
  static void onEndHeard(pa_mainloop_api* api, pa_time_event* e, const timeval* tv, void* self);

  std::array<SoundClip, kSoundCount> clips_;
  Ended ended_;

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_time_event* retry_ = nullptr;
  pa_time_event* endHeard_ = nullptr;
  quint64 endGeneration_ = 0;

  // Converted once, on a thread of their own, in the order the game needs them first.
  std::array<std::vector<qint16>, kSoundCount> converted_;
  std::array<std::atomic<bool>, kSoundCount> ready_{};
  std::thread converter_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> wanted_{0};  // a clip asked for before its turn is converted next
  std::atomic<int> convertedCount_{0};
  std::atomic<int> rate_{0};

  // Under the main loop's lock. A sound asked for before the one ahead of it has been given
  // a single period waits for the next one: each is heard, if only for a period.
  Playing playing_;
  Playing next_;
  bool corked_ = true;
  size_t silentBytes_ = 0;
  std::vector<qint16> scratch_;

  std::atomic<bool> open_{false};
  std::mutex answerMutex_;
  std::condition_variable answered_;
  bool firstAnswer_ = false;
};

}  // namespace murko
