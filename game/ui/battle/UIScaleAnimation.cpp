/*
 * Shrinks the node to its start size whenever it is enabled, then tweens it to full scale.
 */
#include "game/ui/battle/UIScaleAnimation.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/tween/Tween.h"

namespace sky {

void UIScaleAnimation::OnEnable() { SetScale(); }

void UIScaleAnimation::SetScale() {
  node()->SetLocalScale(size);
  Tween::Scale(node(), Vec2{1.0f, 1.0f}, time).SetEase(easyType).OnComplete([this] { DisplayFinish(); });
}

// The ease is named in the template, not numbered.
void UIScaleAnimation::Load(const Props& p_props) {
  // A name that isn't recognised leaves the ease as it was, OutBounce by default.
  if (const auto ease = Easing::FromName(p_props.String("easyType"))) easyType = *ease;
}

void UIScaleAnimation::Bind(Fields& p_fields) {
  p_fields.Value("time", time);
  p_fields.Value("size", size);
}

}  // namespace sky
