#pragma once
// Player input as the game reads it: one primary touch (mouse and finger alike) in world units,
// and keys with the "Horizontal" / "Vertical" axes. Backends and the script runner push events;
// the scene's input phase applies them, so a frame sees one consistent state.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Vec2.h"

namespace sky {

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type;
  Vec2 world;
};

class Input {
 public:
  static Input& Instance();

  // Fed by backends and the script runner, between frames.
  void Push(PointerEvent p_event) { _queue.push_back(p_event); }
  void SetKey(std::string_view p_key, bool p_down);
  /// Forgets every key and touch (focus lost, new scene).
  void Clear();

  // Read by the game.
  bool touching() const { return _touching; }
  Vec2 touchPosition() const { return _position; }
  bool touchBegan() const { return _began; }
  bool touchEnded() const { return _ended; }
  bool GetKey(std::string_view p_key) const;
  /// "Horizontal": right/d minus left/a; "Vertical": up/w minus down/s. In [-1, 1].
  float GetAxis(std::string_view p_axis) const;

  /// Who else sees pointer events as they are applied (the UI's raycast).
  using Listener = std::function<void(const PointerEvent&)>;
  void SetListener(Listener p_listener) { _listener = std::move(p_listener); }

  /// The frame's input step: applies queued events in order and tells the listener.
  void ApplyQueued();

 private:
  std::vector<PointerEvent> _queue;
  std::vector<PointerEvent> _applying;
  std::vector<std::string> _keys;
  Listener _listener;
  Vec2 _position{};
  bool _touching = false;
  bool _began = false;
  bool _ended = false;
};

}  // namespace sky
