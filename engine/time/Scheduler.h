#pragma once
// Runs the scene's timed routines and named delayed calls, each owned by a component.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Task.h"

namespace sky {

struct CoroutineState {
  Component* owner = nullptr;
  Task::Handle root;
  std::coroutine_handle<> leaf;  // the innermost frame: the one to resume
  WaitKind kind = WaitKind::None;
  double wake = 0.0;
  int frame = 0;
  std::function<bool()> predicate;
  uint32_t generation = 0;
  bool alive = false;
  bool running = false;
  bool done = false;
  bool stopRequested = false;
};

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  CoroutineHandle Start(Component* p_owner, Task p_task);
  void Stop(CoroutineHandle p_handle);
  void StopAll(Component* p_owner);

  void Invoke(Component* p_owner, std::string p_name, double p_delay, double p_rate, std::function<void()> p_fn);
  void CancelInvoke(Component* p_owner, const std::string& p_name);
  void CancelAllInvokes(Component* p_owner);
  bool IsInvoking(const Component* p_owner, const std::string& p_name) const;

  /// The routine step of the frame: resumes what is due, then fires due calls.
  void RunDue();
  /// Resumes the routines that wait for the end of the frame.
  void RunEndOfFrame();

  size_t liveCoroutines() const { return _live.size(); }

 private:
  struct InvokeEntry {
    Component* owner = nullptr;
    std::string name;
    double next = 0.0;
    double rate = -1.0;  // < 0: once
    std::function<void()> fn;
    uint64_t serial = 0;  // order of scheduling: the list stays sorted by it
    bool dead = false;
  };

  /// The entry scheduled as p_serial, or null once it is gone from the list.
  InvokeEntry* FindInvoke(uint64_t p_serial);
  const InvokeEntry* FindInvoke(uint64_t p_serial) const;
  /// Marks an entry dead and takes it off its owner's pending list.
  void Retire(InvokeEntry& p_entry);
  /// Marks an entry dead; it leaves the list at a later compaction.
  void Bury(InvokeEntry& p_entry);

  bool IsDue(const CoroutineState& p_state) const;
  void Resume(CoroutineState& p_state);
  void Finish(CoroutineState& p_state);
  void Compact();

  std::vector<CoroutineState*> _live;
  std::vector<std::unique_ptr<CoroutineState>> _states;  // owns every state, live or free
  std::vector<CoroutineState*> _free;
  std::vector<InvokeEntry> _invokes;  // keeps its capacity: scheduling in play allocates nothing
  uint64_t _nextSerial = 1;
  // No pending call is due before this (a cancelled one may have set it early): frames before
  // it skip the list.
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  double _earliest = kNever;
  size_t _deadInvokes = 0;  // dead entries still in _invokes
  bool _needsCompact = false;
};

}  // namespace sky
