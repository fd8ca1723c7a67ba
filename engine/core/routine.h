#pragma once
// Resumable routines: C++20 coroutines owned by a component.
//
//   engine::Routine Blink(Light& light) {
//     while (true) {
//       light.intensity = 0;
//       co_await engine::seconds(0.5f);      // scaled game time; <= 0 resumes next frame
//       light.intensity = 1;
//       co_await engine::nextFrame();
//     }
//   }
//   component.startRoutine(Blink(light));
//
// A routine runs at once up to its first wait. Waits resume in the frame loop: one
// frame, scaled and unscaled seconds and predicates after the per-frame hooks; end of
// frame after the late hooks. Awaiting another Routine runs it to its end first.
// A routine stops when its owner is disabled or destroyed, or when stopped by handle.
//
// g++ 12 can destroy a temporary of a co_await expression twice. Give `waitUntil`
// predicates captures that need no destruction (pointers, references, numbers), and
// keep what they point at alive in a local of the routine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Awaiting a routine runs it inside the caller and resumes the caller at its end.
  struct Awaiter {
    std::coroutine_handle<promise_type> child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
    }
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }
  Awaiter operator co_await() const&& noexcept { return Awaiter{handle_}; }

 private:
  friend class RoutineScheduler;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

enum class RoutineWait : uint8_t { None, NextFrame, EndOfFrame, ScaledSeconds, UnscaledSeconds, Until };

// What a suspended routine waits for. Awaiters fill it in through the scheduler.
struct RoutineWaitRequest {
  RoutineWait kind = RoutineWait::NextFrame;
  double seconds = 0;
  std::function<bool()> predicate;
};

namespace detail {
// Records the wait on the routine that is running now and suspends it.
void suspendCurrentRoutine(std::coroutine_handle<> leaf, RoutineWaitRequest request);
}  // namespace detail

struct WaitAwaiter {
  RoutineWaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { detail::suspendCurrentRoutine(h, std::move(request)); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() { return WaitAwaiter{{RoutineWait::NextFrame, 0, {}}}; }
inline WaitAwaiter endOfFrame() { return WaitAwaiter{{RoutineWait::EndOfFrame, 0, {}}}; }
inline WaitAwaiter seconds(double s) { return WaitAwaiter{{RoutineWait::ScaledSeconds, s, {}}}; }
inline WaitAwaiter unscaledSeconds(double s) { return WaitAwaiter{{RoutineWait::UnscaledSeconds, s, {}}}; }
inline WaitAwaiter waitUntil(std::function<bool()> predicate) {
  return WaitAwaiter{{RoutineWait::Until, 0, std::move(predicate)}};
}
inline WaitAwaiter waitWhile(std::function<bool()> predicate) {
  return waitUntil([p = std::move(predicate)] { return !p(); });
}

// Identifies a started routine so that it can be stopped.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
