#pragma once
// The game's 22 sounds, each decoded from the resources into PCM on first need and kept.
#include <QByteArray>
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace murko {

inline constexpr int kFirstSound = 101;
inline constexpr int kLastSound = 122;
inline constexpr int kSoundCount = kLastSound - kFirstSound + 1;

// How a clip's samples are laid out: interleaved frames of `channelCount()` samples.
class SoundFormat {
 public:
  enum SampleFormat { Unknown, UInt8, Int16 };

  void setSampleRate(int rate) { rate_ = rate; }
  void setChannelCount(int channels) { channels_ = channels; }
  void setSampleFormat(SampleFormat format) { sampleFormat_ = format; }
  int sampleRate() const { return rate_; }
  int channelCount() const { return channels_; }
  SampleFormat sampleFormat() const { return sampleFormat_; }

  bool isValid() const { return rate_ > 0 && channels_ > 0 && sampleFormat_ != Unknown; }
  int bytesPerFrame() const { return channels_ * (sampleFormat_ == UInt8 ? 1 : sampleFormat_ == Int16 ? 2 : 0); }
  qint64 framesForBytes(qint64 bytes) const { return isValid() ? bytes / bytesPerFrame() : 0; }
  qint64 durationForFrames(qint64 frames) const { return isValid() ? frames * 1000000 / rate_ : 0; }

 private:
  int rate_ = 0;
  int channels_ = 0;
  SampleFormat sampleFormat_ = Unknown;
};

// Decoded samples and their format; an empty clip (invalid format, no samples) plays nothing.
struct SoundClip {
  SoundFormat format;
  QByteArray pcm;

  bool isEmpty() const { return pcm.isEmpty() || !format.isValid(); }
  qint64 sampleCount() const;
  qint64 durationUs() const;
};

// One chunk of a RIFF file: its four-letter id and where its payload lies in the file.
struct RiffChunk {
  QByteArray id;
  qsizetype offset = 0;
  qsizetype size = 0;
};

// The chunks after "RIFF"/"WAVE" in file order; empty when the header is not a WAVE file's.
// A chunk that runs past the end of the file ends the list.
std::vector<RiffChunk> riffChunks(const QByteArray& file);

// A whole WAVE file to PCM: libsndfile for PCM, libmpg123 for MPEG Layer-3 (format tag 85).
// 8-bit PCM stays unsigned 8-bit; everything else becomes signed 16-bit.
SoundClip decodeWave(const QByteArray& file);

class SoundBank {
 public:
  SoundBank();  // RESOURCE_ID_101 .. RESOURCE_ID_122
  // Decodes whatever read gives for each number; an empty or broken file leaves that clip empty.
  // Nothing is read until a clip is first asked for (from any thread): a game with the sound
  // off decodes only what it plays.
  explicit SoundBank(std::function<QByteArray(int number)> read);

  static QString resourcePath(int number);     // ":/sounds/RESOURCE_ID_<number>"
  static QByteArray readResource(int number);  // the file's bytes, empty when missing

  bool isLoaded(int number) const;
  const SoundClip& clip(int number) const;  // the empty clip for a number out of range
  int decodedCount() const;
  SoundFormat format(int number) const { return clip(number).format; }
  qint64 sampleCount(int number) const { return clip(number).sampleCount(); }
  qint64 durationUs(int number) const { return clip(number).durationUs(); }

 private:
  std::function<QByteArray(int number)> read_;
  mutable std::array<SoundClip, kSoundCount> clips_;
  mutable std::array<std::once_flag, kSoundCount> decoded_;
  mutable std::atomic<int> decodedCount_{0};
};

}  // namespace murko
