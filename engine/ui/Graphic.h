#pragma once
// What UI pictures and labels share: a rect (the node's RectTransform, added when missing), a
// colour with alpha, whether pointer raycasts stop at it, and the tint that buttons and toggles
// lay over the colour to show their state.
#include <cstddef>
#include <cstdint>

#include "engine/render/ColorTarget.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace sky {

class GraphicIndex;
class RectTransform;

class Graphic : public Component, public Drawable, public ColorTarget {
 public:
  Color color() const override { return _color; }
  void SetColor(const Color& p_color) override { _color = p_color; }
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool p_target) { _raycastTarget = p_target; }

  /// Laid over the colour by selectables (pressed, disabled, ...).
  void SetTint(const Color& p_tint) { _tint = p_tint; }
  /// Shown or faded out without being disabled (a toggle's check mark).
  void SetShown(bool p_shown) { _shown = p_shown; }
  bool shown() const { return _shown; }

  RectTransform* rectTransform() const;
  /// True when p_world falls inside the rect.
  bool Raycast(Vec2 p_world) const;

  void Awake() override;
  // Kinds made from this one that override these call them: they keep the raycast's index.
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 protected:
  Color drawColor() const;

 private:
  friend class GraphicIndex;
  static constexpr size_t kNotIndexed = SIZE_MAX;

  mutable RectTransform* _rect = nullptr;
  size_t _indexed = kNotIndexed;  // place in the scene's GraphicIndex
  Color _color;
  Color _tint;
  bool _raycastTarget = true;
  bool _shown = true;
};

}  // namespace sky
