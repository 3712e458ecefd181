#include "game/fx/FxComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace sky {

void RegisterFxComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Instance();
}

}  // namespace sky
