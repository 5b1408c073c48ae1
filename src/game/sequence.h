#pragma once
// The game's pauses without a waiting thread. A handler that must wait (the reels' frames, the
// free-spin award, a lost card's pause) is a coroutine returning `Step`; it pauses with
// `co_await pause(host, ms)` and the UI thread goes back to its event loop until the host's
// one-shot timer resumes it, so the window repaints, resizes and closes meanwhile, and the
// virtual-time test host runs it in no time. A room keeps each of its sequences in a
// `Sequence`, which knows whether it is running and, when dropped or cancelled, ends it where
// it stands: a pause that comes due afterwards resumes nothing.
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "host/host.h"

namespace murko {

class [[nodiscard]] Step {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    // Shared by every step of one sequence; it expires when the sequence is ended.
    std::weak_ptr<void> alive;
    Step get_return_object() { return Step(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        const auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Step() = default;
  explicit Step(Handle h) : h_(h) {}
  Step(Step&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Step& operator=(Step&& other) noexcept {
    if (this != &other) {
      reset();
      h_ = std::exchange(other.h_, {});
    }
    return *this;
  }
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;
  ~Step() { reset(); }

  // A step awaited inside another runs as part of it and hands control back when it is done.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <typename Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) noexcept {
    h_.promise().continuation = parent;
    h_.promise().alive = parent.promise().alive;
    return h_;
  }
  void await_resume() const noexcept {}

  bool done() const { return !h_ || h_.done(); }

 private:
  friend class Sequence;
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// One coroutine of a room at a time: started, asked whether it runs, or ended where it stands.
class Sequence {
 public:
  Sequence() = default;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { cancel(); }

  // Runs `step` at once up to its first pause. A step still running (its last lines may be what
  // calls this) is never cut off: the new one is dropped, and false says so.
  bool start(Step step) {
    if (running()) return false;
    cancel();
    step_ = std::move(step);
    alive_ = std::make_shared<int>(0);
    step_.h_.promise().alive = alive_;
    step_.h_.resume();
    return true;
  }
  bool running() const { return !step_.done(); }
  // Ends the sequence where it stands, its pending pause included.
  void cancel() {
    alive_.reset();
    step_.reset();
  }

 private:
  Step step_;
  std::shared_ptr<void> alive_;
};

// Pauses the running step for `ms` milliseconds of the host's time; the UI thread runs on.
struct Pause {
  Host& host;
  int ms;
  bool await_ready() const noexcept { return false; }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> h) const {
    host.after(ms, [h, alive = h.promise().alive] {
      if (!alive.expired()) h.resume();
    });
  }
  void await_resume() const noexcept {}
};
inline Pause pause(Host& host, int ms) { return {host, ms}; }

// Lets whatever is waiting in the event loop (input, timers, painting) run before the step goes on.
inline Pause nextTurn(Host& host) { return {host, 0}; }

}  // namespace murko
