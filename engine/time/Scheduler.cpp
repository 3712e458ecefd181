#include "engine/time/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

// Waits are compared with a little slack so that Wait(0.2f) at a fixed 1/60 s resumes after
// exactly 12 frames instead of drifting into the 13th on rounding.
constexpr double kSlack = 1e-5;

}  // namespace

Scheduler::~Scheduler() {
  for (CoroutineState* state : _live)
    if (state->alive && state->root) state->root.destroy();
}

CoroutineHandle Scheduler::Start(Component* p_owner, Task p_task) {
  if (!p_task.valid()) return {};
  CoroutineState* state;
  if (_free.empty()) {
    _states.push_back(std::make_unique<CoroutineState>());
    state = _states.back().get();
    // Room for every state to come back at once: a frame that ends routines allocates nothing.
    _free.reserve(_states.capacity());
  } else {
    state = _free.back();
    _free.pop_back();
  }
  const uint32_t generation = state->generation + 1;
  *state = CoroutineState{};
  state->generation = generation;
  state->owner = p_owner;
  state->root = p_task.Release();
  state->root.promise().state = state;
  state->leaf = state->root;
  state->alive = true;
  _live.push_back(state);
  if (p_owner) ++p_owner->_routines;
  const CoroutineHandle handle{state, generation};
  Resume(*state);  // a routine runs up to its first wait at once
  return handle;
}

void Scheduler::Resume(CoroutineState& p_state) {
  p_state.kind = WaitKind::None;
  p_state.running = true;
  p_state.leaf.resume();
  p_state.running = false;
  if (p_state.done || p_state.stopRequested) Finish(p_state);
}

void Scheduler::Finish(CoroutineState& p_state) {
  if (!p_state.alive) return;
  if (p_state.running) {  // stopped from inside itself: freed once it suspends
    p_state.stopRequested = true;
    return;
  }
  p_state.alive = false;
  p_state.root.destroy();
  p_state.root = {};
  p_state.leaf = {};
  p_state.predicate = nullptr;
  if (p_state.owner) --p_state.owner->_routines;
  p_state.owner = nullptr;
  _needsCompact = true;
}

void Scheduler::Stop(CoroutineHandle p_handle) {
  if (p_handle.IsRunning()) Finish(*p_handle.state);
}

void Scheduler::StopAll(Component* p_owner) {
  if (p_owner && p_owner->_routines == 0) return;
  for (size_t i = 0; i < _live.size(); ++i)
    if (_live[i]->alive && _live[i]->owner == p_owner) Finish(*_live[i]);
}

bool Scheduler::IsDue(const CoroutineState& p_state) const {
  switch (p_state.kind) {
    case WaitKind::GameTime: return Time::time() + kSlack >= p_state.wake;
    case WaitKind::RealTime: return Time::realtimeSinceStartup() + kSlack >= p_state.wake;
    case WaitKind::NextFrame: return Time::frameCount() > p_state.frame;
    case WaitKind::Until: return Time::frameCount() > p_state.frame && (!p_state.predicate || p_state.predicate());
    case WaitKind::EndOfFrame:
    case WaitKind::None: return false;
  }
  return false;
}

void Scheduler::RunDue() {
  // Routines started during this pass are already at their first wait, which can't be due yet.
  for (size_t i = 0; i < _live.size(); ++i) {
    CoroutineState& state = *_live[i];
    if (state.alive && IsDue(state)) Resume(state);
  }
  const double now = Time::time();
  // Most frames have no call due: the earliest time any could be spares the walk over them.
  if (now + kSlack < _earliest) {
    Compact();
    return;
  }
  // The earliest of what is left is found in the same walk.
  double earliest = kNever;
  const size_t count = _invokes.size();  // calls scheduled by a call wait for the next pass
  for (size_t i = 0; i < count; ++i) {
    // A repeating call behind by more than one period catches up, but within reason.
    for (int guard = 0; !_invokes[i].dead && now + kSlack >= _invokes[i].next && guard < 64; ++guard) {
      InvokeEntry& entry = _invokes[i];
      const bool once = entry.rate < 0.0;
      if (once) Retire(entry);
      else entry.next += entry.rate > 0.0 ? entry.rate : 1e-9;
      _needsCompact = _needsCompact || entry.dead;
      // The call may schedule others and so move the list: it runs from a local, and a
      // repeating one goes back into its slot unless it was cancelled meanwhile.
      std::function<void()> fn = std::move(entry.fn);
      fn();
      if (once) break;
      if (!_invokes[i].dead) _invokes[i].fn = std::move(fn);
      if (_invokes[i].rate == 0.0) break;
    }
    const InvokeEntry& left = _invokes[i];
    if (!left.dead && left.next < earliest) earliest = left.next;
  }
  for (size_t i = count; i < _invokes.size(); ++i)
    if (!_invokes[i].dead && _invokes[i].next < earliest) earliest = _invokes[i].next;
  _earliest = earliest;
  Compact();
}

