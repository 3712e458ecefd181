#pragma once
// The score prompt manager: nothing in the game asks it to show anything; it is attached at boot
// and provides itself as the scene's service, so a prompt can be added later without touching the boot.
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace sky {

class ScorePromptMgr : public Component {
 public:
  static ScorePromptMgr* Instance() { return Scene::Current() ? Scene::Current()->FindService<ScorePromptMgr>() : nullptr; }

  void Awake() override { scene().Provide(*this); }
};

}  // namespace sky
