#include "game/battle/BattleComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace sky {

void RegisterBattleComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Instance();
}

}  // namespace sky
