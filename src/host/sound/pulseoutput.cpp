#include "host/sound/pulseoutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "host/sound/streamclip.h"

namespace murko {

namespace {

// The stream asks for more every 5 ms and holds 25 ms: a new sound starts at the next
// request, and the whole path to the speaker stays within what a knock may lag its reel.
constexpr int kTargetMs = 25;
constexpr int kRequestMs = 5;
constexpr int kRetryMs = 1000;
// How long to wait at start-up for the server's first answer before going on silently.
constexpr int kFirstAnswerMs = 500;

// What the game plays first comes first: the end of loading, buttons, reel stops, refusals.
const int kConversionOrder[] = {111, 122, 106, 119, 101, 102, 103, 104, 105, 108, 109,
                                110, 112, 113, 114, 115, 116, 117, 118, 120, 121, 107};

size_t indexOf(int number) { return static_cast<size_t>(number - kFirstSound); }

// The clip that loops is resampled as a loop.
bool loops(int number) { return number == 107; }

pa_usec_t inUs(int ms) { return static_cast<pa_usec_t>(ms) * PA_USEC_PER_MSEC; }

// A moment from now, as the main loop's timers take it.
const timeval* after(pa_usec_t delay) {
  thread_local timeval when;
  pa_gettimeofday(&when);
  return pa_timeval_add(&when, delay);
}

// A lock on the main loop for a caller outside its thread.
class Locked {
 public:
  explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  ~Locked() { pa_threaded_mainloop_unlock(loop_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  pa_threaded_mainloop* loop_;
};

void dropOperation(pa_operation* operation) {
  if (operation) pa_operation_unref(operation);
}

}  // namespace

PulseOutput::PulseOutput(const SoundBank& bank, Ended ended) : ended_(std::move(ended)) {
  for (int n = kFirstSound; n <= kLastSound; ++n) clips_[indexOf(n)] = bank.clip(n);
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) return;
  pa_threaded_mainloop_set_name(loop_, "murko sound");
  {
    Locked lock(loop_);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    retry_ = api->time_new(api, nullptr, onRetry, this);
    endHeard_ = api->time_new(api, nullptr, onEndHeard, this);
    connect();
  }
  if (pa_threaded_mainloop_start(loop_) < 0) return;
  std::unique_lock lock(answerMutex_);
  answered_.wait_for(lock, std::chrono::milliseconds(kFirstAnswerMs), [this] { return firstAnswer_; });
}

PulseOutput::~PulseOutput() {
  stopping_ = true;
  if (converter_.joinable()) converter_.join();
  if (!loop_) return;
  // Stopping the loop joins its thread; nothing waits on the server, which may be gone.
  pa_threaded_mainloop_stop(loop_);
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  if (retry_) api->time_free(retry_);
  if (endHeard_) api->time_free(endHeard_);
  if (stream_) {
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
  }
  if (context_) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
  }
  pa_threaded_mainloop_free(loop_);
}

void PulseOutput::start(quint64 generation, int number, bool loop) {
  if (!loop_ || number < kFirstSound || number > kLastSound) return;
  if (!ready_[indexOf(number)].load(std::memory_order_acquire)) wanted_ = number;
  Locked lock(loop_);
  const Playing asked{static_cast<int>(indexOf(number)), 0, loop, generation};
  const bool unheard = playing_.index >= 0 && playing_.at == 0 && ready_[static_cast<size_t>(playing_.index)];
  if (unheard && stream_ && !corked_)
    next_ = asked;
  else
    playing_ = asked;
  silentBytes_ = 0;
  if (stream_ && corked_ && pa_stream_get_state(stream_) == PA_STREAM_READY) {
    const size_t room = pa_stream_writable_size(stream_);
    if (room != static_cast<size_t>(-1) && room > 0) write(room, false);
    cork(false);
  }
}

void PulseOutput::halt() {
  if (!loop_) return;
  Locked lock(loop_);
  playing_ = {};
  next_ = {};
}

void PulseOutput::connect() {
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "murko");
  pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "murko");
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
  context_ = pa_context_new_with_proplist(api, "murko", properties);
  pa_proplist_free(properties);
  if (!context_) return reconnectLater(kRetryMs);
  pa_context_set_state_callback(context_, onContextState, this);
  // Never start a server of our own: with none there, the game is silent.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) reconnectLater(kRetryMs);
}

