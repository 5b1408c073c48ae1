// The sound module's entry point: the bank of the 22 sounds and its player behind a channel.
#include "host/sound/soundchannel.h"
#include "host/sound/soundplayer.h"

#include <type_traits>

namespace murko {
namespace {

class PlayerChannel final : public SoundChannel {
 public:
  PlayerChannel() : player_(bank_) {}
  void play(int number, bool loop) override { player_.play(number, loop); }
  void stop() override { player_.stop(); }
  void prepare() override { player_.prepare(); }
  int playing() const override { return player_.playing(); }
  bool looping() const override { return player_.looping(); }
  bool hasOutput() const override { return player_.hasOutput(); }
  bool isReady() const override { return player_.isReady(); }
  void whenOutputChanges(std::function<void(bool open)> changed) override {
    QObject::disconnect(&player_, &SoundPlayer::outputChanged, nullptr, nullptr);
    QObject::connect(&player_, &SoundPlayer::outputChanged, std::move(changed));
  }

 private:
  SoundBank bank_;  // outlives the player, whose threads read it
  SoundPlayer player_;
};

}  // namespace
}  // namespace murko

extern "C" __attribute__((visibility("default"))) murko::SoundChannel* murko_sound_channel(int version) {
  if (version != murko::kSoundChannelVersion) return nullptr;
  return new murko::PlayerChannel;
}
static_assert(std::is_same_v<decltype(&murko_sound_channel), murko::SoundChannelEntry>);
