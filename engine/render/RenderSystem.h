#pragma once
// Builds the frame's draw list from the scene: walks the active tree in order, applying sorting
// groups and clips, and asks every live Drawable for its items, then sorts them. Runs in the
// frame's draw phase when the scene draws (windowed), and on demand (screenshots, benchmarks).
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

namespace sky {

class Component;
class Drawable;

/// One drawable met by the walk, with the order and clip it draws under.
struct DrawVisit {
  Component* component;
  const Drawable* drawable;
  int order;
  const ClipRect* clip;  // null: none
};

class DrawVisitor {
 public:
  virtual ~DrawVisitor() = default;
  virtual void Visit(const DrawVisit& p_visit) = 0;
};

class RenderSystem : public SceneSystem {
 public:
  explicit RenderSystem(Scene& p_scene);

  void Run(FramePhase p_phase) override;
  /// Rebuilds the list from the scene as it is now.
  const DrawList& Build();
  const DrawList& list() const { return _list; }

  /// Every live drawable under p_root in draw order before sorting (tree order).
  void Walk(Node* p_root, DrawVisitor& p_visitor);
  /// The order and clip (p_clipped false: none) the walk gives p_component, a live drawable,
  /// worked out from its node's ancestors alone.
  static int PlacementOf(const Component& p_component, const Drawable& p_drawable, ClipRect& p_clip, bool& p_clipped);
  /// Whether the walk meets p_a (live, in the scene) before p_b.
  static bool WalkedBefore(const Component& p_a, const Component& p_b);

 private:
  struct Scope {
    int groupOrder;
    bool inGroup;
    int clip;  // index into _clipStack, -1 none
  };
  void WalkNode(Node* p_node, Scope p_scope, DrawVisitor& p_visitor);

  Scene& _scene;
  DrawList _list;
  std::vector<ClipRect> _clipStack;
};

}  // namespace sky
