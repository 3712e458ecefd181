#include "engine/physics/Collider2D.h"

#include "engine/physics/ContactSystem.h"
#include "engine/scene/Props.h"
#include "engine/scene/Scene.h"

namespace sky {

void Collider2D::OnEnable() { scene().System<ContactSystem>().Add(this); }

void Collider2D::OnDisable() {
  if (auto* contacts = scene().FindSystem<ContactSystem>()) contacts->Remove(this);
}

void Collider2D::Load(const Props& p_props) {
  _offset = p_props.Vector("offset", _offset);
  if (p_props.Has("enabled")) SetEnabled(p_props.Bool("enabled", true));
}

}  // namespace sky
