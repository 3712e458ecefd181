#pragma once
// The state of one tween, as the tween manager keeps it in its pool.
#include <cstdint>
#include <functional>

#include "engine/scene/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenKind.h"

namespace sky {

class Node;

/// One tween. Records are pooled: a killed record is reused by a later tween, so handles carry
/// the generation they were made for.
struct TweenRecord {
  TweenKind kind = TweenKind::Float;
  Ease ease = Ease::OutQuad;
  bool alive = false;
  bool started = false;   // the delay is over and the start value is taken
  bool realtime = false;  // steps by real time, so it runs on at time scale 0
  uint32_t generation = 0;
  Node* target = nullptr;
  float duration = 0.0f;
  float delay = 0.0f;
  double elapsed = 0.0;
  Vec2 fromVector, toVector;         // positions and scales
  double fromScalar = 0.0, toScalar = 0.0;  // rotations and value tweens
  // Shakes: a zigzag of `segments` straight legs whose swing fades to nothing at the end.
  Vec2 strength;
  int vibrato = 10;
  float randomness = 90.0f;
  int segments = 0;
  int segment = 0;
  float angle = 0.0f;
  Vec2 legFrom, legTo;
  std::function<void(float)> setFloat;
  std::function<void(Vec2)> setVector;
  std::function<void(int)> setInt;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
};

}  // namespace sky
