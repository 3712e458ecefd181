#pragma once
// A trigger shape on a node. Every collider is a trigger: overlapping pairs get enter, stay and
// exit messages, delivered to every component on both nodes. A collider that is disabled,
// deactivated or destroyed ends its contacts with an exit.
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace sky {

/// World-space axis-aligned box.
struct Aabb {
  Vec2 min;
  Vec2 max;
  bool Overlaps(const Aabb& p_o) const {
    return min.x <= p_o.max.x && p_o.min.x <= max.x && min.y <= p_o.max.y && p_o.min.y <= max.y;
  }
};

class Collider2D : public Component {
 public:
  enum class Shape { Circle, Box };

  Vec2 offset() const { return _offset; }
  void SetOffset(Vec2 p_offset) { _offset = p_offset; }
  virtual Shape shape() const = 0;
  /// The world box around the shape, following the node's world position and scale.
  virtual Aabb Bounds() const = 0;
  /// The shape's centre in the world.
  Vec2 WorldCenter() const { return node()->TransformPoint(_offset); }

  void OnEnable() override;
  void OnDisable() override;
  void Load(const Props& p_props) override;

  // Bookkeeping of the contact system.
  int proxy = -1;

 protected:
  Vec2 _offset{};
};

}  // namespace sky
