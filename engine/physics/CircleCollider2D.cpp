/*
 * Turns a radius and the node's transform into a world circle, with SetRadius as the one gate for
 * new values, whether from code or a template.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"

namespace sky {

void CircleCollider2D::SetRadius(float p_radius) {
  if (!(p_radius >= 0.0f)) {
    Log::Error("{}: circle collider radius {} is not a length; using 0", node()->Path(), p_radius);
    p_radius = 0.0f;
  }
  _radius = p_radius;
}

float CircleCollider2D::WorldRadius() const {
  // Squared lengths are enough to find the larger scale, which leaves one square root: scales 2
  // and 3 compare as 4 and 9, and a radius of 0.5 becomes 1.5.
  const float sx = node()->TransformVector({1.0f, 0.0f}).SqrLength();
  const float sy = node()->TransformVector({0.0f, 1.0f}).SqrLength();
  return _radius * std::sqrt(std::max(sx, sy));
}

WorldShape CircleCollider2D::ComputeWorldShape() const {
  return WorldShape::Circle(node()->TransformPoint(_offset), WorldRadius());
}

void CircleCollider2D::Bind(Fields& p_fields) {
  Collider2D::Bind(p_fields);
  p_fields.Set<float>("radius", [this](float p_radius) { SetRadius(p_radius); });
}

}  // namespace sky
