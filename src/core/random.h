#pragma once
// The machine's one random source: uniform draws over exactly 1..n.
#include <array>
#include <cstdint>
#include <deque>

namespace murko {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A value uniform over 1..n; n below 1 gives 1.
  virtual int draw(int n) = 0;
};

// xoshiro256** with Lemire's unbiased bounded draw. The game "reseeds from the clock"
// before every draw: the clock is mixed into the state, never replaces it, so draws
// that fall within one clock tick stay independent.
class GameRandom final : public RandomSource {
 public:
  GameRandom();  // seeded from the system; the clock is mixed in before every draw
  // Reproducible: the same seed gives the same draws, and the clock is left out.
  static GameRandom withSeed(std::uint64_t seed);

  int draw(int n) override;
  std::uint64_t next();

 private:
  GameRandom(std::uint64_t seed, bool mixClock);
  void mixClock();
  std::array<std::uint64_t, 4> s_{};
  bool mixClock_ = true;
};

// Replays given values (tests and fixed outcomes); when they run out it defers to a fallback.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(RandomSource* fallback = nullptr) : fallback_(fallback) {}
  void push(int value) { queue_.push_back(value); }
  void pushStops(int s1, int s2, int s3, int s4, int s5);
  bool empty() const { return queue_.empty(); }
  std::size_t pending() const { return queue_.size(); }
  int draw(int n) override;
  int drawsMade() const { return draws_; }

 private:
  std::deque<int> queue_;
  RandomSource* fallback_;
  int draws_ = 0;
};

}  // namespace murko
