#pragma once
// One of the four invisible arena borders: releases any ship or enemy bullet that flies into it,
// so bullets leaving the visible area go back to their pool. Enemies and pickups bounce off the
// border names themselves.
#include "engine/scene/Component.h"

namespace sky {

class Border : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* p_other) override;

 private:
  Node* _temp = nullptr;
};

}  // namespace sky
