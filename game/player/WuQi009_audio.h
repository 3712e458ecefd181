#pragma once
// Burst of a kind-9 tesla orb: "Sound_LightningExplosion" and "LightningExplosionBlue".
#include "game/player/WuQiMissileAudio.h"

namespace sky {

class WuQi009_audio : public WuQiMissileAudio {
 protected:
  std::string_view SoundName() const override { return "Sound_LightningExplosion"; }
  std::string_view EffectName() const override { return "LightningExplosionBlue"; }
};

}  // namespace sky