void PulseOutput::reconnectLater(int ms) {
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  api->time_restart(retry_, after(inUs(ms)));
}

void PulseOutput::setOpen(bool open) {
  open_ = open;
  {
    std::lock_guard lock(answerMutex_);
    firstAnswer_ = true;
  }
  answered_.notify_all();
}

void PulseOutput::contextChanged() {
  switch (pa_context_get_state(context_)) {
    case PA_CONTEXT_READY:
      dropOperation(pa_context_get_server_info(context_, onServerInfo, this));
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      setOpen(false);
      reconnectLater(kRetryMs);  // the retry tears the old context down, outside its own callback
      break;
    default:
      break;
  }
}

void PulseOutput::serverInfo(const pa_server_info* info) {
  if (!info) return setOpen(false);
  if (rate_ == 0) {
    // The server's own rate, so that it need not resample; kept for later servers too.
    rate_ = static_cast<int>(info->sample_spec.rate);
    std::vector<int> order(std::begin(kConversionOrder), std::end(kConversionOrder));
    converter_ = std::thread([this, order] { convert(order); });
  }
  openStream();
}

void PulseOutput::convert(std::vector<int> order) {
  while (!order.empty() && !stopping_) {
    const int wanted = wanted_.exchange(0);
    auto next = std::find(order.begin(), order.end(), wanted);
    if (next == order.end()) next = order.begin();
    const int number = *next;
    order.erase(next);
    converted_[indexOf(number)] = toStreamFormat(clips_[indexOf(number)], rate_, loops(number));
    ready_[indexOf(number)].store(true, std::memory_order_release);
    ++convertedCount_;
  }
}

void PulseOutput::openStream() {
  const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, static_cast<uint32_t>(rate_.load()), 1};
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
  stream_ = pa_stream_new_with_proplist(context_, "murko sounds", &sampleFormat, nullptr, properties);
  pa_proplist_free(properties);
  if (!stream_) return reconnectLater(kRetryMs);
  pa_stream_set_state_callback(stream_, onStreamState, this);
  pa_stream_set_write_callback(stream_, onWrite, this);
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<uint32_t>(-1);
  attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(inUs(kTargetMs), &sampleFormat));
  attr.minreq = static_cast<uint32_t>(pa_usec_to_bytes(inUs(kRequestMs), &sampleFormat));
  attr.prebuf = 0;  // play at once, and never stop for want of data
  attr.fragsize = static_cast<uint32_t>(-1);
  corked_ = true;
  const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
  if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0) {
    pa_stream_unref(stream_);
    stream_ = nullptr;
    reconnectLater(kRetryMs);
  }
}

void PulseOutput::streamChanged() {
  switch (pa_stream_get_state(stream_)) {
    case PA_STREAM_READY:
      setOpen(true);
      // A sound asked for while there was no stream is heard now.
      if (playing_.index >= 0) {
        const size_t room = pa_stream_writable_size(stream_);
        if (room != static_cast<size_t>(-1) && room > 0) write(room, false);
        cork(false);
      }
      break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
      setOpen(false);
      reconnectLater(kRetryMs);
      break;
    default:
      break;
  }
}

void PulseOutput::cork(bool on) {
  if (!stream_) return;
  dropOperation(pa_stream_cork(stream_, on ? 1 : 0, nullptr, nullptr));
  corked_ = on;
}

