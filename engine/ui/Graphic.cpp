/*
 * Ties a graphic's place in the raycast index to its being enabled, and mixes the colour it draws
 * with.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

#include "engine/ui/GraphicIndex.h"
#include "engine/ui/RectTransform.h"

namespace sky {

void Graphic::Awake() {
  _rect = GetComponent<RectTransform>();
  if (!_rect) _rect = AddComponent<RectTransform>();
}

void Graphic::OnEnable() { scene().System<GraphicIndex>().Add(*this); }

void Graphic::OnDisable() {
  if (auto* index = scene().FindSystem<GraphicIndex>()) index->Remove(*this);
}

RectTransform* Graphic::rectTransform() const {
  // Looks the rect up on demand, so this also works before Awake, but only Awake adds a missing
  // one.
  if (!_rect) _rect = GetComponent<RectTransform>();
  return _rect;
}

bool Graphic::Raycast(Vec2 p_world) const {
  const RectTransform* rect = rectTransform();
  return rect && rect->ContainsWorld(p_world);
}

Color Graphic::drawColor() const {
  Color c = _color * _tint;
  // Only the returned copy turns transparent, so showing it again restores the alpha.
  if (!_shown) c.a = 0;
  return c;
}

void Graphic::Bind(Fields& p_fields) {
  p_fields.Value("color", _color);
  p_fields.Value("raycastTarget", _raycastTarget);
}

}  // namespace sky
