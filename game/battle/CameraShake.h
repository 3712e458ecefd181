#pragma once
// The small jolt of the camera on a big blast or on the hit, off while the player's shake switch is
// off. It is the one place a shake happens on the game's side, so a gamepad's rumble belongs here
// too once the desktop reads gamepads.
#include "engine/scene/Vec2.h"

namespace sky {

class Scene;

class CameraShake {
 public:
  /// Shakes the main camera by up to p_amount for p_seconds; false when the switch is off or there
  /// is no camera.
  static bool Start(Scene& p_scene, float p_seconds, Vec2 p_amount);
};

}  // namespace sky
