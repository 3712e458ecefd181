#include "game/battle/CameraShake.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/data/GameDataManager.h"

namespace sky {

bool CameraShake::Start(Scene& p_scene, float p_seconds, Vec2 p_amount) {
  // SWITCH_SHOT_SHAKE is 0 while shaking is on.
  if (p_scene.Service<GameDataManager>().gameData().SWITCH_SHOT_SHAKE != 0) return false;
  Camera* camera = Camera::main();
  if (!camera) return false;
  Tween::ShakePosition(camera->node(), p_seconds, p_amount);
  return true;
}

}  // namespace sky
