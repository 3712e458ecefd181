#pragma once
// A UI node's rectangle, laid out in its parent's rectangle: anchors (fractions of the parent's
// rect), a pivot (the point of the rect the node's position stands on), the anchored position (the
// pivot's offset from the anchors' reference point) and the size delta (the size beyond what the
// anchors span). The node's local position is the truth for where it is, so tweens and SetPosition
// move UI nodes like any other; changing a rect keeps the anchored positions of the nodes inside.
// Templates: anchorMin, anchorMax (or anchor for both), pivot, size, pos (the anchored position;
// the node's own pos when the rect gives none).
#include <vector>

#include "engine/scene/Component.h"

namespace sky {

class RectTransform : public Component {
 public:
  struct Rect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p_point) const {
      return p_point.x >= min.x && p_point.x <= max.x && p_point.y >= min.y && p_point.y <= max.y;
    }
  };

  Vec2 anchorMin() const { return _anchorMin; }
  Vec2 anchorMax() const { return _anchorMax; }
  Vec2 pivot() const { return _pivot; }
  Vec2 sizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(Vec2 p_anchor);
  void SetAnchorMax(Vec2 p_anchor);
  void SetAnchors(Vec2 p_min, Vec2 p_max);
  void SetPivot(Vec2 p_pivot);
  void SetSizeDelta(Vec2 p_size);
  /// The rect's size whatever the anchors (sets the size delta to match).
  void SetSize(Vec2 p_size);

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p_position);

  /// The rect in the node's local units, around its pivot.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  /// The rect's centre in the world: where a click on this node lands.
  Vec2 WorldCenter() const;
  bool ContainsWorld(Vec2 p_world) const;
  /// World corners: bottom-left, bottom-right, top-right, top-left.
  void GetWorldCorners(Vec2 (&p_out)[4]) const;

  /// Where a click on p_node lands: its rect's centre, or its position when it has no rect.
  static Vec2 ClickPoint(const Node* p_node);

  void Load(const Props& p_props) override;

 private:
  struct Saved {
    RectTransform* rect;
    Vec2 anchored;
  };
  const RectTransform* ParentRect() const;
  Vec2 AnchorReference() const;
  /// Runs p_change, keeping the anchored positions of every rect laid out inside this one.
  template <typename F> void KeepInside(F&& p_change);
  void SaveInside(std::vector<Saved>& p_out) const;

  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _sizeDelta{100, 100};
};

}  // namespace sky
