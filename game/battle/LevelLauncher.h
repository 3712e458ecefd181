#pragma once
// Enters the level named by the setting "level" (--level N) as soon as the opening sequence
// allows the start touch, the way the main screen's start touch does, over the theme that level
// is played in, then removes itself. With --ship planned it first raises the ship to what the
// level curve plans a player to bring to that level, so a level looked at directly is played by
// the ship it was made for.
#include <optional>

#include "engine/scene/Component.h"
#include "game/battle/BGScene.h"

namespace sky {

class LevelLauncher : public Component {
 public:
  int level() const { return _level; }
  void SetLevel(int p_level) { _level = p_level; }
  void SetTheme(BGScene p_theme) { _theme = p_theme; }
  void SetPlannedShip(bool p_planned) { _plannedShip = p_planned; }

  /// Provided while it waits, so the screens know the launch goes straight into a level.
  void Awake() override;
  void Update() override;

 private:
  /// The record's attack, shot and equipped sub-weapon attack levels, raised to the plan's.
  void RaiseShipToPlan();

  int _level = 0;
  bool _plannedShip = false;
  std::optional<BGScene> _theme;
};

}  // namespace sky
