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

void RenderSystem::Walk(Node* p_root, DrawVisitor& p_visitor) {
  _clipStack.clear();
  WalkNode(p_root, Scope{0, false, -1}, p_visitor);
}

void RenderSystem::WalkNode(Node* p_node, Scope p_scope, DrawVisitor& p_visitor) {
  if (!p_node->activeInHierarchy()) return;
  const auto& components = p_node->components();
  const size_t clipDepth = _clipStack.size();
  for (const auto& owned : components) {
    if (!owned->isActiveAndEnabled()) continue;
    const auto* scope = KindCast<const DrawScope>(owned.get());
    if (!scope) continue;
    int order = 0;
    if (scope->OpensSortingGroup(order)) p_scope = {order, true, p_scope.clip};
    Vec2 min, max;
    if (!scope->Clips(min, max)) continue;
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
  for (int i = 0; i < p_node->childCount(); ++i) WalkNode(p_node->GetChild(i), p_scope, p_visitor);
  _clipStack.resize(clipDepth);
}

}  // namespace sky
