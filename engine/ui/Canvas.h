#pragma once
// The root of a UI: everything below it draws as one group at the canvas's sorting order, in tree
// order. A screen canvas spans the 1080 x 1920 reference units at 100 units per world unit, so it
// covers the camera's view and a label's world position is a real point of the world. A world
// canvas (world="true", e.g. the number on an enemy) keeps its own rect and scale. A canvas inside
// another draws in its parent's group unless it overrides the sorting.
#include "engine/render/DrawScope.h"
#include "engine/scene/Component.h"

namespace sky {

class Canvas : public Component, public DrawScope {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};
  static constexpr float kUnitsPerWorldUnit = 100;

  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int p_order) { _sortingOrder = p_order; }
  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool p_override) { _overrideSorting = p_override; }
  bool worldSpace() const { return _worldSpace; }
  /// True when no canvas is above this one.
  bool isRootCanvas() const;

  bool OpensSortingGroup(int& p_order) const override;

  void Awake() override;
  void Bind(Fields& p_fields) override;

 private:
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  bool _worldSpace = false;
};

}  // namespace sky