void PulseOutput::write(size_t bytes, bool mayCork) {
  const size_t frames = bytes / sizeof(qint16);
  if (frames == 0) return;
  scratch_.assign(frames, 0);
  if (next_.index >= 0 && (playing_.index < 0 || playing_.at > 0)) {
    playing_ = next_;
    next_ = {};
  }
  size_t done = 0;
  bool sounded = false;
  while (done < frames && playing_.index >= 0) {
    const size_t i = static_cast<size_t>(playing_.index);
    if (!ready_[i].load(std::memory_order_acquire)) break;  // not converted yet: starts when it is
    const std::vector<qint16>& clip = converted_[i];
    if (playing_.at >= clip.size()) {
      if (playing_.loop && !clip.empty()) {
        playing_.at = 0;
        continue;
      }
      // Reported once what is queued has been heard.
      endGeneration_ = playing_.generation;
      pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
      api->time_restart(endHeard_, after(inUs(kTargetMs)));
      playing_ = {};
      break;
    }
    const size_t n = std::min(frames - done, clip.size() - playing_.at);
    std::memcpy(scratch_.data() + done, clip.data() + playing_.at, n * sizeof(qint16));
    playing_.at += n;
    done += n;
    sounded = true;
  }
  pa_stream_write(stream_, scratch_.data(), frames * sizeof(qint16), nullptr, 0, PA_SEEK_RELATIVE);
  silentBytes_ = sounded || playing_.index >= 0 ? 0 : silentBytes_ + frames * sizeof(qint16);
  // Long silence: cork, so that the idle game causes no wake-ups at all.
  if (mayCork && silentBytes_ >= pa_usec_to_bytes(inUs(kCorkAfterMs), pa_stream_get_sample_spec(stream_))) cork(true);
}

void PulseOutput::onContextState(pa_context*, void* self) { static_cast<PulseOutput*>(self)->contextChanged(); }

void PulseOutput::onServerInfo(pa_context*, const pa_server_info* info, void* self) {
  static_cast<PulseOutput*>(self)->serverInfo(info);
}

void PulseOutput::onStreamState(pa_stream*, void* self) { static_cast<PulseOutput*>(self)->streamChanged(); }

void PulseOutput::onWrite(pa_stream*, size_t bytes, void* self) {
  auto* output = static_cast<PulseOutput*>(self);
  if (output->corked_) return;  // a corked stream waits silently for the next sound
  output->write(bytes, true);
}

// Tears down what failed and starts again: the whole connection, or just the stream.
void PulseOutput::onRetry(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* self) {
  auto* output = static_cast<PulseOutput*>(self);
  api->time_restart(event, nullptr);
  if (output->stream_ && pa_stream_get_state(output->stream_) != PA_STREAM_READY) {
    pa_stream_set_state_callback(output->stream_, nullptr, nullptr);
    pa_stream_set_write_callback(output->stream_, nullptr, nullptr);
    pa_stream_disconnect(output->stream_);
    pa_stream_unref(output->stream_);
    output->stream_ = nullptr;
  }
  const bool contextReady = output->context_ && pa_context_get_state(output->context_) == PA_CONTEXT_READY;
  if (contextReady) {
    if (!output->stream_) output->openStream();
    return;
  }
  if (output->stream_) {
    pa_stream_set_state_callback(output->stream_, nullptr, nullptr);
    pa_stream_set_write_callback(output->stream_, nullptr, nullptr);
    pa_stream_unref(output->stream_);
    output->stream_ = nullptr;
  }
  if (output->context_) {
    pa_context_set_state_callback(output->context_, nullptr, nullptr);
    pa_context_disconnect(output->context_);
    pa_context_unref(output->context_);
    output->context_ = nullptr;
  }
  output->connect();
}

void PulseOutput::onEndHeard(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* self) {
  auto* output = static_cast<PulseOutput*>(self);
  api->time_restart(event, nullptr);
  if (output->ended_) output->ended_(output->endGeneration_);
}

}  // namespace murko
