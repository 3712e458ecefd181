#pragma once
// Burst of a kind-8 lure orb: "Sound_powerCharmboom" and "PowerupActivateGreen".
#include "game/player/WuQiMissileAudio.h"

namespace sky {

class WuQi008_audio : public WuQiMissileAudio {
 protected:
  const char* SoundName() const override { return "Sound_powerCharmboom"; }
  const char* EffectName() const override { return "PowerupActivateGreen"; }
};

}  // namespace sky
