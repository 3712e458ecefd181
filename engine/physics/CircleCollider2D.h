#pragma once
// A circle trigger. Its world radius is the radius times the larger of the node's world scales,
// so a scaled enemy's ring grows with it. Template attribute: radius.
#include "engine/physics/Collider2D.h"

namespace sky {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return _radius; }
  /// Negative radii are refused (logged) and taken as 0.
  void SetRadius(float p_radius);
  /// The radius in world units, as contacts use it.
  float WorldRadius() const;

  Shape shape() const override { return Shape::Circle; }
  WorldShape ComputeWorldShape() const override;
  void Bind(Fields& p_fields) override;

 private:
  float _radius = 0.5f;
};

}  // namespace sky
