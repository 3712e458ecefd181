#include "game/services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"

namespace sky {

void RegisterServiceComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<AdsManager>("AdsManager");
  registry.Add<AnalyticsManager>("AnalyticsManager");
}

}  // namespace sky
