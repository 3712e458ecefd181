#pragma once
// A circle trigger. Its world radius is the radius times the larger of the node's world scales,
// so a scaled enemy's ring grows with it. Template attribute: radius.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"

namespace sky {

class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(Shape::Circle) {}
  float radius() const { return _radius; }
  /// Negative radii are refused (logged) and taken as 0.
  void SetRadius(float p_radius);
  /// The radius in world units, as contacts use it.
  float WorldRadius() const {
    const float sx = node()->TransformVector({1.0f, 0.0f}).SqrLength();
    const float sy = node()->TransformVector({0.0f, 1.0f}).SqrLength();
    return _radius * std::sqrt(std::max(sx, sy));
  }

  // Inline: most colliders in play are circles (bullets), placed every frame.
  WorldShape ComputeWorldShape() const override { return WorldShape::Circle(node()->TransformPoint(_offset), WorldRadius()); }
  void Bind(Fields& p_fields) override;

 private:
  float _radius = 0.5f;
};

}  // namespace sky
