#include "engine/scene/CoreComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace sky {

void RegisterCoreComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Instance();
}

}  // namespace sky
