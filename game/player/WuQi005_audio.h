#pragma once
// Burst of a kind-5 missile: "Sound_Novafire1" three times and "WuQi005Bomb".
#include "game/player/WuQiMissileAudio.h"

namespace sky {

class WuQi005_audio : public WuQiMissileAudio {
 protected:
  const char* SoundName() const override { return "Sound_Novafire1"; }
  const char* EffectName() const override { return "WuQi005Bomb"; }
  int SoundRepeat() const override { return 3; }
};

}  // namespace sky
