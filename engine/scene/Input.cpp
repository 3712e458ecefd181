/*
 * Gathers device events between frames and turns them into the state that one frame reads,
 * optionally writing that input to a tape or taking it from one. Pushes fill _queue and
 * _pressedPending, while held keys and the stick change at once; ApplyQueued then moves the
 * pending part into view and calls the listener. With a tape, FrameDelta has to run before
 * ApplyQueued in each frame, because recording and playback both use the step it leaves in _delta.
 */
#include "engine/scene/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/InputTape.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/TimeSpan.h"

namespace sky {
namespace {

bool Holds(const std::vector<std::string>& p_keys, std::string_view p_key) {
  return std::find(p_keys.begin(), p_keys.end(), p_key) != p_keys.end();
}

bool IsPadKey(std::string_view p_key) { return p_key.rfind("pad_", 0) == 0; }

}  // namespace

Input& Input::Instance() {
  static Input input;
  return input;
}

void Input::Push(PointerEvent p_event, Device p_device) {
  // Checked before _device is set, so a device touched during playback does not change what
  // lastDevice tells.
  if (_playing) return;
  _device = p_device;
  Push(p_event);
}

void Input::SetKey(std::string_view p_key, bool p_down) {
  if (_playing) return;
  auto it = std::find(_keys.begin(), _keys.end(), p_key);
  // Only the change from up to down counts as a press, so repeated down events for a held key add
  // nothing.
  if (p_down && it == _keys.end()) {
    _keys.emplace_back(p_key);
    _pressedPending.emplace_back(p_key);
  }
  if (!p_down && it != _keys.end()) _keys.erase(it);
  if (p_down) _device = IsPadKey(p_key) ? Device::Gamepad : Device::Keyboard;
}

void Input::SetPadButton(std::string_view p_button, bool p_down) { SetKey("pad_" + std::string(p_button), p_down); }

void Input::SetPadStick(Vec2 p_stick) {
  if (_playing) return;
  _stick = {std::clamp(p_stick.x, -1.0f, 1.0f), std::clamp(p_stick.y, -1.0f, 1.0f)};
  // The device changes only past the dead zone, so a resting stick that reads 0.05 does not take
  // over from the mouse.
  if (Stick(_stick.x) != 0.0f || Stick(_stick.y) != 0.0f) _device = Device::Gamepad;
}

void Input::Clear() {
  if (_playing) return;
  // Noted for RecordFrame, which puts the clearing on the tape.
  _cleared = true;
  ClearState();
}

// Separate from Clear because Play and PlayFrame need it while _playing is set, when Clear returns
// at once. The last position and device are kept.
void Input::ClearState() {
  _queue.clear();
  _keys.clear();
  _pressedPending.clear();
  _pressed.clear();
  _stick = {};
  _touching = _began = _ended = false;
}

bool Input::GetKey(std::string_view p_key) const { return Holds(_keys, p_key); }

bool Input::GetKeyDown(std::string_view p_key) const { return Holds(_pressed, p_key); }

float Input::Stick(float p_value) {
  if (std::fabs(p_value) < kStickDeadZone) return 0.0f;
  // Past the dead zone the speed starts from 0 again, so a slight push is a slow move.
  const float sign = p_value < 0.0f ? -1.0f : 1.0f;
  // Rescales what lies past the dead zone to the full range: 0.2 gives 0, 0.6 gives 0.5, 1 gives
  // 1, and -0.6 gives -0.5.
  return sign * (std::fabs(p_value) - kStickDeadZone) / (1.0f - kStickDeadZone);
}

float Input::GetAxis(std::string_view p_axis) const {
  auto pressed = [this](std::string_view a, std::string_view b, std::string_view c) {
    return GetKey(a) || GetKey(b) || GetKey(c) ? 1.0f : 0.0f;
  };
  // Opposite keys cancel out, and an unknown axis name reads 0. A held "right" plus a stick at 0.6
  // sums to 1.5, which the clamp brings back to 1.
  float value = 0.0f;
  if (p_axis == "Horizontal") value = pressed("right", "d", "pad_right") - pressed("left", "a", "pad_left") + Stick(_stick.x);
  else if (p_axis == "Vertical") value = pressed("up", "w", "pad_up") - pressed("down", "s", "pad_down") + Stick(_stick.y);
  return std::clamp(value, -1.0f, 1.0f);
}

// ---- tapes ------------------------------------------------------------------------------------

void Input::Record(InputTape* p_tape, bool p_pinClock) {
  // Read before _recording is overwritten, so stopping when nothing was recording leaves the
  // device clock alone.
  const bool was = _recording != nullptr;
  _recording = p_tape;
  if (!p_tape) {
    if (was && _pinClock) DeviceClock::Freeze(false);  // runs with the system again, from where it stands
    _pinClock = true;
    return;
  }
  _pinClock = p_pinClock;
  _frame = 0;
  _cleared = false;
  // RecordFrame compares with these copies and writes only what differs from them.
  _tapedKeys = _keys;
  _tapedStick = _stick;
  _tapedDevice = _device;
  _clock = DeviceClock::UtcTicks();
  if (_pinClock) DeviceClock::HoldAt(_clock);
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
  // Drops held keys and waiting events, so that they do not mix with the tape's.
  ClearState();
  _device = Device::Mouse;
  _clock = p_startClock;
  DeviceClock::HoldAt(_clock);
}

// Measured against the full frame count, not the stored frames, so unstored frames at the tape's
// end are still played.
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
  // _clock advances even when the device clock is left running; RecordFrame then uses it as the
  // expected time to measure drift against.
  _clock = p_from + TimeSpan::FromSeconds(_delta).ticks();
  if (_pinClock || _playing) DeviceClock::HoldAt(_clock);
}

