#include "core/random.h"

#include <chrono>
#include <ctime>
#include <random>

namespace murko {

namespace {
__extension__ typedef unsigned __int128 U128;

constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The clock mixed in before every draw. Where the system has it, the coarse monotonic clock:
// it costs a fifth of the fine one, and its coarseness does no harm because it is mixed in.
std::uint64_t clockTicks() {
#ifdef CLOCK_MONOTONIC_COARSE
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(now.tv_nsec);
#else
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

constexpr std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

GameRandom::GameRandom(std::uint64_t seed, bool mixClock) : mixClock_(mixClock) {
  for (auto& word : s_) word = splitmix64(seed);
}

GameRandom::GameRandom() : GameRandom(0, true) {
  std::random_device device;
  std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  seed ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (auto& word : s_) word = splitmix64(seed);
}

GameRandom GameRandom::withSeed(std::uint64_t seed) { return GameRandom(seed, false); }

std::uint64_t GameRandom::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

void GameRandom::mixClock() {
  auto ticks = clockTicks();
  s_[1] ^= splitmix64(ticks);
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 0x9e3779b97f4a7c15ULL;  // the one stuck state
}

int GameRandom::draw(int n) {
  if (n <= 1) return 1;
  if (mixClock_) mixClock();
  const auto range = static_cast<std::uint64_t>(n);
  U128 m = static_cast<U128>(next()) * range;
  auto low = static_cast<std::uint64_t>(m);
  if (low < range) {
    const std::uint64_t threshold = (0 - range) % range;
    while (low < threshold) {
      m = static_cast<U128>(next()) * range;
      low = static_cast<std::uint64_t>(m);
    }
  }
  return static_cast<int>(m >> 64) + 1;
}

void ScriptedRandom::pushStops(int s1, int s2, int s3, int s4, int s5) {
  for (int s : {s1, s2, s3, s4, s5}) push(s);
}

int ScriptedRandom::draw(int n) {
  ++draws_;
  if (queue_.empty()) return fallback_ ? fallback_->draw(n) : 1;
  const int value = queue_.front();
  queue_.pop_front();
  return value < 1 ? 1 : (value > n && n >= 1 ? n : value);
}

}  // namespace murko
