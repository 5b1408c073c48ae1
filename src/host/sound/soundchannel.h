#pragma once
// The game's one sound channel as the host holds it. The player behind it lives in the sound
// module (murko-sound.so), loaded once the first frame is on the screen: the sound libraries
// it needs are then never loaded before main().
#include <functional>

namespace murko {

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  // As SoundPlayer's: return at once, and do nothing while no audio server is reached.
  virtual void play(int number, bool loop) = 0;
  virtual void stop() = 0;
  virtual void prepare() = 0;
  virtual int playing() const = 0;  // the sound on the channel now, 0 for none
  virtual bool looping() const = 0;
  virtual bool hasOutput() const = 0;
  virtual bool isReady() const = 0;
  // `changed` runs on the thread that made the channel when its output opens or is lost; the
  // output opens on a thread of its own, a moment after the channel is made.
  virtual void whenOutputChanges(std::function<void(bool open)> changed) = 0;
};

// The module's one entry point, exported unmangled: a new channel, owned by the caller, or null
// when the module was built against another version of this interface.
inline constexpr int kSoundChannelVersion = 2;
inline constexpr char kSoundChannelEntry[] = "murko_sound_channel";
using SoundChannelEntry = SoundChannel* (*)(int version);

}  // namespace murko
