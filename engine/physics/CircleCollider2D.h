#pragma once
// A circle trigger. Its world radius is the radius times the larger of the node's world scales,
// so a scaled enemy's ring grows with it. Template attribute: radius.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"

namespace sky {

class CircleCollider2D final : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(Shape::Circle) {}
  float radius() const { return _radius; }
  /// Negative radii are refused (logged) and taken as 0.
  void SetRadius(float p_radius);
  /// The radius in world units, as contacts use it.
  float WorldRadius() const { return RadiusOn(node()->World()); }

  // Inline: most colliders in play are circles (bullets), placed every frame.
  WorldShape ComputeWorldShape() const override { return WorldShapeOn(*node()); }
  /// The same, p_node being this collider's node (which the contacts keep at hand).
  WorldShape WorldShapeOn(const Node& p_node) const {
    const Node::Affine& world = p_node.World();
    // The radius depends on the turn and scale alone, which most nodes keep as they move.
    if (p_node.worldLinearVersion() != _radiusSeen) {
      _worldRadius = RadiusOn(world);
      _radiusSeen = p_node.worldLinearVersion();
    }
    return WorldShape::Circle(world.Apply(_offset), _worldRadius);
  }
  void Bind(Fields& p_fields) override;

 private:
  float RadiusOn(const Node::Affine& p_world) const {
    const float sx = p_world.ApplyVector({1.0f, 0.0f}).SqrLength();
    const float sy = p_world.ApplyVector({0.0f, 1.0f}).SqrLength();
    return _radius * std::sqrt(std::max(sx, sy));
  }

  float _radius = 0.5f;
  mutable float _worldRadius = 0.0f;
  mutable uint64_t _radiusSeen = 0;  // the node's linear version _worldRadius was worked out at
};

}  // namespace sky
