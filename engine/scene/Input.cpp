#include "engine/scene/Input.h"

#include <algorithm>

namespace sky {

Input& Input::Instance() {
  static Input input;
  return input;
}

void Input::SetKey(std::string_view p_key, bool p_down) {
  auto it = std::find(_keys.begin(), _keys.end(), p_key);
  if (p_down && it == _keys.end()) _keys.emplace_back(p_key);
  if (!p_down && it != _keys.end()) _keys.erase(it);
}

void Input::Clear() {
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

void Input::ApplyQueued() {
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
