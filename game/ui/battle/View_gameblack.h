#pragma once
// The slow-motion overlay shown while the finger is lifted during a level: the game runs at
// 0.15 of its speed for as long as it is up.
#include "engine/scene/Component.h"

namespace sky {

class View_gameblack : public Component {
 public:
  static constexpr float kSlowTimeScale = 0.15f;

  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;
};

}  // namespace sky
