#include "engine/scene/Input.h"

#include <algorithm>

#include "engine/scene/InputTape.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/TimeSpan.h"

namespace sky {

Input& Input::Instance() {
  static Input input;
  return input;
}

void Input::SetKey(std::string_view p_key, bool p_down) {
  if (_playing) return;
  auto it = std::find(_keys.begin(), _keys.end(), p_key);
  if (p_down && it == _keys.end()) _keys.emplace_back(p_key);
  if (!p_down && it != _keys.end()) _keys.erase(it);
}

void Input::Clear() {
  if (_playing) return;
  _cleared = true;
  ClearState();
}

void Input::ClearState() {
  _queue.clear();
  _keys.clear();
  _touching = _began = _ended = false;
}

bool Input::GetKey(std::string_view p_key) const { return std::find(_keys.begin(), _keys.end(), p_key) != _keys.end(); }

float Input::GetAxis(std::string_view p_axis) const {
  auto pressed = [this](std::string_view a, std::string_view b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
  if (p_axis == "Horizontal") return pressed("right", "d") - pressed("left", "a");
  if (p_axis == "Vertical") return pressed("up", "w") - pressed("down", "s");
  return 0.0f;
}

void Input::Record(InputTape* p_tape) {
  const bool was = _recording != nullptr;
  _recording = p_tape;
  if (!p_tape) {
    if (was) DeviceClock::Freeze(false);  // runs with the system again, from where it stands
    return;
  }
  _frame = 0;
  _cleared = false;
  _tapedKeys = _keys;
  _clock = DeviceClock::UtcTicks();
  DeviceClock::HoldAt(_clock);
}

void Input::Play(const InputTape* p_tape, int64_t p_startClock) {
  const bool was = _playing != nullptr;
  _playing = p_tape;
  _playNext = 0;
  _frame = 0;
  if (!p_tape) {
    if (was) DeviceClock::Freeze(false);
    return;
  }
  ClearState();
  _clock = p_startClock;
  DeviceClock::HoldAt(_clock);
}

bool Input::playedOut() const { return _playing && _frame >= _playing->frameCount(); }

float Input::FrameDelta(float p_realDelta) {
  _delta = p_realDelta;
  if (!_playing) return _delta;
  const auto& frames = _playing->frames();
  // A frame the tape did not store repeats the step before it.
  if (_playNext < frames.size() && frames[_playNext].index == _frame) _delta = frames[_playNext].delta;
  else if (_playNext > 0) _delta = frames[_playNext - 1].delta;
  return _delta;
}

void Input::StepClock(int64_t p_from) {
  _clock = p_from + TimeSpan::FromSeconds(_delta).ticks();
  DeviceClock::HoldAt(_clock);
}

void Input::PlayFrame() {
  const auto& frames = _playing->frames();
  const InputTape::Frame* frame = _playNext < frames.size() && frames[_playNext].index == _frame ? &frames[_playNext] : nullptr;
  if (frame) ++_playNext;
  ++_frame;
  if (!frame) {
    StepClock(_clock);
    return;
  }
  if (frame->cleared) ClearState();
  StepClock(frame->clock.value_or(_clock));
  for (const auto& [key, down] : frame->keys) {
    auto it = std::find(_keys.begin(), _keys.end(), key);
    if (down && it == _keys.end()) _keys.push_back(key);
    if (!down && it != _keys.end()) _keys.erase(it);
  }
  _queue.assign(frame->pointer.begin(), frame->pointer.end());
}

void Input::RecordFrame() {
  InputTape::Frame frame;
  frame.delta = _delta;
  frame.cleared = _cleared;
  _cleared = false;
  // A clock moved from outside between frames (a script, a test) is part of the run.
  const int64_t now = DeviceClock::UtcTicks();
  if (now != _clock) frame.clock = now;
  StepClock(now);
  for (const std::string& key : _tapedKeys)
    if (!GetKey(key)) frame.keys.emplace_back(key, false);
  for (const std::string& key : _keys)
    if (std::find(_tapedKeys.begin(), _tapedKeys.end(), key) == _tapedKeys.end()) frame.keys.emplace_back(key, true);
  _tapedKeys = _keys;
  frame.pointer = _queue;
  ++_frame;
  _recording->Add(std::move(frame));
}

void Input::ApplyQueued() {
  if (_playing && !playedOut()) PlayFrame();
  else if (_recording) RecordFrame();
  _began = _ended = false;
  _applying.clear();
  _applying.swap(_queue);  // a listener may push new events: they wait for the next frame
  for (const PointerEvent& event : _applying) {
    _position = event.world;
    if (event.type == PointerEvent::Type::Down) {
      _touching = true;
      _began = true;
    } else if (event.type == PointerEvent::Type::Up) {
      _touching = false;
      _ended = true;
    }
    if (_listener) _listener(event);
  }
}

}  // namespace sky