void Scheduler::RunEndOfFrame() {
  for (size_t i = 0; i < _live.size(); ++i) {
    CoroutineState& state = *_live[i];
    if (state.alive && state.kind == WaitKind::EndOfFrame) Resume(state);
  }
  Compact();
}

void Scheduler::Invoke(Component* p_owner, std::string p_name, double p_delay, double p_rate, std::function<void()> p_fn) {
  InvokeEntry entry;
  entry.owner = p_owner;
  entry.name = std::move(p_name);
  entry.next = Time::time() + std::max(0.0, p_delay);
  entry.rate = p_rate;
  entry.fn = std::move(p_fn);
  entry.serial = _nextSerial++;
  if (entry.next < _earliest) _earliest = entry.next;
  if (p_owner) p_owner->_invokeSerials.push_back(entry.serial);
  _invokes.push_back(std::move(entry));
}

Scheduler::InvokeEntry* Scheduler::FindInvoke(uint64_t p_serial) {
  return const_cast<InvokeEntry*>(std::as_const(*this).FindInvoke(p_serial));
}

const Scheduler::InvokeEntry* Scheduler::FindInvoke(uint64_t p_serial) const {
  // Appended in serial order and compacted in place, so the list stays sorted.
  auto it = std::lower_bound(_invokes.begin(), _invokes.end(), p_serial,
                             [](const InvokeEntry& p_entry, uint64_t p_key) { return p_entry.serial < p_key; });
  return it != _invokes.end() && it->serial == p_serial ? &*it : nullptr;
}

void Scheduler::Retire(InvokeEntry& p_entry) {
  Bury(p_entry);
  if (!p_entry.owner) return;
  std::vector<uint64_t>& pending = p_entry.owner->_invokeSerials;
  auto it = std::find(pending.begin(), pending.end(), p_entry.serial);
  if (it == pending.end()) return;
  *it = pending.back();
  pending.pop_back();
}

void Scheduler::Bury(InvokeEntry& p_entry) {
  if (p_entry.dead) return;
  p_entry.dead = true;
  ++_deadInvokes;
  _needsCompact = true;
}

void Scheduler::CancelInvoke(Component* p_owner, const std::string& p_name) {
  if (!p_owner) return;
  std::vector<uint64_t>& pending = p_owner->_invokeSerials;
  for (size_t i = pending.size(); i-- > 0;) {
    InvokeEntry* entry = FindInvoke(pending[i]);
    if (entry && !entry->dead && entry->name == p_name) Retire(*entry);
  }
}

void Scheduler::CancelAllInvokes(Component* p_owner) {
  if (!p_owner) return;
  std::vector<uint64_t>& pending = p_owner->_invokeSerials;
  for (uint64_t serial : pending)
    if (InvokeEntry* entry = FindInvoke(serial)) Bury(*entry);
  pending.clear();
}

bool Scheduler::IsInvoking(const Component* p_owner, const std::string& p_name) const {
  if (!p_owner) return false;
  return std::any_of(p_owner->_invokeSerials.begin(), p_owner->_invokeSerials.end(), [&](uint64_t p_serial) {
    const InvokeEntry* entry = FindInvoke(p_serial);
    return entry && !entry->dead && entry->name == p_name;
  });
}

void Scheduler::Compact() {
  if (!_needsCompact) return;
  _needsCompact = false;
  // In place and in order, so a frame that ends routines allocates nothing.
  size_t kept = 0;
  for (CoroutineState* state : _live) {
    if (state->alive) _live[kept++] = state;
    else _free.push_back(state);
  }
  _live.resize(kept);
  // Every walk passes over dead calls, so they may wait: moving the live ones down each time a
  // call ends would cost a move of every later call per call ended.
  if (_deadInvokes * 2 < _invokes.size()) return;
  std::erase_if(_invokes, [](const InvokeEntry& e) { return e.dead; });
  _deadInvokes = 0;
}

}  // namespace sky
