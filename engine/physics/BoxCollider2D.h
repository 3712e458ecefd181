#pragma once
// A box trigger. Its world shape is scaled per axis and turned with the node; a parent that is
// both rotated and scaled unevenly would shear it, which is not modelled (the box stays a box).
// Template attribute: size="w,h".
#include "engine/physics/Collider2D.h"

namespace sky {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(Shape::Box) {}
  Vec2 size() const { return _size; }
  /// Negative sizes are refused (logged) and taken as 0.
  void SetSize(Vec2 p_size);

  WorldShape ComputeWorldShape() const override;
  void Bind(Fields& p_fields) override;

 private:
  Vec2 _size{1.0f, 1.0f};
};

}  // namespace sky
