/*
 * Ties a collider's life and template attributes to its scene's ContactSystem: enabling queues it
 * for the next update, disabling takes it out, and layer names become bits there.
 */
#include "engine/physics/Collider2D.h"

#include <string>

#include "engine/physics/ContactSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace sky {

void Collider2D::OnEnable() { scene().System<ContactSystem>().Add(this); }

// Remove sends the exits before it returns, so trigger handlers can run inside this call.
void Collider2D::OnDisable() {
  if (auto* contacts = scene().FindSystem<ContactSystem>()) contacts->Remove(this);
}

// A name new to the scene takes the next free bit, so bits compare only within one scene.
void Collider2D::SetLayer(std::string_view p_name) { _layer = scene().System<ContactSystem>().LayerBit(p_name); }

void Collider2D::SetMeets(std::string_view p_names) { _meets = scene().System<ContactSystem>().LayerBits(p_names); }

void Collider2D::Bind(Fields& p_fields) {
  p_fields.Value("offset", _offset);
  p_fields.Set<std::string>("layer", [this](const std::string& p_name) { SetLayer(p_name); });
  p_fields.Set<std::string>("meets", [this](const std::string& p_names) { SetMeets(p_names); });
  p_fields.Set<bool>("enabled", [this](bool p_enabled) { SetEnabled(p_enabled); });
}

}  // namespace sky
