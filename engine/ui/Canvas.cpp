/*
 * Sets up a canvas node and decides whether it draws as a group of its own. Awake gets the UiInput
 * system, ensures a RectTransform exists and then fits only a root screen canvas to the reference
 * size; world and nested canvases keep their own rect and scale.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace sky {

bool Canvas::isRootCanvas() const {
  const Node* parent = node()->parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

bool Canvas::OpensSortingGroup(int& p_order) const {
  // p_order stays untouched on false.
  if (!isRootCanvas() && !_overrideSorting) return false;
  p_order = _sortingOrder;
  return true;
}

void Canvas::Awake() {
  scene().System<UiInput>();  // pointer events reach the UI from the first frame on
  auto* rect = GetComponent<RectTransform>();
  if (!rect) rect = AddComponent<RectTransform>();
  if (_worldSpace || !isRootCanvas()) return;
  // At 0.01 scale, the 1080 x 1920 rect spans 10.8 x 19.2 world units.
  node()->SetLocalScale(1.0f / kUnitsPerWorldUnit);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(kReferenceSize);
}

void Canvas::Bind(Fields& p_fields) {
  p_fields.Value("sortingOrder", _sortingOrder, Fields::Shown);
  p_fields.Value("overrideSorting", _overrideSorting);
  p_fields.Value("world", _worldSpace);
}

}  // namespace sky
