/*
 * Holds the single table of component factories and looks them up by name, giving null for unknown
 * ones.
 */
#include "engine/scene/ComponentRegistry.h"

namespace sky {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view p_name) const {
  auto it = _factories.find(p_name);
  return it == _factories.end() ? nullptr : it->second;
}

}  // namespace sky
