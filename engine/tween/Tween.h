#pragma once
// A handle to one tween, with the calls that start them:
//   Tween::Move(node, {0, 2}, 1).SetEase(Ease::OutBack).OnComplete([this] { Arrived(); });
// A tween runs in game time from the frame's next tween phase (the same frame when started from
// Update), takes its start value when its delay is over, and on its last step sets its end value
// exactly. It stops silently when its target node
// is destroyed. A handle whose tween is over ignores every call, so keeping one is always safe
// (within its scene). Callbacks should be small: a capture of a pointer or two stays allocation free.
#include <cstdint>
#include <functional>

#include "engine/scene/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenKind.h"

namespace sky {

class Node;
class Scene;
class TweenManager;
struct TweenRecord;

class Tween {
 public:
  Tween() = default;

  /// World position to p_target.
  static Tween Move(Node* p_node, Vec2 p_target, float p_seconds);
  static Tween LocalMove(Node* p_node, Vec2 p_target, float p_seconds);
  /// Local scale to p_target.
  static Tween Scale(Node* p_node, Vec2 p_target, float p_seconds);
  static Tween Scale(Node* p_node, float p_target, float p_seconds) { return Scale(p_node, {p_target, p_target}, p_seconds); }
  /// Local z rotation to p_degrees, the long way round when asked for (2160 is six turns).
  static Tween LocalRotate(Node* p_node, float p_degrees, float p_seconds);
  /// Shakes the local position around where it starts and puts it back there at the end:
  /// p_vibrato swings a second, each within p_randomness degrees of straight back.
  static Tween ShakePosition(Node* p_node, float p_seconds, Vec2 p_strength, int p_vibrato = 10,
                             float p_randomness = 90.0f);
  static Tween ShakeScale(Node* p_node, float p_seconds, Vec2 p_strength, int p_vibrato = 10,
                          float p_randomness = 90.0f);
  /// A value from p_from to p_to handed to p_set each step (in the current scene). Give the
  /// tween a target (SetTarget) when p_set reaches into a node's components, so it ends with it.
  static Tween Float(float p_from, float p_to, float p_seconds, std::function<void(float)> p_set);
  static Tween Vector(Vec2 p_from, Vec2 p_to, float p_seconds, std::function<void(Vec2)> p_set);
  /// Rounded to the nearest integer on the way.
  static Tween Int(int p_from, int p_to, float p_seconds, std::function<void(int)> p_set);

  /// Ends every tween of p_target (completing each first when asked); returns how many.
  static int Kill(const Node* p_target, bool p_complete = false);
  /// Ends every tween of the current scene.
  static int KillAll(bool p_complete = false);

  Tween& SetEase(Ease p_ease);
  Tween& SetDelay(float p_seconds);
  /// Real time instead of game time: keeps running while the time scale is 0.
  Tween& SetUpdate(bool p_realtime);
  /// Ties a value tween to a node: killed with it, and by Kill(node).
  Tween& SetTarget(Node* p_target);
  /// After every step, the last included. (A callback may kill tweens and start new ones, but
  /// should not replace its own tween's callbacks while it runs.)
  Tween& OnUpdate(std::function<void()> p_fn);
  /// Once, after the end value is set.
  Tween& OnComplete(std::function<void()> p_fn);

  bool IsActive() const;
  /// Jumps to the end: end value, OnUpdate, OnComplete.
  void Complete();
  /// Stops where it is; with p_complete, jumps to the end first.
  void Kill(bool p_complete = false);

 private:
  Tween(TweenManager* p_manager, uint32_t p_index, uint32_t p_generation)
      : _manager(p_manager), _index(p_index), _generation(p_generation) {}
  /// A new tween of p_kind in p_scene's manager, with its end values still to set.
  static Tween Start(Scene* p_scene, TweenKind p_kind, Node* p_target, float p_seconds);
  static Tween OnNode(Node* p_node, TweenKind p_kind, float p_seconds);
  static Tween VectorTo(Node* p_node, TweenKind p_kind, Vec2 p_target, float p_seconds);
  static Tween Shake(Node* p_node, TweenKind p_kind, float p_seconds, Vec2 p_strength, int p_vibrato,
                     float p_randomness);
  /// The record behind the handle, or null once its tween is over.
  TweenRecord* Live() const;

  TweenManager* _manager = nullptr;
  uint32_t _index = 0;
  uint32_t _generation = 0;
};

}  // namespace sky
