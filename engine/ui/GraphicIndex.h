#pragma once
// The live UI pictures and labels of a scene, kept as they go live and stop, so a pointer
// raycast looks at the few dozen on screen instead of walking a tree of thousands of pooled nodes.
#include <cstddef>
#include <vector>

#include "engine/scene/Scene.h"

namespace sky {

class Graphic;

class GraphicIndex : public SceneSystem {
 public:
  explicit GraphicIndex(Scene& /*p_scene*/) {}
  void Run(FramePhase /*p_phase*/) override {}

  void Add(Graphic& p_graphic);
  void Remove(Graphic& p_graphic);
  /// In no particular order.
  const std::vector<Graphic*>& live() const { return _live; }

 private:
  std::vector<Graphic*> _live;
};

}  // namespace sky
