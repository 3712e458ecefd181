#include "engine/scene/Input.h"

#include <algorithm>
#include <cmath>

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
  _device = p_device;
  Push(p_event);
}

void Input::SetKey(std::string_view p_key, bool p_down) {
  auto it = std::find(_keys.begin(), _keys.end(), p_key);
  if (p_down && it == _keys.end()) {
    _keys.emplace_back(p_key);
    _pressedPending.emplace_back(p_key);
  }
  if (!p_down && it != _keys.end()) _keys.erase(it);
  if (p_down) _device = IsPadKey(p_key) ? Device::Gamepad : Device::Keyboard;
}

void Input::SetPadButton(std::string_view p_button, bool p_down) { SetKey("pad_" + std::string(p_button), p_down); }

void Input::SetPadStick(Vec2 p_stick) {
  _stick = {std::clamp(p_stick.x, -1.0f, 1.0f), std::clamp(p_stick.y, -1.0f, 1.0f)};
  if (Stick(_stick.x) != 0.0f || Stick(_stick.y) != 0.0f) _device = Device::Gamepad;
}

void Input::Clear() {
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
  return sign * (std::fabs(p_value) - kStickDeadZone) / (1.0f - kStickDeadZone);
}

float Input::GetAxis(std::string_view p_axis) const {
  auto pressed = [this](std::string_view a, std::string_view b, std::string_view c) {
    return GetKey(a) || GetKey(b) || GetKey(c) ? 1.0f : 0.0f;
  };
  float value = 0.0f;
  if (p_axis == "Horizontal") value = pressed("right", "d", "pad_right") - pressed("left", "a", "pad_left") + Stick(_stick.x);
  else if (p_axis == "Vertical") value = pressed("up", "w", "pad_up") - pressed("down", "s", "pad_down") + Stick(_stick.y);
  return std::clamp(value, -1.0f, 1.0f);
}

void Input::ApplyQueued() {
  _began = _ended = false;
  _pressed.clear();
  _pressed.swap(_pressedPending);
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
