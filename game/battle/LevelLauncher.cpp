/*
 * Polls every frame until the backdrop's isStart is set, then hides the main screen, enters the
 * configured level and destroys the component. The theme and the ship's levels are settled before
 * EnterLevel, because that call reads the attack level from the record to pick the ship's row.
 */
#include "game/battle/LevelLauncher.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/LevelManager.h"
#include "game/config/PlannedPlayer.h"
#include "game/data/GameDataManager.h"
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
  if (_plannedShip) RaiseShipToPlan();
  level.EnterLevel(_level);
  // EnterLevel returns nothing, so the leveling flag is what tells whether the level's row was
  // found.
  if (level.leveling) ScreenFlow::Show(ScreenFlow::Screen::view_game, true);
  else Log::Error("--level {}: the level could not be entered", _level);
  // Reached after a failed entry too, so there is just one attempt.
  scene().Destroy(this);
}

void LevelLauncher::RaiseShipToPlan() {
  GameData& record = scene().Service<GameDataManager>().gameData();
  const PlannedPlayer::Entering& plan = PlannedPlayer::At(_level);
  // The plan is a floor: attack level 5 with 8 planned becomes 8, while 12 stays 12.
  record.PLAYER_ATK_LV = std::max(record.PLAYER_ATK_LV, plan.atkLevel);
  record.PLAYER_SHOTSPEED_LV = std::max(record.PLAYER_SHOTSPEED_LV, plan.shotLevel);
  const bool equipped = record.FUWUQI_POOL && record.FUWUQI_ID >= 0 &&
                        record.FUWUQI_ID < static_cast<int>(record.FUWUQI_POOL->size());
  if (equipped) {
    FuWuQiProperty& wuQi = (*record.FUWUQI_POOL)[record.FUWUQI_ID];
    wuQi.PROPERTY_ATK_LV = std::max(wuQi.PROPERTY_ATK_LV, plan.subWeaponLevel);
  }
  Log::Info("--ship planned: attack level {}, shot level {}, sub-weapon attack level {}", record.PLAYER_ATK_LV,
            record.PLAYER_SHOTSPEED_LV, equipped ? (*record.FUWUQI_POOL)[record.FUWUQI_ID].PROPERTY_ATK_LV : 0);
}

}  // namespace sky
