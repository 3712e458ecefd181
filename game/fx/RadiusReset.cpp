/*
 * Sets the circle collider to the configured radius on each enable; the collider is looked up
 * until found and then kept, and a missing one is logged once.
 */
#include "game/fx/RadiusReset.h"

#include "engine/io/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"

namespace sky {

void RadiusReset::Bind(Fields& p_fields) { p_fields.Value("radius", radius); }

void RadiusReset::OnEnable() {
  if (!_collider) _collider = GetComponent<CircleCollider2D>();
  if (!_collider) {
    if (_warned) return;
    _warned = true;
    Log::Error("RadiusReset on '{}': no circle collider to reset", node()->name());
    return;
  }
  _collider->SetRadius(radius);
}

}  // namespace sky
