#pragma once
// The small numbers of the machine, each a type of its own: a reel 1..5, a window cell 1..15,
// a payline 1..25, a stop 1..22. A number converts to any of them with a range check, and each
// reads as its number again, but one never turns into another: a cell handed to a function that
// wants a reel does not compile.
//
// The range check always runs at compile time; at run time it runs in debug builds and in the
// sanitizer build (which is optimised, so NDEBUG alone would leave it out), and costs nothing in
// the release game.
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace murko {

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCheckRanges = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kCheckRanges = true;
#else
inline constexpr bool kCheckRanges = false;
#endif
#else
inline constexpr bool kCheckRanges = false;
#endif

// Not constexpr, so that a number out of range is no constant expression.
[[noreturn]] inline void numberOutOfRange(const char* kind, int number, int last) {
  std::fprintf(stderr, "murko: %s %d is outside 1..%d\n", kind, number, last);
  std::abort();
}

template <class Kind, int Last>
class Numbered {
 public:
  static constexpr int kLast = Last;

  // Implicit, so that a plain number still reaches the machine's functions, checked.
  constexpr Numbered(int number) : number_(number) {
    if ((std::is_constant_evaluated() || kCheckRanges) && !valid(number)) numberOutOfRange(Kind::kName, number, Last);
  }

  static constexpr bool valid(int number) { return number >= 1 && number <= Last; }
  constexpr int number() const { return number_; }
  // The 0-based index into the machine's tables.
  constexpr int index() const { return number_ - 1; }
  constexpr operator int() const { return number_; }

 private:
  int number_;
};

struct ReelKind {
  static constexpr const char* kName = "reel";
};
struct CellKind {
  static constexpr const char* kName = "cell";
};
struct LineKind {
  static constexpr const char* kName = "line";
};
struct StopKind {
  static constexpr const char* kName = "stop";
};

using Reel = Numbered<ReelKind, 5>;
using Cell = Numbered<CellKind, 15>;
using Line = Numbered<LineKind, 25>;
using Stop = Numbered<StopKind, 22>;

// Every value of a kind in ascending order: `for (Reel reel : every<Reel>)`.
template <class T>
struct Every {
  struct Iterator {
    int number;
    constexpr T operator*() const { return T(number); }
    constexpr Iterator& operator++() {
      ++number;
      return *this;
    }
    constexpr bool operator!=(const Iterator& other) const { return number != other.number; }
  };
  constexpr Iterator begin() const { return {1}; }
  constexpr Iterator end() const { return {T::kLast + 1}; }
};
template <class T>
inline constexpr Every<T> every{};

}  // namespace murko
