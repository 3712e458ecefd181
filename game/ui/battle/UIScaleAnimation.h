#pragma once
// A pop-in for any panel: each time its node is shown it grows from a small scale to full size.
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/Ease.h"

namespace sky {

class UIScaleAnimation : public Component {
 public:
  Ease easyType = Ease::OutBounce;
  float time = 0.2f;
  Vec2 size{0.1f, 0.1f};

  void SetScale();
  void DisplayFinish() {}

  void OnEnable() override;
  void Bind(Fields& p_fields) override;
  void Load(const Props& p_props) override;
};

}  // namespace sky
