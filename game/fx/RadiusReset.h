#pragma once
// Gives a pooled bullet its collider radius back each time it is shown again: a missile's blast
// grows its circle, and the next flight must start with the template's radius.
//
//   <RadiusReset radius="0.15"/>
#include "engine/scene/Component.h"

namespace sky {

class CircleCollider2D;

class RadiusReset : public Component {
 public:
  /// The collider's normal radius.
  float radius = 0.5f;

  void OnEnable() override;
  void Bind(Fields& p_fields) override;

 private:
  CircleCollider2D* _collider = nullptr;
  bool _warned = false;
};

}  // namespace sky
