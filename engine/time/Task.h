#pragma once
// Timed routines as C++20 coroutines. A Task is started by a component (StartCoroutine), runs
// until its first wait at once, and is resumed by the scene when what it waits for comes:
//
//   Task Blink() { while (true) { co_await Wait(0.5f); Toggle(); } }
//
// A Task may await another Task; the inner one runs to its end before the outer goes on.
// Stopping a routine, or its end, frees its frames at once.
#include "engine/time/Coroutine.h"
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace sky {

class Component;
struct CoroutineState;

class Task {
 public:
  struct promise_type {
    CoroutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> p_self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // Frames come from a recycling allocator: routines start and stop all the time in play.
    static void* operator new(std::size_t p_size);
    static void operator delete(void* p_frame, std::size_t p_size);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& p_other) noexcept : _handle(std::exchange(p_other._handle, {})) {}
  Task& operator=(Task&& p_other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool valid() const { return static_cast<bool>(_handle); }

  // Awaiting a Task runs it inside the awaiting routine.
  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  std::coroutine_handle<> await_suspend(Handle p_parent) noexcept;
  void await_resume() const noexcept {}

  /// Hands the frame to the scheduler.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Task(Handle p_handle) : _handle(p_handle) {}
  Handle _handle;
};

/// What a suspended routine waits for.
enum class WaitKind : uint8_t { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0.0;
  std::function<bool()> predicate;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle p_handle) noexcept;
  void await_resume() const noexcept {}
};

/// Waits p_seconds of game time (stretched by the time scale, frozen at 0). Always at least a frame.
inline WaitAwaiter Wait(float p_seconds) { return {WaitKind::GameTime, p_seconds, {}}; }
/// Waits p_seconds of real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(float p_seconds) { return {WaitKind::RealTime, p_seconds, {}}; }
/// Resumes in the next frame's routine step.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
/// Resumes at the end of this frame, after LateUpdate.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
/// Resumes in the first routine step, from the next frame on, in which p_predicate is true.
inline WaitAwaiter WaitUntil(std::function<bool()> p_predicate) {
  return {WaitKind::Until, 0.0, std::move(p_predicate)};
}

/// Names one started routine; stale once the routine ends or is stopped.
struct CoroutineHandle {
  CoroutineState* state = nullptr;
  uint32_t generation = 0;
  bool IsRunning() const;
};

}  // namespace sky
