#pragma once
// The small jolt of the camera on a big blast or on the hit, with a rumble of the gamepads on the
// desktop, both off while the player's shake switch is off.
#include "engine/scene/Vec2.h"

namespace sky {

class Scene;

class CameraShake {
 public:
  /// Shakes the main camera by up to p_amount for p_seconds and rumbles the gamepads; false when
  /// the switch is off or there is no camera.
  static bool Start(Scene& p_scene, float p_seconds, Vec2 p_amount);
};

}  // namespace sky
