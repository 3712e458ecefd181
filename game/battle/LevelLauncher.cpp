/*
 * Waits for the start gate, then makes a single attempt to enter the chosen level and removes
 * itself whether or not that worked.
 */
#include "game/battle/LevelLauncher.h"

#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/LevelManager.h"
#include "game/flow/ScreenFlow.h"

namespace sky {

void LevelLauncher::Awake() { scene().Provide(*this); }

void LevelLauncher::Update() {
  BackgroundManager& backgrounds = scene().Service<BackgroundManager>();
  LevelManager& level = scene().Service<LevelManager>();
  // The same gate and the same steps as the main screen's start touch.
  if (!backgrounds.isStart) return;
  ScreenFlow::Show(ScreenFlow::Screen::view_main, false);
  if (_theme) backgrounds.ShowTheme(*_theme);
  level.EnterLevel(_level);
  // EnterLevel returns nothing; it leaves before setting this flag when the level table has no
  // such row, so the flag tells whether the entry succeeded.
  if (level.leveling) ScreenFlow::Show(ScreenFlow::Screen::view_game, true);
  else Log::Error("--level {}: the level could not be entered", _level);
  scene().Destroy(this);
}

}  // namespace sky
