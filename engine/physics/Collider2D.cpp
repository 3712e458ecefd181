#include "engine/physics/Collider2D.h"

#include "engine/physics/ContactSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace sky {

void Collider2D::OnEnable() { scene().System<ContactSystem>().Add(this); }

void Collider2D::OnDisable() {
  if (auto* contacts = scene().FindSystem<ContactSystem>()) contacts->Remove(this);
}

void Collider2D::Bind(Fields& p_fields) {
  p_fields.Value("offset", _offset);
  p_fields.Set<bool>("enabled", [this](bool p_enabled) { SetEnabled(p_enabled); });
}

}  // namespace sky
