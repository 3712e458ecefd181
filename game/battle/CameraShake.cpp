#include "game/battle/CameraShake.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SystemActions.h"
#include "engine/tween/Tween.h"
#include "game/data/GameDataManager.h"

namespace sky {

bool CameraShake::Start(Scene& p_scene, float p_seconds, Vec2 p_amount) {
  // SWITCH_SHOT_SHAKE is 0 while shaking is on.
  if (p_scene.Service<GameDataManager>().gameData().SWITCH_SHOT_SHAKE != 0) return false;
  // A gamepad in the player's hands feels what the camera shows: half a unit of shake is a full
  // rumble.
  SystemActions::Current().Rumble(std::max(p_amount.x, p_amount.y) * 2.0f, p_seconds);
  Camera* camera = Camera::main();
  if (!camera) return false;
  Tween::ShakePosition(camera->node(), p_seconds, p_amount);
  return true;
}

}  // namespace sky
