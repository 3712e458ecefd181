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
  float WorldRadius() const { return RadiusOn(*node()); }

  // Inline: most colliders in play are circles (bullets), placed every frame.
  WorldShape ComputeWorldShape() const override { return WorldShapeOn(*node()); }
  /// The same, p_node being this collider's node (which the contacts keep at hand).
  WorldShape WorldShapeOn(const Node& p_node) const {
    return WorldShape::Circle(p_node.TransformPoint(_offset), RadiusOn(p_node));
  }
  void Bind(Fields& p_fields) override;

 private:
  float RadiusOn(const Node& p_node) const {
    const float sx = p_node.TransformVector({1.0f, 0.0f}).SqrLength();
    const float sy = p_node.TransformVector({0.0f, 1.0f}).SqrLength();
    return _radius * std::sqrt(std::max(sx, sy));
  }

  float _radius = 0.5f;
};

}  // namespace sky
