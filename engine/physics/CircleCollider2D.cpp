/*
 * Sets a circle's radius, from code or a template alike, through one check.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"

namespace sky {

void CircleCollider2D::SetRadius(float p_radius) {
  // Negated so that NaN is refused too.
  if (!(p_radius >= 0.0f)) {
    Log::Error("{}: circle collider radius {} is not a length; using 0", node()->Path(), p_radius);
    p_radius = 0.0f;
  }
  _radius = p_radius;
  // Makes WorldShapeOn work out the world radius again even if the node hasn't turned or scaled.
  _radiusSeen = 0;
}

void CircleCollider2D::Bind(Fields& p_fields) {
  Collider2D::Bind(p_fields);
  p_fields.Set<float>("radius", [this](float p_radius) { SetRadius(p_radius); });
}

}  // namespace sky
