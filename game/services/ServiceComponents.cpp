/*
 * Ties the service components to the engine: one function maps name strings to classes in the
 * component registry, the other lets the services declare their settings. AttributionCallbacks is
 * registered by name but declares no settings here.
 */
#include "game/services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionCallbacks.h"
#include "game/services/GameSdksManager.h"

namespace sky {

void RegisterServiceComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<AdsManager>("AdsManager");
  registry.Add<AnalyticsManager>("AnalyticsManager");
  registry.Add<GameSdksManager>("GameSdksManager");
  registry.Add<AttributionCallbacks>("AttributionCallbacks");
}

void DefineServiceSettings() {
  AdsManager::DefineSettings();
  AnalyticsManager::DefineSettings();
  GameSdksManager::DefineSettings();
}

}  // namespace sky
