#pragma once
// The game's 22 sounds, decoded once from the resources into PCM kept in memory.
#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace murko {

inline constexpr int kFirstSound = 101;
inline constexpr int kLastSound = 122;
inline constexpr int kSoundCount = kLastSound - kFirstSound + 1;

// Decoded samples and their format; an empty clip (invalid format, no samples) plays nothing.
struct SoundClip {
  QAudioFormat format;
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
  SoundBank();  // reads and decodes RESOURCE_ID_101 .. RESOURCE_ID_122
  // Decodes whatever read gives for each number; an empty or broken file leaves that clip empty.
  explicit SoundBank(const std::function<QByteArray(int number)>& read);

  static QString resourcePath(int number);     // ":/sounds/RESOURCE_ID_<number>"
  static QByteArray readResource(int number);  // the file's bytes, empty when missing

  bool isLoaded(int number) const;
  const SoundClip& clip(int number) const;  // the empty clip for a number out of range
  QAudioFormat format(int number) const { return clip(number).format; }
  qint64 sampleCount(int number) const { return clip(number).sampleCount(); }
  qint64 durationUs(int number) const { return clip(number).durationUs(); }

 private:
  std::array<SoundClip, kSoundCount> clips_;
};

}  // namespace murko
