/*
 * Keeps the host's view of the one sound channel in step with PulseOutput. Play and stop reach the
 * output with a new generation number, and the output's callbacks, made on its own thread, are
 * queued back to this object's thread before they touch any member. The generation lets the end
 * report of a clip that was cut be ignored.
 */
#include "host/sound/soundplayer.h"

#include "host/sound/pulseoutput.h"

namespace murko {

SoundPlayer::SoundPlayer(const SoundBank& bank, QObject* parent) : QObject(parent), bank_(bank) {
  output_ = std::make_unique<PulseOutput>(
      bank,
      [this](quint64 generation) {
        QMetaObject::invokeMethod(this, [this, generation] { finished(generation); }, Qt::QueuedConnection);
      },
      [this](bool open) {
        QMetaObject::invokeMethod(
            this,
            [this, open] {
              // A repeated report of the same state emits nothing.
              if (open == open_) return;
              open_ = open;
              emit outputChanged(open);
            },
            Qt::QueuedConnection);
      });
}

// The output goes first: its thread calls back into this object.
SoundPlayer::~SoundPlayer() { output_.reset(); }

int SoundPlayer::outputRate() const { return output_->rate(); }

bool SoundPlayer::isReady() const { return open_ && output_->isConverted(); }

int SoundPlayer::convertedCount() const { return output_->convertedCount(); }

void SoundPlayer::prepare() { output_->prepareAll(); }

void SoundPlayer::play(int number, bool loop) {
  if (!hasOutput() || number < kFirstSound || number > kLastSound) return;
  if (!bank_.isLoaded(number)) return;  // decoded here the first time
  // The generation is raised before the start, so an end report from any earlier clip no longer
  // matches.
  output_->start(++generation_, number, loop);
  setPlaying(number, loop);
}

void SoundPlayer::stop() {
  ++generation_;
  output_->halt();
  setPlaying(0, false);
}

void SoundPlayer::finished(quint64 generation) {
  // A clip started as generation 3 and cut by one started as 4: the late report for 3 leaves 4
  // playing.
  if (generation == generation_) setPlaying(0, false);
}

void SoundPlayer::setPlaying(int number, bool loop) {
  const bool changed = number != playing_;
  playing_ = number;
  looping_ = loop;
  if (changed) emit playingChanged(number);
}

}  // namespace murko
