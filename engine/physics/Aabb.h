#pragma once
// A world-space axis-aligned box: the cheap first test of every contact.
#include "engine/scene/Vec2.h"

namespace sky {

struct Aabb {
  Vec2 min;
  Vec2 max;

  /// Touching edges count as overlapping, like the shapes themselves.
  bool Overlaps(const Aabb& p_o) const {
    return min.x <= p_o.max.x && p_o.min.x <= max.x && min.y <= p_o.max.y && p_o.min.y <= max.y;
  }
  bool Contains(Vec2 p_point) const {
    return min.x <= p_point.x && p_point.x <= max.x && min.y <= p_point.y && p_point.y <= max.y;
  }
};

}  // namespace sky
