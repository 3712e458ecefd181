/*
 * Ties five name strings to their component types in the shared registry; if a string changes
 * here, templates that use the old one no longer match it.
 */
#include "game/fx/FxComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/fx/AudioManager.h"
#include "game/fx/Effect.h"
#include "game/fx/EffectManager.h"
#include "game/fx/RadiusReset.h"
#include "game/fx/Sound.h"

namespace sky {

void RegisterFxComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<AudioManager>("AudioManager");
  registry.Add<Sound>("Sound");
  registry.Add<EffectManager>("EffectManager");
  registry.Add<Effect>("Effect");
  registry.Add<RadiusReset>("RadiusReset");
}

}  // namespace sky
