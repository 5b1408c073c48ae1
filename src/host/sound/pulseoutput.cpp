#include "host/sound/pulseoutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/sound/realtime.h"
#include "host/sound/streamclip.h"

namespace murko {

namespace {

// The server holds this much of what is to come: a stream's thread kept off the processor for
// less than that leaves no gap. A new sound does not wait behind it: it overwrites the queue
// from just after what the server has already taken (see rewrite()).
constexpr int kQueueMs = 250;
// Each time the queue still runs dry (the server itself, or the whole machine, held up longer
// than that) it doubles, up to this. A longer queue costs no latency, since a new sound
// overwrites it; only a little more to render at each new sound.
constexpr int kLongestQueueMs = 1000;
// The server asks for more every 5 ms and keeps no more than that in the sink (early
// requests), so that what is overwritten is heard within a few milliseconds.
constexpr int kRequestMs = 5;
// What the server may have taken but not yet told us: a request in flight and the sink's own.
constexpr int kTakenMs = 2 * kRequestMs;
constexpr int kRetryMs = 1000;
constexpr size_t kNoEnd = static_cast<size_t>(-1);
// A sound that replaces another fades in over this long while the other fades out.
constexpr int kCrossfadeUs = 3000;
// A sound replaced at once by the next (a reel's knock by the Moon's sound as reel 3 stops) is
// heard this long first: its attack, past any lead-in, instead of a click.
constexpr int kHeardAtLeastMs = 20;

// What the game plays first comes first: the end of loading, buttons, reel stops, refusals.
const int kConversionOrder[] = {111, 122, 106, 119, 101, 102, 103, 104, 105, 108, 109,
                                110, 112, 113, 114, 115, 116, 117, 118, 120, 121, 107};

size_t indexOf(int number) { return static_cast<size_t>(number - kFirstSound); }

// The clip that loops is resampled as a loop.
bool loops(int number) { return number == 107; }

pa_usec_t inUs(int ms) { return static_cast<pa_usec_t>(ms) * PA_USEC_PER_MSEC; }

// The stream is mono, 16-bit, at the server's rate: a duration as a count of its samples.
size_t samplesIn(pa_usec_t duration, int rate) {
  return static_cast<size_t>(duration * static_cast<pa_usec_t>(rate) / PA_USEC_PER_SEC);
}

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

PulseOutput::PulseOutput(const SoundBank& bank, Ended ended, Opened opened)
    : bank_(bank), ended_(std::move(ended)), opened_(std::move(opened)), queueMs_(kQueueMs) {
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) return;
  pa_threaded_mainloop_set_name(loop_, "murko sound");
  Locked lock(loop_);
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  // The first connection is the first retry, due at once: made on the loop's thread, so that
  // a server that is slow or held never holds the caller.
  retry_ = api->time_new(api, after(0), onRetry, this);
  endHeard_ = api->time_new(api, nullptr, onEndHeard, this);
  if (pa_threaded_mainloop_start(loop_) < 0) return;
  // Asked on the loop's own thread, without the lock, so that a sound started meanwhile never
  // waits on the system bus; queued under it, or the loop would free the request before it is complete.
  pa_threaded_mainloop_once_unlocked(
      loop_, [](pa_threaded_mainloop*, void*) { makeThisThreadRealtime(); }, nullptr);
}

PulseOutput::~PulseOutput() {
  {
    std::lock_guard lock(convertMutex_);
    stopping_ = true;
  }
  convertWake_.notify_all();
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
  queueConversion(number, true);
  Locked lock(loop_);
  playing_ = {static_cast<int>(indexOf(number)), 0, loop, generation};
  silentBytes_ = 0;
  if (stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY) {
    rewrite();
    if (corked_) cork(false);
  }
}

void PulseOutput::halt() {
  if (!loop_) return;
  Locked lock(loop_);
  playing_ = {};
  // What was queued of the sound would still be heard for a quarter of a second.
  if (stream_ && !corked_ && pa_stream_get_state(stream_) == PA_STREAM_READY) rewrite();
}

void PulseOutput::prepareAll() {
  if (!loop_) return;
  for (int number : kConversionOrder) queueConversion(number, false);
}

void PulseOutput::queueConversion(int number, bool first) {
  if (ready_[indexOf(number)].load(std::memory_order_acquire)) return;
  {
    std::lock_guard lock(convertMutex_);
    const auto queued = std::find(toConvert_.begin(), toConvert_.end(), number);
    if (first) {
      if (queued != toConvert_.end()) toConvert_.erase(queued);
      toConvert_.push_front(number);
    } else if (queued == toConvert_.end()) {
      toConvert_.push_back(number);
    }
    if (!converter_.joinable()) converter_ = std::thread([this] { convertLoop(); });
  }
  convertWake_.notify_one();
}

void PulseOutput::convertLoop() {
  for (;;) {
    int number = 0;
    {
      std::unique_lock lock(convertMutex_);
      convertWake_.wait(lock, [this] { return stopping_ || (!toConvert_.empty() && rate_ > 0); });
      if (stopping_) return;
      number = toConvert_.front();
      toConvert_.pop_front();
    }
    const size_t i = indexOf(number);
    if (ready_[i].load(std::memory_order_acquire)) continue;
    converted_[i] = toStreamFormat(bank_.clip(number), rate_, loops(number));
    ready_[i].store(true, std::memory_order_release);
    ++convertedCount_;
    // A sound asked for before it was ready starts now, not behind the silence queued for it.
    Locked lock(loop_);
    if (playing_.index == static_cast<int>(i) && playing_.at == 0 && stream_ && !corked_ &&
        pa_stream_get_state(stream_) == PA_STREAM_READY)
      rewrite();
  }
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
  if (open != open_.exchange(open) && opened_) opened_(open);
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
    {
      std::lock_guard lock(convertMutex_);
      rate_ = static_cast<int>(info->sample_spec.rate);
    }
    convertWake_.notify_all();
  }
  openStream();
}

