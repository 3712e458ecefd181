/*
 * Adds the two 2D colliders and the rigid body to the one shared component registry, each under a
 * string equal to its class name.
 */
#include "engine/scene/CoreComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace sky {

void RegisterCoreComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<CircleCollider2D>("CircleCollider2D");
  registry.Add<BoxCollider2D>("BoxCollider2D");
  registry.Add<Rigidbody2D>("Rigidbody2D");
}

}  // namespace sky
