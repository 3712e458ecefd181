#pragma once
// Enters the level named by the setting "level" (--level N) as soon as the opening sequence
// allows the start touch, the way the main screen's start touch does, over the theme that level
// is played in, then removes itself.
#include <optional>

#include "engine/scene/Component.h"
#include "game/battle/BGScene.h"

namespace sky {

class LevelLauncher : public Component {
 public:
  int level() const { return _level; }
  void SetLevel(int p_level) { _level = p_level; }
  void SetTheme(BGScene p_theme) { _theme = p_theme; }

  /// Provided while it waits, so the screens know the launch goes straight into a level.
  void Awake() override;
  void Update() override;

 private:
  int _level = 0;
  std::optional<BGScene> _theme;
};

}  // namespace sky