void Input::PlayFrame() {
  const auto& frames = _playing->frames();
  // The stored frame is used only when its index is the current one; a higher index means that the
  // tape left this frame out.
  const InputTape::Frame* frame = _playNext < frames.size() && frames[_playNext].index == _frame ? &frames[_playNext] : nullptr;
  if (frame) ++_playNext;
  ++_frame;
  // An unstored frame brought no change: held keys and stick carry over and only the clock moves.
  if (!frame) {
    StepClock(_clock);
    return;
  }
  // Clearing comes first, or it would wipe the keys, presses, stick and pointer events set below.
  if (frame->cleared) ClearState();
  StepClock(frame->clock.value_or(_clock));
  for (const auto& [key, down] : frame->keys) {
    auto it = std::find(_keys.begin(), _keys.end(), key);
    if (down && it == _keys.end()) _keys.push_back(key);
    if (!down && it != _keys.end()) _keys.erase(it);
  }
  _pressedPending = frame->pressed;
  if (frame->stick) _stick = *frame->stick;
  if (frame->device) _device = static_cast<Device>(*frame->device);
  _queue.assign(frame->pointer.begin(), frame->pointer.end());
}

void Input::RecordFrame() {
  InputTape::Frame frame;
  frame.delta = _delta;
  frame.cleared = _cleared;
  _cleared = false;
  // A clock moved from outside between frames (a script, a test) is part of the run.
  const int64_t now = DeviceClock::UtcTicks();
  const int64_t drift = now > _clock ? now - _clock : _clock - now;
  // A pinned clock should stand exactly where the last step left it, so any difference is noted.
  if (_pinClock ? now != _clock : drift > TimeSpan::kTicksPerSecond) frame.clock = now;
  // Small unpinned drift is not written, and _clock steps on from its own value as a replay would.
  // Slow drift therefore adds up until it passes the second.
  StepClock(_pinClock || frame.clock ? now : _clock);
  for (const std::string& key : _tapedKeys)
    if (!GetKey(key)) frame.keys.emplace_back(key, false);
  for (const std::string& key : _keys)
    if (!Holds(_tapedKeys, key)) frame.keys.emplace_back(key, true);
  _tapedKeys = _keys;
  // A key pressed and let go between two frames is seen as pressed, though never held.
  frame.pressed = _pressedPending;
  if (_stick != _tapedStick) frame.stick = _tapedStick = _stick;
  if (_device != _tapedDevice) {
    _tapedDevice = _device;
    frame.device = static_cast<int>(_device);
  }
  // Copied, not moved, because ApplyQueued still has to apply these events in this frame.
  frame.pointer = _queue;
  ++_frame;
  _recording->Add(std::move(frame));
}

void Input::ApplyQueued() {
  // Runs before anything is consumed: PlayFrame fills the queue and the pending presses,
  // RecordFrame copies them. A tape with frames left takes precedence over recording.
  if (_playing && !playedOut()) PlayFrame();
  else if (_recording) RecordFrame();
  _began = _ended = false;
  // Emptied before the swap, so that last frame's presses do not return as pending ones.
  _pressed.clear();
  _pressed.swap(_pressedPending);
  _applying.clear();
  _applying.swap(_queue);  // a listener may push new events: they wait for the next frame
  for (const PointerEvent& event : _applying) {
    // A Down and an Up in the same frame leave both _began and _ended true and _touching false.
    _position = event.world;
    if (event.type == PointerEvent::Type::Down) {
      _touching = true;
      _began = true;
    } else if (event.type == PointerEvent::Type::Up) {
      _touching = false;
      _ended = true;
    }
    // Called after the event has changed the state, so a listener that reads the input sees this
    // event's position and touch.
    if (_listener) _listener(event);
  }
}

}  // namespace sky
