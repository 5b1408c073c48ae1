#include "host/sound/soundplayer.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace murko {

namespace {

// Short enough for a reel-stop click to sound on time, long enough to ride out a busy moment.
constexpr qint64 kSinkBufferUs = 100'000;

// Serves one clip to an audio sink from its start, once or round and round.
class ClipSource final : public QIODevice {
 public:
  void load(const QByteArray& pcm, bool loop) {
    close();
    pcm_ = pcm;
    loop_ = loop;
    at_ = 0;
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override {
    return (loop_ ? pcm_.size() : pcm_.size() - at_) + QIODevice::bytesAvailable();
  }
  bool atEnd() const override { return !loop_ && at_ >= pcm_.size(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    qint64 done = 0;
    while (done < maxSize && !pcm_.isEmpty()) {
      if (at_ >= pcm_.size()) {
        if (!loop_) break;
        at_ = 0;
      }
      const qint64 n = std::min(maxSize - done, pcm_.size() - at_);
      std::memcpy(data + done, pcm_.constData() + at_, static_cast<size_t>(n));
      done += n;
      at_ += n;
    }
    return done;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray pcm_;
  bool loop_ = false;
  qint64 at_ = 0;
};

}  // namespace

// Lives in the player's thread: one prepared sink per sample format, one of them active.
class SoundOutput final : public QObject {
 public:
  using Finished = std::function<void(quint64 generation)>;

  SoundOutput(QAudioDevice device, std::vector<QAudioFormat> formats, Finished finished)
      : device_(std::move(device)), formats_(std::move(formats)), finished_(std::move(finished)) {}

  // Runs in the thread, so the sinks and their timers belong to it.
  void prepare() {
    for (const QAudioFormat& format : formats_) {
      auto lane = std::make_unique<Lane>();
      lane->sink = std::make_unique<QAudioSink>(device_, format);
      Lane* raw = lane.get();
      connect(lane->sink.get(), &QAudioSink::stateChanged, this,
              [this, raw](QAudio::State state) { changed(raw, state); });
      lanes_.push_back(std::move(lane));
    }
  }

  void start(quint64 generation, int index, const QByteArray& pcm, bool loop) {
    Lane* lane = lanes_[static_cast<size_t>(index)].get();
    if (active_ && active_ != lane) active_->sink->stop();
    active_ = lane;
    lane->sink->stop();
    lane->source.load(pcm, loop);
    generation_ = generation;
    reported_ = false;
    // Asked for on every start: the sink keeps what the server granted, a little less each time.
    lane->sink->setBufferSize(lane->sink->format().bytesForDuration(kSinkBufferUs));
    lane->sink->start(&lane->source);
  }

  void halt() {
    if (active_) active_->sink->stop();
    active_ = nullptr;
  }

 private:
  struct Lane {
    ClipSource source;
    std::unique_ptr<QAudioSink> sink;  // goes first, while the source it reads is still there
  };

  void changed(Lane* lane, QAudio::State state) {
    if (lane != active_ || reported_) return;
    // Idle at the clip's end leaves the last buffer playing; a failed sink just ends the sound.
    const bool ended = (state == QAudio::IdleState && lane->source.atEnd()) ||
                       (state == QAudio::StoppedState && lane->sink->error() != QAudio::NoError);
    if (!ended) return;
    reported_ = true;
    finished_(generation_);
  }

  QAudioDevice device_;
  std::vector<QAudioFormat> formats_;
  Finished finished_;
  std::vector<std::unique_ptr<Lane>> lanes_;
  Lane* active_ = nullptr;
  quint64 generation_ = 0;
  bool reported_ = false;
};

SoundPlayer::SoundPlayer(const SoundBank& bank, QObject* parent) : QObject(parent) {
  std::vector<QAudioFormat> formats;
  for (int n = kFirstSound; n <= kLastSound; ++n) {
    const size_t i = static_cast<size_t>(n - kFirstSound);
    clips_[i] = bank.clip(n);
    if (clips_[i].isEmpty()) continue;
    auto it = std::find(formats.begin(), formats.end(), clips_[i].format);
    lanes_[i] = static_cast<int>(it - formats.begin());
    if (it == formats.end()) formats.push_back(clips_[i].format);
  }
  if (formats.empty() || QMediaDevices::audioOutputs().isEmpty()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;

  output_ = new SoundOutput(device, std::move(formats), [this](quint64 generation) {
    QMetaObject::invokeMethod(
        this, [this, generation] { finished(generation); }, Qt::QueuedConnection);
  });
  output_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, output_, &QObject::deleteLater);
  thread_.setObjectName(QStringLiteral("murko sound"));
  thread_.start();
  QMetaObject::invokeMethod(
      output_, [output = output_] { output->prepare(); }, Qt::QueuedConnection);
}

SoundPlayer::~SoundPlayer() {
  thread_.quit();
  thread_.wait();
}

void SoundPlayer::play(int number, bool loop) {
  if (!output_ || number < kFirstSound || number > kLastSound) return;
  const size_t i = static_cast<size_t>(number - kFirstSound);
  if (clips_[i].isEmpty()) return;
  const quint64 generation = ++generation_;
  QMetaObject::invokeMethod(
      output_,
      [output = output_, generation, lane = lanes_[i], pcm = clips_[i].pcm, loop] {
        output->start(generation, lane, pcm, loop);
      },
      Qt::QueuedConnection);
  setPlaying(number, loop);
}

void SoundPlayer::stop() {
  if (!output_) return;
  ++generation_;
  QMetaObject::invokeMethod(
      output_, [output = output_] { output->halt(); }, Qt::QueuedConnection);
  setPlaying(0, false);
}

void SoundPlayer::finished(quint64 generation) {
  if (generation == generation_) setPlaying(0, false);
}

void SoundPlayer::setPlaying(int number, bool loop) {
  const bool changed = number != playing_;
  playing_ = number;
  looping_ = loop;
  if (changed) emit playingChanged(number);
}

}  // namespace murko
