#pragma once
// Enters the level named by the setting "level" (--level N) as soon as the opening sequence
// allows the start touch, the way the main screen's start touch does, then removes itself.
#include "engine/scene/Component.h"

namespace sky {

class LevelLauncher : public Component {
 public:
  int level() const { return _level; }
  void SetLevel(int p_level) { _level = p_level; }

  void Update() override;

 private:
  int _level = 0;
};

}  // namespace sky
