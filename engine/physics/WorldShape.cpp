#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace sky {
namespace {

Vec2 Perp(Vec2 p_v) { return {-p_v.y, p_v.x}; }

bool CircleCircle(const WorldShape& p_a, const WorldShape& p_b) {
  const float reach = p_a.radius + p_b.radius;
  return (p_a.center - p_b.center).SqrLength() <= reach * reach;
}

bool CircleBox(const WorldShape& p_circle, const WorldShape& p_box) {
  // The circle's centre in the box's own frame, then the nearest point of the box to it.
  const Vec2 d = p_circle.center - p_box.center;
  const Vec2 v = Perp(p_box.axis);
  const float lx = d.Dot(p_box.axis), ly = d.Dot(v);
  const float dx = lx - std::clamp(lx, -p_box.half.x, p_box.half.x);
  const float dy = ly - std::clamp(ly, -p_box.half.y, p_box.half.y);
  return dx * dx + dy * dy <= p_circle.radius * p_circle.radius;
}

// How far the box reaches from its centre along the unit direction p_n.
float Reach(const WorldShape& p_box, Vec2 p_n) {
  return p_box.half.x * std::fabs(p_box.axis.Dot(p_n)) + p_box.half.y * std::fabs(Perp(p_box.axis).Dot(p_n));
}

bool BoxBox(const WorldShape& p_a, const WorldShape& p_b) {
  // Separating axes: the two axes of each box.
  const Vec2 d = p_b.center - p_a.center;
  const Vec2 axes[4] = {p_a.axis, Perp(p_a.axis), p_b.axis, Perp(p_b.axis)};
  for (const Vec2& n : axes)
    if (std::fabs(d.Dot(n)) > Reach(p_a, n) + Reach(p_b, n)) return false;
  return true;
}

}  // namespace

bool WorldShape::Overlaps(const WorldShape& p_other) const {
  if (!box) return p_other.box ? CircleBox(*this, p_other) : CircleCircle(*this, p_other);
  return p_other.box ? BoxBox(*this, p_other) : CircleBox(p_other, *this);
}

bool WorldShape::Contains(Vec2 p_point) const { return Overlaps(Circle(p_point, 0.0f)); }

}  // namespace sky
