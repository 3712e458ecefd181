/*
 * Starts tweens and changes them through small handles made of a manager, a record index and a
 * generation. Each factory has the scene's TweenManager create a record, then fills in the fields
 * its kind needs. Later calls look the record up again through Live and do nothing once it is
 * gone. The setters return the handle itself, so calls can be chained whether or not the tween is
 * still alive.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace sky {
namespace {

// The kinds that feed a setter function and start without a node; SetTarget accepts only these.
bool IsValueKind(TweenKind p_kind) {
  return p_kind == TweenKind::Float || p_kind == TweenKind::Vector || p_kind == TweenKind::Int;
}

}  // namespace

// With no scene it logs an error and returns a default Tween, so callers check Live before they
// fill in the record.
Tween Tween::Start(Scene* p_scene, TweenKind p_kind, Node* p_target, float p_seconds) {
  if (!p_scene) {
    Log::Error("tween started with no scene running");
    return {};
  }
  TweenManager& manager = p_scene->System<TweenManager>();
  uint32_t index = 0;
  // Create also writes index; together with the record's generation it identifies this tween in
  // later lookups.
  const TweenRecord& record = manager.Create(p_kind, p_target, p_seconds, index);
  return Tween(&manager, index, record.generation);
}

Tween Tween::OnNode(Node* p_node, TweenKind p_kind, float p_seconds) {
  if (!p_node) {
    Log::Error("tween started on no node");
    return {};
  }
  // Uses the node's own scene, whereas value tweens run in Scene::Current().
  return Start(p_node->scene(), p_kind, p_node, p_seconds);
}

// Asks the manager on every use, so a handle never keeps a pointer to a record between calls.
TweenRecord* Tween::Live() const { return _manager ? _manager->Find(_index, _generation) : nullptr; }

Tween Tween::VectorTo(Node* p_node, TweenKind p_kind, Vec2 p_target, float p_seconds) {
  Tween tween = OnNode(p_node, p_kind, p_seconds);
  // Only the end value is set here; unlike the value tweens, the caller passes no start value.
  if (TweenRecord* record = tween.Live()) record->toVector = p_target;
  return tween;
}

Tween Tween::Move(Node* p_node, Vec2 p_target, float p_seconds) {
  return VectorTo(p_node, TweenKind::Move, p_target, p_seconds);
}

Tween Tween::LocalMove(Node* p_node, Vec2 p_target, float p_seconds) {
  return VectorTo(p_node, TweenKind::LocalMove, p_target, p_seconds);
}

Tween Tween::Scale(Node* p_node, Vec2 p_target, float p_seconds) {
  return VectorTo(p_node, TweenKind::Scale, p_target, p_seconds);
}

Tween Tween::LocalRotate(Node* p_node, float p_degrees, float p_seconds) {
  Tween tween = OnNode(p_node, TweenKind::LocalRotate, p_seconds);
  if (TweenRecord* record = tween.Live()) record->toScalar = p_degrees;
  return tween;
}

// Shared by both shakes. A vibrato of 0 or less becomes 1, and randomness is held to 0 to 180, so
// 200 becomes 180.
Tween Tween::Shake(Node* p_node, TweenKind p_kind, float p_seconds, Vec2 p_strength, int p_vibrato,
                   float p_randomness) {
  Tween tween = OnNode(p_node, p_kind, p_seconds);
  if (TweenRecord* record = tween.Live()) {
    record->strength = p_strength;
    record->vibrato = std::max(1, p_vibrato);
    record->randomness = std::clamp(p_randomness, 0.0f, 180.0f);
  }
  return tween;
}

Tween Tween::ShakePosition(Node* p_node, float p_seconds, Vec2 p_strength, int p_vibrato, float p_randomness) {
  return Shake(p_node, TweenKind::ShakePosition, p_seconds, p_strength, p_vibrato, p_randomness);
}

Tween Tween::ShakeScale(Node* p_node, float p_seconds, Vec2 p_strength, int p_vibrato, float p_randomness) {
  return Shake(p_node, TweenKind::ShakeScale, p_seconds, p_strength, p_vibrato, p_randomness);
}

// Has no node to take a scene from, so one must be current. The record takes over p_set, and
// SetTarget can tie the tween to a node afterwards.
Tween Tween::Float(float p_from, float p_to, float p_seconds, std::function<void(float)> p_set) {
  Tween tween = Start(Scene::Current(), TweenKind::Float, nullptr, p_seconds);
  if (TweenRecord* record = tween.Live()) {
    record->fromScalar = p_from;
    record->toScalar = p_to;
    record->setFloat = std::move(p_set);
  }
  return tween;
}

Tween Tween::Vector(Vec2 p_from, Vec2 p_to, float p_seconds, std::function<void(Vec2)> p_set) {
  Tween tween = Start(Scene::Current(), TweenKind::Vector, nullptr, p_seconds);
  if (TweenRecord* record = tween.Live()) {
    record->fromVector = p_from;
    record->toVector = p_to;
    record->setVector = std::move(p_set);
  }
  return tween;
}

Tween Tween::Int(int p_from, int p_to, float p_seconds, std::function<void(int)> p_set) {
  Tween tween = Start(Scene::Current(), TweenKind::Int, nullptr, p_seconds);
  if (TweenRecord* record = tween.Live()) {
    // Int keeps its ends in the same scalar fields as Float; the kind and the setter tell the two
    // apart.
    record->fromScalar = p_from;
    record->toScalar = p_to;
    record->setInt = std::move(p_set);
  }
  return tween;
}

// Returns the manager's count, or 0 when there is no target or its scene has no tween manager.
int Tween::Kill(const Node* p_target, bool p_complete) {
  if (!p_target) return 0;
  TweenManager* manager = p_target->scene()->FindSystem<TweenManager>();
  return manager ? manager->KillTarget(p_target, p_complete) : 0;
}

// Reaches the current scene's tweens only, and returns 0 when no scene is running.
int Tween::KillAll(bool p_complete) {
  Scene* scene = Scene::Current();
  TweenManager* manager = scene ? scene->FindSystem<TweenManager>() : nullptr;
  return manager ? manager->KillAll(p_complete) : 0;
}

Tween& Tween::SetEase(Ease p_ease) {
  if (TweenRecord* record = Live()) record->ease = p_ease;
  return *this;
}

// A negative delay counts as 0.
Tween& Tween::SetDelay(float p_seconds) {
  // Once running, a tween has no delay left to change.
  if (TweenRecord* record = Live(); record && !record->started) record->delay = std::max(0.0f, p_seconds);
  return *this;
}

Tween& Tween::SetUpdate(bool p_realtime) {
  if (TweenRecord* record = Live()) record->realtime = p_realtime;
  return *this;
}

// Refused calls log an error and leave the old target in place; on a dead tween nothing happens or
// is logged.
Tween& Tween::SetTarget(Node* p_target) {
  TweenRecord* record = Live();
  if (!record) return *this;
  if (!IsValueKind(record->kind)) {
    Log::Error("SetTarget: a node tween keeps the node it moves");
    return *this;
  }
  // Value tweens start in the current scene, so the node is checked against that one. Null skips
  // the check and clears the target.
  if (p_target && p_target->scene() != Scene::Current()) {
    Log::Error("SetTarget: node {} is not in the tween's scene", p_target->name());
    return *this;
  }
  record->target = p_target;
  return *this;
}

// Replaces the earlier callback rather than adding to it, as OnComplete does too.
Tween& Tween::OnUpdate(std::function<void()> p_fn) {
  if (TweenRecord* record = Live()) record->onUpdate = std::move(p_fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> p_fn) {
  if (TweenRecord* record = Live()) record->onComplete = std::move(p_fn);
  return *this;
}

bool Tween::IsActive() const { return Live() != nullptr; }

void Tween::Complete() {
  // A live record implies a manager, so _manager needs no check of its own here or in Kill.
  if (TweenRecord* record = Live()) _manager->Complete(*record);
}

// With p_complete this takes the same path as Complete(); without it the record goes to the
// manager's Kill. A second call on a tween already gone does nothing.
void Tween::Kill(bool p_complete) {
  TweenRecord* record = Live();
  if (!record) return;
  if (p_complete) _manager->Complete(*record);
  else _manager->Kill(*record);
}

}  // namespace sky
