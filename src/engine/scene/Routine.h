#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace glimmora {

struct RoutineRun;

// A timed routine. It does nothing until a component starts it or another routine awaits it.
// Routines take their parameters by value and are never capturing lambdas.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    RoutineRun* Run = nullptr;
    Frame Caller;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine();

  // Awaiting a routine runs it at once, as a part of the one that waits.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// Says whether a started routine still lives, however it ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  bool IsRunning() const;
  // A routine that stops itself goes on as far as its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run;
};

// What a suspended routine waits for: all of these moments.
struct Wait {
  int64_t Frame = 0;
  double GameTime = 0, RealTime = 0;
  bool AtEndOfFrame = false;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame waiting) const;
  void await_resume() const {}
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait EndOfFrame();

namespace detail {
Routine Until(std::function<bool()> condition);
Routine Over(float duration, std::function<void(float)> step);
}  // namespace detail

// GCC 12 destroys a lambda written inside `co_await` twice, so these take only ones that hold plain values.
template <class F>
concept PlainCallable = std::is_trivially_destructible_v<F>;

// Checks at once, then once a frame.
Routine Until(PlainCallable auto condition) { return detail::Until(condition); }

// Calls `step` once a frame, the first time at once, with t rising by frame time / duration to exactly 1.
// Ends on the frame after that.
Routine Over(float duration, PlainCallable auto step) { return detail::Over(duration, step); }

}  // namespace glimmora
