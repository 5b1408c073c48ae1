#pragma once
// The game's one sound channel: a new sound cuts the one playing, sound 107 may loop.
#include <QObject>

#include <memory>

#include "host/sound/soundbank.h"

namespace murko {

class PulseOutput;

// Plays the clips of a bank on the audio server's default output, through one stream that
// stays open (PulseOutput). The stream opens on the output's thread, which tells this object
// by a queued call; until then, and with no server, every call does nothing.
class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  explicit SoundPlayer(const SoundBank& bank, QObject* parent = nullptr);
  ~SoundPlayer() override;

  // Returns at once. A clip that is not loaded does nothing; any other cuts what is playing
  // at the stream's next request for samples.
  void play(int number, bool loop);
  void stop();

  int playing() const { return playing_; }  // the sound on the channel now, 0 for none
  bool looping() const { return playing_ != 0 && looping_; }
  bool hasOutput() const { return open_; }  // a stream is open on an audio server now
  int outputRate() const;  // the stream's sample rate, 0 before a server was reached
  // Converts every clip to the stream's format in the background; otherwise each clip is
  // converted when it is first played. For a game with its sound on.
  void prepare();
  // Open, and every clip converted to the stream's format.
  bool isReady() const;
  int convertedCount() const;

 signals:
  void playingChanged(int number);
  void outputChanged(bool open);

 private:
  void finished(quint64 generation);
  void setPlaying(int number, bool loop);

  const SoundBank& bank_;
  std::unique_ptr<PulseOutput> output_;
  quint64 generation_ = 0;
  int playing_ = 0;
  bool looping_ = false;
  bool open_ = false;
};

}  // namespace murko
