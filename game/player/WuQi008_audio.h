#pragma once
// Burst of a kind-8 lure orb: "Sound_powerCharmboom" and "PowerupActivateGreen".
#include "game/player/WuQiMissileAudio.h"

namespace sky {

class WuQi008_audio : public WuQiMissileAudio {
 protected:
  std::string_view SoundName() const override { return "Sound_powerCharmboom"; }
  std::string_view EffectName() const override { return "PowerupActivateGreen"; }
};

}  // namespace sky
