#include "game/services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace sky {

void RegisterServiceComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Instance();
}

}  // namespace sky
