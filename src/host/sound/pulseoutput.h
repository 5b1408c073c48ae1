#pragma once
// The game's one output stream on the PulseAudio server (PipeWire's pulse service serves it
// as well). Opened once and kept open. Its thread asks for real-time scheduling, so a busy
// processor wakes it as soon as the server asks; the server holds a quarter of a second of what
// is to come besides, and more after any time that ran dry (a server or machine held up as
// long). A new clip overwrites what the server has queued from just after the sample it plays
// next, so it is still heard at once. Each clip is converted once to the stream's format, on a
// thread of its own, when it is first asked for (or all of them, when the game's sound is on).
//
// The server is reached on the output's own thread: nothing waits for it, and what asks for a
// sound before the stream is open gets none. With no server the output is silent and keeps
// trying to reach one, once a second; a server that goes away is reached again the same way.
#include <QtGlobal>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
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
  // Called on the output's thread when the stream opens on a server or is lost.
  using Opened = std::function<void(bool open)>;

  // Returns at once: the server is reached on the output's thread.
  PulseOutput(const SoundBank& bank, Ended ended, Opened opened = {});
  ~PulseOutput();
  PulseOutput(const PulseOutput&) = delete;
  PulseOutput& operator=(const PulseOutput&) = delete;

  // A stream is open on a server now.
  bool isOpen() const { return open_; }
  // The stream's sample rate; 0 before a server was ever reached.
  int rate() const { return rate_; }
  // Every clip is in the stream's format.
  bool isConverted() const { return convertedCount_ == kSoundCount; }
  int convertedCount() const { return convertedCount_; }

  // All return at once: they only tell the stream's and the converter's threads what to do.
  void start(quint64 generation, int number, bool loop);
  void halt();
  // Converts every clip in the background, those the game plays first first.
  void prepareAll();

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
  size_t render(size_t frames, size_t* endAt);
  void write(size_t bytes, bool mayCork);
  void rewrite();
  void endHeardAfter(size_t frames);
  void send(int64_t back, size_t frames);
  void queueConversion(int number, bool first);
  void convertLoop();
  void setOpen(bool open);
  void cork(bool on);
  size_t queueSamples() const;
  void lengthenQueue();

  static void onContextState(pa_context* c, void* self);
  static void onServerInfo(pa_context* c, const pa_server_info* info, void* self);
  static void onStreamState(pa_stream* s, void* self);
  static void onWrite(pa_stream* s, size_t bytes, void* self);
  static void onUnderflow(pa_stream* s, void* self);
  static void onRetry(pa_mainloop_api* api, pa_time_event* e, const timeval* tv, void* self);
  static void onEndHeard(pa_mainloop_api* api, pa_time_event* e, const timeval* tv, void* self);

  const SoundBank& bank_;
  Ended ended_;
  Opened opened_;

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_time_event* retry_ = nullptr;
  pa_time_event* endHeard_ = nullptr;
  quint64 endGeneration_ = 0;

  // Converted once, on a thread of their own started at the first need; it sleeps while
  // there is nothing to convert or no server has told its rate yet.
  std::array<std::vector<qint16>, kSoundCount> converted_;
  std::array<std::atomic<bool>, kSoundCount> ready_{};
  std::thread converter_;
  std::mutex convertMutex_;
  std::condition_variable convertWake_;
  std::deque<int> toConvert_;  // clip numbers; the one playing goes first
  bool stopping_ = false;
  std::atomic<int> convertedCount_{0};
  std::atomic<int> rate_{0};

  // Under the main loop's lock. `written_` counts the samples the stream has been given (less
  // any overwritten); a new sound never overwrites the first request's worth of the one
  // before it, so each is heard, if only for a moment.
  Playing playing_;
  int queueMs_;  // what the server holds of what is to come; longer after each time it ran dry
  int64_t written_ = 0;
  int64_t keepUntil_ = 0;
  bool corked_ = true;
  size_t silentBytes_ = 0;
  std::vector<qint16> scratch_;
  // What was last written, the queue's length of it, by position modulo its size: what is
  // overwritten fades into what replaces it instead of stepping to it with a click.
  std::vector<qint16> history_;

  std::atomic<bool> open_{false};
};

}  // namespace murko
