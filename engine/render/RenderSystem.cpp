/*
 * Turns the node tree into draw list entries with a depth-first walk that hands live drawables to
 * a visitor, each with its order and clip. Build empties the list, walks from the scene root with
 * a visitor that fills it, then sorts. Clips met on the way sit on a stack that grows going down
 * and is cut back going up. PlacementOf and WalkedBefore answer for single components by climbing
 * parents instead, so a change to the walk's rules has to be made in them too.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/DrawScope.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace sky {
namespace {

class ListBuilder : public DrawVisitor {
 public:
  explicit ListBuilder(DrawList& p_list) : _list(p_list) {}
  void Visit(const DrawVisit& p_visit) override {
    // Order and clip are set before Draw, so the items the drawable adds fall under them.
    _list.SetOrder(p_visit.order);
    _list.SetClip(p_visit.clip);
    p_visit.drawable->Draw(_list);
  }

 private:
  DrawList& _list;
};

}  // namespace

RenderSystem::RenderSystem(Scene& p_scene) : _scene(p_scene) { p_scene.RunAt(FramePhase::Draw, this); }

void RenderSystem::Run(FramePhase) { Build(); }

const DrawList& RenderSystem::Build() {
  _list.Clear();
  ListBuilder builder(_list);
  Walk(_scene.root(), builder);
  _list.Sort();
  return _list;
}

// One clip stack serves the whole walk, so a visitor must not start another walk on the same
// system: clearing the stack would leave the outer walk's clip indices dangling.
void RenderSystem::Walk(Node* p_root, DrawVisitor& p_visitor) {
  _clipStack.clear();
  WalkNode(p_root, Scope{0, false, -1}, p_visitor);
}

int RenderSystem::PlacementOf(const Component& p_component, const Drawable& p_drawable, ClipRect& p_clip, bool& p_clipped) {
  // As WalkNode: the nearest sorting group above (the last on its node) gives the order, and the
  // clips of every scope above meet.
  bool grouped = false;
  int order = p_drawable.sortingOrder();
  p_clipped = false;
  for (const Node* n = p_component.node(); n; n = n->parent()) {
    bool groupHere = false;
    for (const auto& owned : n->components()) {
      if (!owned->isActiveAndEnabled()) continue;
      const auto* scope = KindCast<const DrawScope>(owned.get());
      if (!scope) continue;
      int groupOrder = 0;
      // Groups on higher nodes are not asked once a lower node has opened one. groupHere delays
      // that until the node's loop ends, so a later group on the same node can still overwrite an
      // earlier one.
      if (!grouped && scope->OpensSortingGroup(groupOrder)) {
        order = groupOrder;
        groupHere = true;
      }
      Vec2 min, max;
      if (!scope->Clips(min, max)) continue;
      if (p_clipped) {
        min = {std::max(min.x, p_clip.min.x), std::max(min.y, p_clip.min.y)};
        max = {std::min(max.x, p_clip.max.x), std::min(max.y, p_clip.max.y)};
      }
      p_clip = {min, max};
      p_clipped = true;
    }
    grouped = grouped || groupHere;
  }
  return order;
}

bool RenderSystem::WalkedBefore(const Component& p_a, const Component& p_b) {
  const Node* a = p_a.node();
  const Node* b = p_b.node();
  if (a == b) {
    for (const auto& owned : a->components()) {
      if (owned.get() == &p_a) return true;
      if (owned.get() == &p_b) return false;
    }
    return false;
  }
  // A node's own drawables come before its children's; else the branches' sibling order decides.
  for (const Node* n = b; n; n = n->parent())
    if (n == a) return true;
  for (const Node* n = a; n; n = n->parent())
    if (n == b) return false;
  const auto depth = [](const Node* p_node) {
    int d = 0;
    for (; p_node->parent(); p_node = p_node->parent()) ++d;
    return d;
  };
  // The deeper node climbs first, then both together until they share a parent: from depths 4 and
  // 2, the first climbs twice before they move in step.
  int depthA = depth(a), depthB = depth(b);
  for (; depthA > depthB; --depthA) a = a->parent();
  for (; depthB > depthA; --depthB) b = b->parent();
  while (a->parent() != b->parent()) a = a->parent(), b = b->parent();
  return a->GetSiblingIndex() < b->GetSiblingIndex();
}

void RenderSystem::WalkNode(Node* p_node, Scope p_scope, DrawVisitor& p_visitor) {
  if (!p_node->activeInHierarchy()) return;
  const auto& components = p_node->components();
  const size_t clipDepth = _clipStack.size();
  // Scopes take a pass of their own, so one listed after a drawable on the same node still governs
  // it.
  for (const auto& owned : components) {
    if (!owned->isActiveAndEnabled()) continue;
    const auto* scope = KindCast<const DrawScope>(owned.get());
    if (!scope) continue;
    int order = 0;
    if (scope->OpensSortingGroup(order)) p_scope = {order, true, p_scope.clip};
    Vec2 min, max;
    if (!scope->Clips(min, max)) continue;
    // Clips only narrow: x 0..10 outside and 5..20 inside leave 5..10. Without overlap, 0..10 and
    // 20..30, min ends up above max.
    if (p_scope.clip >= 0) {
      const ClipRect& outer = _clipStack[static_cast<size_t>(p_scope.clip)];
      min = {std::max(min.x, outer.min.x), std::max(min.y, outer.min.y)};
      max = {std::min(max.x, outer.max.x), std::min(max.y, outer.max.y)};
    }
    _clipStack.push_back({min, max});
    p_scope.clip = static_cast<int>(_clipStack.size()) - 1;
  }
  for (const auto& owned : components) {
    if (!owned->isActiveAndEnabled()) continue;
    const auto* drawable = KindCast<const Drawable>(owned.get());
    if (!drawable) continue;
    // The stack may grow below: pass the clip by value, not by pointer into it.
    const ClipRect clip = p_scope.clip >= 0 ? _clipStack[static_cast<size_t>(p_scope.clip)] : ClipRect{};
    p_visitor.Visit({owned.get(), drawable, p_scope.inGroup ? p_scope.groupOrder : drawable->sortingOrder(),
                     p_scope.clip >= 0 ? &clip : nullptr});
  }
  // Each child gets its own copy of the scope, so what one branch opens never reaches its
  // siblings.
  for (int i = 0; i < p_node->childCount(); ++i) WalkNode(p_node->GetChild(i), p_scope, p_visitor);
  _clipStack.resize(clipDepth);
}

}  // namespace sky
