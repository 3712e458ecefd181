#include "game/pickups/PickupComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace sky {

void RegisterPickupComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Instance();
}

}  // namespace sky
