/*
 * Adds both listener adapters to the shared component registry; the strings are lookup names, so
 * renaming a class must not change them.
 */
#include "game/core/GameDataComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/Trigger2DEventListener.h"
#include "game/core/UiEventListener.h"

namespace sky {

void RegisterGameDataComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<UiEventListener>("UiEventListener");
  registry.Add<Trigger2DEventListener>("Trigger2DEventListener");
}

}  // namespace sky
