#include "game/ui/battle/UIScaleAnimation.h"

#include "engine/scene/Props.h"
#include "engine/tween/Tween.h"

namespace sky {

void UIScaleAnimation::OnEnable() { SetScale(); }

void UIScaleAnimation::SetScale() {
  node()->SetLocalScale(size);
  Tween::Scale(node(), Vec2{1.0f, 1.0f}, time).SetEase(easyType).OnComplete([this] { DisplayFinish(); });
}

void UIScaleAnimation::Load(const Props& p_props) {
  time = p_props.Float("time", time);
  size = p_props.Vector("size", size);
  if (const auto ease = Easing::FromName(p_props.String("easyType"))) easyType = *ease;
}

}  // namespace sky
