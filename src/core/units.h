#pragma once
// The small numbers of the machine, each a type of its own: a reel 1..5, a window cell 1..15,
// a payline 1..25, a stop 1..22, and the values only a table allows (a bet per line, the lines
// played). A number converts to any of them with a range check, and each reads as its number
// again, but one never turns into another: a cell handed to a function that wants a reel does
// not compile. An amount of credit is a type of its own as well.
//
// The range check always runs at compile time; at run time it runs in debug builds and in the
// sanitizer build (which is optimised, so NDEBUG alone would leave it out), and costs nothing in
// the release game.
#include <compare>
#include <concepts>
#include <cstdint>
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

[[noreturn]] inline void valueNotInTable(const char* kind, int value) {
  std::fprintf(stderr, "murko: %s %d is not in the machine's table\n", kind, value);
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

// A value the machine takes only from a table, `Kind::kValues`; it reads as the Integer it is.
template <class Kind>
class TableValue {
 public:
  constexpr TableValue(int value) : value_(static_cast<std::int16_t>(value)) {
    if ((std::is_constant_evaluated() || kCheckRanges) && !valid(value)) valueNotInTable(Kind::kName, value);
  }

  static constexpr bool valid(int value) {
    for (auto allowed : Kind::kValues)
      if (allowed == value) return true;
    return false;
  }
  constexpr std::int16_t value() const { return value_; }
  constexpr operator std::int16_t() const { return value_; }

 private:
  std::int16_t value_;
};

// An amount of credit in whole credits, signed so that a difference or a movement is one too.
// Wider than the machine's Long, so that sums and differences of Long amounts never overflow.
class Credits {
 public:
  constexpr Credits() = default;
  template <std::signed_integral T>
  constexpr Credits(T count) : count_(count) {}

  constexpr std::int64_t count() const { return count_; }

  friend constexpr Credits operator+(Credits a, Credits b) { return a.count_ + b.count_; }
  friend constexpr Credits operator-(Credits a, Credits b) { return a.count_ - b.count_; }
  constexpr Credits operator-() const { return -count_; }
  constexpr Credits& operator+=(Credits other) {
    count_ += other.count_;
    return *this;
  }
  friend constexpr auto operator<=>(Credits, Credits) = default;

 private:
  std::int64_t count_ = 0;
};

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
