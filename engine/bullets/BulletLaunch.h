#pragma once
// How one bullet is sent off: where, in which direction, how fast, how big, and whether and how
// it homes. Shots fill it in; BulletPool::Fire hands it to a bullet.
#include "engine/bullets/TargetHandle.h"
#include "engine/scene/Vec2.h"

namespace sky {

struct BulletLaunch {
  Vec2 position;
  /// Degrees, counter-clockwise, 0 = straight up the screen.
  float angle = 0.0f;
  float speed = 0.0f;
  /// Multiplies the template's own scale.
  float size = 1.0f;

  bool homing = false;
  TargetHandle target{};
  /// Seconds of straight flight before the bullet starts to turn.
  float homingDelay = 0.0f;
  /// Degrees per second the bullet may turn; 0 or less turns it straight at the target at once.
  float turnRate = 0.0f;
};

}  // namespace sky
