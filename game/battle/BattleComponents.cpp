/*
 * Fills the shared component registry with the battle's types, each under a string equal to its
 * class name.
 */
#include "game/battle/BattleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/AutoPlay.h"
#include "game/battle/Border.h"
#include "game/battle/DangerWarning.h"
#include "game/battle/DelayBulletRecyle.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyBuffLine.h"
#include "game/battle/EnemyHpLine.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/LevelLauncher.h"
#include "game/battle/LevelManager.h"

namespace sky {

void RegisterBattleComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<LevelManager>("LevelManager");
  registry.Add<DangerWarning>("DangerWarning");
  registry.Add<EnemyManager>("EnemyManager");
  registry.Add<Enemy>("Enemy");
  registry.Add<EnemyHpLine>("EnemyHpLine");
  registry.Add<EnemyBuffLine>("EnemyBuffLine");
  registry.Add<Border>("Border");
  // The string is the lookup key, so its spelling has to stay as the templates write it; renaming
  // the class alone wouldn't require changing it.
  registry.Add<DelayBulletRecyle>("DelayBulletRecyle");
  registry.Add<AutoPlay>("AutoPlay");
  registry.Add<LevelLauncher>("LevelLauncher");
}

}  // namespace sky
