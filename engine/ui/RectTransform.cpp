/*
 * Computes a UI node's rectangle from its parent's and converts between the node's local position
 * and its anchored position. Rects are not cached: rect() asks the parent's rect, and so on up, at
 * each call. A change of anchors, pivot or size moves the reference points of the rects inside, so
 * the setters and Load run it through KeepInside, which notes the anchored positions first and
 * writes them back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Props.h"

namespace sky {
namespace {

Vec2 Lerp(Vec2 p_a, Vec2 p_b, Vec2 p_t) { return {p_a.x + (p_b.x - p_a.x) * p_t.x, p_a.y + (p_b.y - p_a.y) * p_t.y}; }
Vec2 Mul(Vec2 p_a, Vec2 p_b) { return {p_a.x * p_b.x, p_a.y * p_b.y}; }

}  // namespace

const RectTransform* RectTransform::ParentRect() const {
  const Node* parent = node()->parent();
  // Only the direct parent counts: a parent node without a rect ends the chain, and this rect is
  // then sized by its size delta alone.
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {};
  const Rect outer = parent->rect();
  // The pivot picks the point between the two anchors. In a 200 by 100 parent with a centred
  // pivot, both anchors at (0, 1) give (-100, 50), its top-left corner.
  return outer.min + Mul(outer.size(), Lerp(_anchorMin, _anchorMax, _pivot));
}

RectTransform::Rect RectTransform::rect() const {
  Vec2 size = _sizeDelta;
  if (const RectTransform* parent = ParentRect()) size += Mul(parent->rect().size(), _anchorMax - _anchorMin);
  // The pivot is the local origin: a width of 200 with pivot 0.25 spans -50 to 150.
  const Vec2 min = -Mul(size, _pivot);
  return {min, min + size};
}

Vec2 RectTransform::anchoredPosition() const { return node()->localPosition() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vec2 p_position) { node()->SetLocalPosition(AnchorReference() + p_position); }

void RectTransform::SaveInside(std::vector<Saved>& p_out) const {
  for (int i = 0; i < node()->childCount(); ++i) {
    auto* child = node()->GetChild(i)->GetComponent<RectTransform>();
    // Nothing below a child without a rect is laid out from this one, so the walk stops there.
    if (!child) continue;
    p_out.push_back({child, child->anchoredPosition()});
    child->SaveInside(p_out);
  }
}

template <typename F> void RectTransform::KeepInside(F&& p_change) {
  std::vector<Saved> saved;
  SaveInside(saved);
  // Read before the change, because the reference point it is measured from depends on the anchors
  // and the pivot.
  const Vec2 anchored = anchoredPosition();
  p_change();
  SetAnchoredPosition(anchored);
  // Parents come before their children, so each is placed in an already settled rect.
  for (const Saved& s : saved) s.rect->SetAnchoredPosition(s.anchored);
}

void RectTransform::SetAnchorMin(Vec2 p_anchor) { SetAnchors(p_anchor, _anchorMax); }
void RectTransform::SetAnchorMax(Vec2 p_anchor) { SetAnchors(_anchorMin, p_anchor); }

void RectTransform::SetAnchors(Vec2 p_min, Vec2 p_max) {
  if (p_min == _anchorMin && p_max == _anchorMax) return;
  KeepInside([&] {
    _anchorMin = p_min;
    _anchorMax = p_max;
  });
}

void RectTransform::SetPivot(Vec2 p_pivot) {
  if (p_pivot == _pivot) return;
  KeepInside([&] { _pivot = p_pivot; });
}

void RectTransform::SetSizeDelta(Vec2 p_size) {
  if (p_size == _sizeDelta) return;
  KeepInside([&] { _sizeDelta = p_size; });
}

void RectTransform::SetSize(Vec2 p_size) {
  Vec2 spanned{};
  if (const RectTransform* parent = ParentRect()) spanned = Mul(parent->rect().size(), _anchorMax - _anchorMin);
  // In a parent 300 wide with anchors 0 and 1, a wanted width of 250 gives a size delta of -50.
  SetSizeDelta(p_size - spanned);
}

Vec2 RectTransform::WorldCenter() const { return node()->TransformPoint(rect().center()); }

// The point is tested in local units, so the node's own transform is already accounted for.
bool RectTransform::ContainsWorld(Vec2 p_world) const { return rect().Contains(node()->InverseTransformPoint(p_world)); }

void RectTransform::GetWorldCorners(Vec2 (&p_out)[4]) const {
  const Rect r = rect();
  p_out[0] = node()->TransformPoint(r.min);
  p_out[1] = node()->TransformPoint({r.max.x, r.min.y});
  p_out[2] = node()->TransformPoint(r.max);
  p_out[3] = node()->TransformPoint({r.min.x, r.max.y});
}

Vec2 RectTransform::ClickPoint(const Node* p_node) {
  if (const auto* rect = p_node->GetComponent<RectTransform>()) return rect->WorldCenter();
  return p_node->position();
}

void RectTransform::Load(const Props& p_props) {
  // The anchored position as written, on the rect or else on its node; not the node's current
  // place, which a parent laid out earlier may already have moved.
  const Props nodeProps(p_props.element().parent(), node(), &p_props.path());
  const Vec2 anchored = p_props.Vector("pos", nodeProps.Vector("pos", {}));
  const bool both = p_props.Has("anchor");
  const Vec2 anchor = p_props.Vector("anchor", _anchorMin);
  // In one change: rects inside that were loaded first keep their anchored positions.
  KeepInside([&] {
    // A single "anchor" stands in for whichever of the two is not given, and a value given nowhere
    // keeps its present setting.
    _anchorMin = p_props.Vector("anchorMin", both ? anchor : _anchorMin);
    _anchorMax = p_props.Vector("anchorMax", both ? anchor : _anchorMax);
    _pivot = p_props.Vector("pivot", _pivot);
    _sizeDelta = p_props.Vector("size", _sizeDelta);
  });
  SetAnchoredPosition(anchored);
}

}  // namespace sky
