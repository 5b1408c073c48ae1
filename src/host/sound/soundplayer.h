#pragma once
// The game's one sound channel: a new sound cuts the one playing, sound 107 may loop.
#include <QObject>
#include <QThread>

#include <array>

#include "host/sound/soundbank.h"

namespace murko {

class SoundOutput;

// Plays the clips of a bank on the default audio output. The samples are fed from a thread
// of the player's own, so the game's blocking pauses never starve a sound. With no audio
// output at all every call does nothing.
class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  explicit SoundPlayer(const SoundBank& bank, QObject* parent = nullptr);
  ~SoundPlayer() override;

  // Returns at once. A clip that is not loaded does nothing; any other cuts what is playing.
  void play(int number, bool loop);
  void stop();

  int playing() const { return playing_; }  // the sound on the channel now, 0 for none
  bool looping() const { return playing_ != 0 && looping_; }
  bool hasOutput() const { return output_ != nullptr; }

 signals:
  void playingChanged(int number);

 private:
  void finished(quint64 generation);
  void setPlaying(int number, bool loop);

  std::array<SoundClip, kSoundCount> clips_;
  std::array<int, kSoundCount> lanes_{};  // which prepared audio sink plays each clip
  QThread thread_;
  SoundOutput* output_ = nullptr;
  quint64 generation_ = 0;
  int playing_ = 0;
  bool looping_ = false;
};

}  // namespace murko