void PulseOutput::openStream() {
  const pa_sample_spec sampleFormat{PA_SAMPLE_S16NE, static_cast<uint32_t>(rate_.load()), 1};
  history_.assign(queueSamples(), 0);
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
  stream_ = pa_stream_new_with_proplist(context_, "murko sounds", &sampleFormat, nullptr, properties);
  pa_proplist_free(properties);
  if (!stream_) return reconnectLater(kRetryMs);
  pa_stream_set_state_callback(stream_, onStreamState, this);
  pa_stream_set_write_callback(stream_, onWrite, this);
  pa_stream_set_underflow_callback(stream_, onUnderflow, this);
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<uint32_t>(-1);
  attr.tlength = static_cast<uint32_t>(queueSamples() * sizeof(qint16));
  attr.minreq = static_cast<uint32_t>(samplesIn(inUs(kRequestMs), rate_) * sizeof(qint16));
  attr.prebuf = 0;  // play at once, and never stop for want of data
  attr.fragsize = static_cast<uint32_t>(-1);
  corked_ = true;
  written_ = 0;
  keepUntil_ = 0;

  // Early requests: the sink keeps one request's worth, the rest stays in the stream's queue
  // where a new sound can overwrite it.
  const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_EARLY_REQUESTS | PA_STREAM_START_CORKED);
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
        rewrite();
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

// Fills the scratch buffer from the sound playing; the rest is silence. `endAt` tells where a
// clip that does not loop ended, kNoEnd when none did. Returns the frames that sounded.
size_t PulseOutput::render(size_t frames, size_t* endAt) {
  scratch_.assign(frames, 0);
  *endAt = kNoEnd;
  size_t done = 0;
  while (done < frames && playing_.index >= 0) {
    const size_t i = static_cast<size_t>(playing_.index);
    if (!ready_[i].load(std::memory_order_acquire)) break;  // not converted yet: starts when it is
    const std::vector<qint16>& clip = converted_[i];
    if (playing_.at >= clip.size()) {
      if (playing_.loop && !clip.empty()) {
        playing_.at = 0;
        continue;
      }
      *endAt = done;
      endGeneration_ = playing_.generation;
      playing_ = {};
      break;
    }
    const size_t n = std::min(frames - done, clip.size() - playing_.at);
    std::memcpy(scratch_.data() + done, clip.data() + playing_.at, n * sizeof(qint16));
    playing_.at += n;
    done += n;
  }
  return done;
}

// The end of a clip is reported once the samples queued before it have been heard.
void PulseOutput::endHeardAfter(size_t frames) {
  const pa_usec_t queued = static_cast<pa_usec_t>(frames) * PA_USEC_PER_SEC / static_cast<pa_usec_t>(rate_.load());
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  api->time_restart(endHeard_, after(queued + inUs(kRequestMs)));
}

