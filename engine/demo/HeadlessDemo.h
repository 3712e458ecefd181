#pragma once
// The smallest scene that shows the engine working without a window: a marker that glides to
// where the touch is and counts the touches. Drives the runner's own end-to-end test.
#include "engine/scene/Component.h"

namespace sky {

class HeadlessDemo : public Component {
 public:
  static void Register();
  static void Build(Scene& p_scene);

  void Update() override;
  void Describe(Report& p_report) const override;

 private:
  float _speed = 6.0f;  // world units per second
  int _touches = 0;
};

}  // namespace sky
