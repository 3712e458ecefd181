#pragma once
// The score prompt manager: nothing in the game asks it to show anything; it is attached at boot
// and registers its instance, so a prompt can be added later without touching the boot.
#include "engine/scene/Component.h"

namespace sky {

class ScorePromptMgr : public Component {
 public:
  static ScorePromptMgr* Instance() { return _instance; }

  void Awake() override { _instance = this; }
  void OnDestroy() override {
    if (_instance == this) _instance = nullptr;
  }

 private:
  static inline ScorePromptMgr* _instance = nullptr;
};

}  // namespace sky