// What the server asked for, from where the sound has got to.
void PulseOutput::write(size_t bytes, bool mayCork) {
  const size_t frames = bytes / sizeof(qint16);
  if (frames == 0) return;
  const size_t target = queueSamples();
  const size_t queued = target > frames ? target - frames : 0;
  size_t endAt = kNoEnd;
  const size_t sounded = render(frames, &endAt);
  send(0, frames);
  if (endAt != kNoEnd) endHeardAfter(queued + endAt);
  silentBytes_ = sounded > 0 || playing_.index >= 0 ? 0 : silentBytes_ + bytes;
  // Long silence: cork, so that the idle game causes no wake-ups at all.
  if (mayCork && silentBytes_ >= samplesIn(inUs(kCorkAfterMs), rate_) * sizeof(qint16)) cork(true);
}

// The scratch buffer to the stream, `back` samples before the end of what was written.
void PulseOutput::send(int64_t back, size_t frames) {
  pa_stream_write(stream_, scratch_.data(), frames * sizeof(qint16), nullptr, -back * static_cast<int64_t>(sizeof(qint16)),
                  PA_SEEK_RELATIVE);
  for (size_t k = 0; k < frames; ++k)
    history_[static_cast<size_t>(written_ + static_cast<int64_t>(k)) % history_.size()] = scratch_[k];
  written_ += static_cast<int64_t>(frames);
}

// A new sound (or silence) replaces what is queued. The server may already have taken up to
// kTakenMs of the queue without telling us: that part stays as it was, everything after it is
// overwritten, and the queue is filled up to its full length again. The seek is relative to
// what this client has written (not to the server's read position), so that the library's
// count of what the server still wants stays exact and the queue stays full.
void PulseOutput::rewrite() {
  const auto target = static_cast<int64_t>(queueSamples());
  const auto taken = static_cast<int64_t>(samplesIn(inUs(kTakenMs), rate_));
  size_t room = pa_stream_writable_size(stream_);
  if (room == static_cast<size_t>(-1)) room = 0;
  const int64_t queued = std::max<int64_t>(0, target - static_cast<int64_t>(room / sizeof(qint16)));
  const int64_t back = std::clamp<int64_t>(std::min(queued - taken, written_ - keepUntil_), 0,
                                          std::min<int64_t>(queued, static_cast<int64_t>(history_.size())));
  written_ -= back;
  keepUntil_ = written_ + static_cast<int64_t>(samplesIn(inUs(kHeardAtLeastMs), rate_));
  const auto frames = static_cast<size_t>(std::max<int64_t>(target - (queued - back), 1));
  size_t endAt = kNoEnd;
  render(frames, &endAt);
  // written_ was moved back already: the old samples from there on are those replaced.
  const size_t fade = std::min<size_t>({frames, static_cast<size_t>(back), samplesIn(kCrossfadeUs, rate_)});
  for (size_t k = 0; k < fade; ++k) {
    const qint16 old = history_[static_cast<size_t>(written_ + static_cast<int64_t>(k)) % history_.size()];
    const double in = double(k + 1) / double(fade + 1);
    scratch_[k] = static_cast<qint16>(std::lround(old * (1 - in) + scratch_[k] * in));
  }
  send(back, frames);
  if (endAt != kNoEnd) endHeardAfter(static_cast<size_t>(queued - back) + endAt);
}

size_t PulseOutput::queueSamples() const { return samplesIn(inUs(queueMs_), rate_); }

// The queue ran dry: it is made longer, what was written of it kept where the longer history
// finds it, and the server asks for the rest at once.
void PulseOutput::lengthenQueue() {
  if (queueMs_ >= kLongestQueueMs) return;
  queueMs_ = std::min(2 * queueMs_, kLongestQueueMs);
  std::vector<qint16> longer(queueSamples(), 0);
  const auto kept = std::min<int64_t>(written_, static_cast<int64_t>(history_.size()));
  for (int64_t at = written_ - kept; at < written_; ++at)
    longer[static_cast<size_t>(at) % longer.size()] = history_[static_cast<size_t>(at) % history_.size()];
  history_ = std::move(longer);
  pa_buffer_attr attr = *pa_stream_get_buffer_attr(stream_);
  attr.tlength = static_cast<uint32_t>(queueSamples() * sizeof(qint16));
  dropOperation(pa_stream_set_buffer_attr(stream_, &attr, nullptr, nullptr));
}

void PulseOutput::onUnderflow(pa_stream*, void* self) {
  static_cast<PulseOutput*>(self)->lengthenQueue();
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
