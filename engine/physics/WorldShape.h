#pragma once
// A collider's shape placed in the world: a circle, or an oriented box given by its centre, its
// unit x axis and its half extents. Shapes that only touch count as overlapping.
#include <cmath>

#include "engine/physics/Aabb.h"
#include "engine/scene/Vec2.h"

namespace sky {

struct WorldShape {
  Vec2 center;
  Vec2 axis{1.0f, 0.0f};  // box: its own x axis in the world (unit length)
  Vec2 half;              // box: half width and half height in world units
  float radius = 0.0f;    // circle
  bool box = false;

  static WorldShape Circle(Vec2 p_center, float p_radius) { return {p_center, {1.0f, 0.0f}, {}, p_radius, false}; }
  static WorldShape Box(Vec2 p_center, Vec2 p_axis, Vec2 p_half) { return {p_center, p_axis, p_half, 0.0f, true}; }

  // Inline: the contacts take the bounds of every shape every frame, straight from registers.
  Aabb Bounds() const {
    if (!box) return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    const float ax = std::fabs(axis.x), ay = std::fabs(axis.y);
    const Vec2 extent{ax * half.x + ay * half.y, ay * half.x + ax * half.y};
    return {center - extent, center + extent};
  }
  bool Overlaps(const WorldShape& p_other) const;
  bool Contains(Vec2 p_point) const;
};

}  // namespace sky
