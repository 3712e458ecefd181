/*
 * Enabling registers the node as a body with the scene's ContactSystem; disabling withdraws it if
 * that system is found.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/ContactSystem.h"
#include "engine/scene/Scene.h"

namespace sky {

void Rigidbody2D::OnEnable() { scene().System<ContactSystem>().AddBody(node()); }

void Rigidbody2D::OnDisable() {
  if (auto* contacts = scene().FindSystem<ContactSystem>()) contacts->RemoveBody(node());
}

}  // namespace sky
