#include "game/player/PlayerComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace sky {

void RegisterPlayerComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Instance();
}

}  // namespace sky
