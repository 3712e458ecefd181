#include "game/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace sky {

void RegisterUiComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Instance();
}

}  // namespace sky
