#pragma once
// What a bullet that ends in a burst asks the game to show: the effect and the sound that go by
// the burst's name. The game implements it, so the bullets know no effect or sound by name.
#include <string_view>

#include "engine/scene/Vec2.h"

namespace sky {

class BulletBurstHandler {
 public:
  virtual ~BulletBurstHandler() = default;
  virtual void PlayBurstEffect(std::string_view p_name, Vec2 p_position) = 0;
  virtual void PlayBurstSound(std::string_view p_name, Vec2 p_position) = 0;
};

}  // namespace sky
