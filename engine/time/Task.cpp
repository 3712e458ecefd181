/*
 * Backs timed routines with pooled coroutine frames and keeps the scheduler's CoroutineState
 * pointing at the frame to resume. Awaiting a Task passes the parent's state down and makes the
 * child the leaf; a wait records its wake condition there, and the child's end makes the parent
 * the leaf again. When the root ends it only sets done, and the scheduler destroys the frame after
 * control returns to it.
 */
#include "engine/time/Task.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>
#include <vector>

#include "engine/io/Log.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

// Coroutine frames recycled by size class (64-byte steps up to 4 KiB): after warm-up, starting
// a routine allocates nothing.
class FramePool {
 public:
  static constexpr std::size_t kStep = 64;
  static constexpr std::size_t kClasses = 64;

  void* Take(std::size_t p_size) {
    // Rounds up: 100 bytes gives class 2, a 128-byte block. Sizes above 4032 bytes reach class 64
    // and bypass the pool.
    const std::size_t cls = (p_size + kStep - 1) / kStep;
    if (cls >= kClasses) return ::operator new(p_size);
    auto& list = _free[cls];
    if (list.empty()) {
      // The free list grows with the frames made, never while frames are given back: ending
      // routines allocates nothing, even when more end at once than ever before.
      if (list.capacity() < ++_made[cls]) list.reserve(std::max<std::size_t>(2 * list.capacity(), 8));
      return ::operator new(cls * kStep);
    }
    void* frame = list.back();
    list.pop_back();
    return frame;
  }

  void Give(void* p_frame, std::size_t p_size) {
    // Must match the rounding in Take, or a block could be reused for a larger frame.
    const std::size_t cls = (p_size + kStep - 1) / kStep;
    if (cls >= kClasses) {
      ::operator delete(p_frame);
      return;
    }
    _free[cls].push_back(p_frame);
  }

  ~FramePool() {
    for (auto& list : _free)
      for (void* frame : list) ::operator delete(frame);
  }

 private:
  std::array<std::vector<void*>, kClasses> _free;
  std::array<std::size_t, kClasses> _made{};
};

FramePool& Frames() {
  static FramePool pool;
  return pool;
}

}  // namespace

void* Task::promise_type::operator new(std::size_t p_size) { return Frames().Take(p_size); }
void Task::promise_type::operator delete(void* p_frame, std::size_t p_size) { Frames().Give(p_frame, p_size); }

void Task::promise_type::unhandled_exception() {
  try {
    // Rethrows the exception in flight to read its type. It goes no further, so an awaiting parent
    // resumes as if the child had ended normally.
    throw;
  } catch (const std::exception& error) {
    Log::Error("timed routine failed: {}", error.what());
  } catch (...) {
    Log::Error("timed routine failed");
  }
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> p_self) noexcept {
  promise_type& promise = p_self.promise();
  if (promise.continuation) {
    if (promise.state) promise.state->leaf = promise.continuation;
    return promise.continuation;
  }
  if (promise.state) promise.state->done = true;
  return std::noop_coroutine();
}

Task& Task::operator=(Task&& p_other) noexcept {
  if (this != &p_other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(p_other._handle, {});
  }
  return *this;
}

Task::~Task() {
  // Null after Release. An awaited child is owned by its parent's frame, so destroying the root
  // frees the nested frames too.
  if (_handle) _handle.destroy();
}

std::coroutine_handle<> Task::await_suspend(Handle p_parent) noexcept {
  promise_type& child = _handle.promise();
  child.state = p_parent.promise().state;
  child.continuation = p_parent;
  if (child.state) child.state->leaf = _handle;
  return _handle;
}

void WaitAwaiter::await_suspend(Task::Handle p_handle) noexcept {
  CoroutineState* state = p_handle.promise().state;
  if (!state) return;
  state->leaf = p_handle;
  state->kind = kind;
  // NextFrame and Until need a frameCount above this, so neither resumes in the frame that began
  // the wait.
  state->frame = Time::frameCount();
  switch (kind) {
    case WaitKind::GameTime: state->wake = Time::time() + seconds; break;
    case WaitKind::RealTime: state->wake = Time::realtimeSinceStartup() + seconds; break;
    default: state->wake = 0.0; break;
  }
  state->predicate = std::move(predicate);
}

// States are reused with a higher generation, so an old handle can't match a newer routine.
bool CoroutineHandle::IsRunning() const { return state && state->alive && state->generation == generation; }

}  // namespace sky
