#pragma once
// Marks its node as one body: colliders on it and below it (down to the next body) belong to it
// and never contact each other, as an enemy's warning ring and its hit circle must not. It has
// no dynamics; nodes move the way the game moves them. A disabled one marks nothing.
#include "engine/scene/Component.h"

namespace sky {

class Rigidbody2D : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sky
