#pragma once
// A plain two-tile scroller: each tile slides down and, once below its border, continues at the
// marker on the other tile, so two tiles leapfrog each other for ever.
#include "engine/scene/Component.h"

namespace sky {

class Bg : public Component {
 public:
  /// The other tile of the pair.
  Bg* lastBg = nullptr;
  /// The marker on the other tile where this one continues.
  Node* nextPos = nullptr;
  float _downBoder = -17.7f;
  float _speed = 5.0f;

  void Update() override;
  void Bind(Fields& p_fields) override;
};

}  // namespace sky
