/*
 * Turns a size and the node's transform into an oriented world box. Sizes from code and from
 * templates both pass through SetSize, so ComputeWorldShape can count on sides that are not
 * negative.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"

namespace sky {

void BoxCollider2D::SetSize(Vec2 p_size) {
  // Written as a negated test so that NaN fails it too; a size of 3,-2 becomes 3,0.
  if (!(p_size.x >= 0.0f && p_size.y >= 0.0f)) {
    Log::Error("{}: box collider size {},{} is not a size; negative sides taken as 0", node()->Path(), p_size.x, p_size.y);
    p_size = {p_size.x >= 0.0f ? p_size.x : 0.0f, p_size.y >= 0.0f ? p_size.y : 0.0f};
  }
  _size = p_size;
}

WorldShape BoxCollider2D::ComputeWorldShape() const {
  // The lengths of the transformed unit vectors are the world scales: a width of 4 at scale 2
  // gives a half extent of 4.
  const Vec2 ax = node()->TransformVector({1.0f, 0.0f});
  const Vec2 ay = node()->TransformVector({0.0f, 1.0f});
  const float lx = ax.Length(), ly = ay.Length();
  // A box squashed flat on x still has a direction: the one square to its y axis.
  Vec2 axis{1.0f, 0.0f};
  if (lx > 0.0f) axis = ax / lx;
  else if (ly > 0.0f) axis = Vec2{ay.y, -ay.x} / ly;
  return WorldShape::Box(node()->TransformPoint(_offset), axis, {_size.x * 0.5f * lx, _size.y * 0.5f * ly});
}

void BoxCollider2D::Bind(Fields& p_fields) {
  Collider2D::Bind(p_fields);
  p_fields.Set<Vec2>("size", [this](Vec2 p_size) { SetSize(p_size); });
}

}  // namespace sky
