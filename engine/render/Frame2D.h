#pragma once
// A node's placement in the world as an origin and two axes: where its local (x, y) lands is
// origin + ax * x + ay * y. Renderers put their corners through it.
#include "engine/scene/Node.h"
#include "engine/scene/Vec2.h"

namespace sky {

struct Frame2D {
  Vec2 origin{};
  Vec2 ax{1, 0};
  Vec2 ay{0, 1};

  Vec2 Apply(Vec2 p_local) const { return origin + ax * p_local.x + ay * p_local.y; }
  static Frame2D Of(const Node& p_node) {
    return {p_node.position(), p_node.TransformVector({1, 0}), p_node.TransformVector({0, 1})};
  }
};

}  // namespace sky
