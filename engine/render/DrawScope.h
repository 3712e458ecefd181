#pragma once
// What a component implements to shape how its node's subtree is drawn: as one sorting group
// (everything below draws at the group's order, in tree order: canvases) and/or clipped to a
// world rectangle (masks, scroll lists). Raycasts follow the same rules.
#include "engine/scene/Vec2.h"

namespace sky {

class DrawScope {
 public:
  virtual ~DrawScope() = default;
  /// True when the subtree sorts as one group at p_order.
  virtual bool OpensSortingGroup(int& /*p_order*/) const { return false; }
  /// True when the subtree is clipped to [p_min, p_max] (world, axis-aligned).
  virtual bool Clips(Vec2& /*p_min*/, Vec2& /*p_max*/) const { return false; }
};

}  // namespace sky
