/*
 * Adds each pickup component class to the shared ComponentRegistry under a text key equal to its
 * class name.
 */
#include "game/pickups/PickupComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/pickups/GoldAnimation.h"
#include "game/pickups/GoldPool.h"
#include "game/pickups/Prop.h"
#include "game/pickups/PropManager.h"
#include "game/pickups/ScorePromptMgr.h"
#include "game/pickups/gold_bar_animation.h"

namespace sky {

void RegisterPickupComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  // The keys are plain strings, so renaming a class does not change them; templates must use the
  // same spelling.
  registry.Add<PropManager>("PropManager");
  registry.Add<Prop>("Prop");
  registry.Add<GoldAnimation>("GoldAnimation");
  registry.Add<GoldPool>("GoldPool");
  registry.Add<gold_bar_animation>("gold_bar_animation");
  registry.Add<ScorePromptMgr>("ScorePromptMgr");
}

}  // namespace sky
