#pragma once
// What the world's renderers share: a sorting order (higher draws on top; equal orders draw in
// tree order), read from templates as sortingOrder.
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace sky {

class Renderer : public Component, public Drawable {
 public:
  int sortingOrder() const override { return _sortingOrder; }
  void SetSortingOrder(int p_order) { _sortingOrder = p_order; }

  void Bind(Fields& p_fields) override;

 private:
  int _sortingOrder = 0;
};

}  // namespace sky
