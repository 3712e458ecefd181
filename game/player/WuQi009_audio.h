#pragma once
// Burst of a kind-9 tesla orb: "Sound_LightningExplosion" and "LightningExplosionBlue".
#include "game/player/WuQiMissileAudio.h"

namespace sky {

class WuQi009_audio : public WuQiMissileAudio {
 protected:
  const char* SoundName() const override { return "Sound_LightningExplosion"; }
  const char* EffectName() const override { return "LightningExplosionBlue"; }
};

}  // namespace sky
