#include "game/player/WuQiMissileAudio.h"

#include "engine/io/Random.h"
#include "game/fx/AudioManager.h"
#include "game/fx/EffectManager.h"

namespace sky {

void WuQiMissileAudio::OnDisable() {
  // Hidden as the scene goes away too: the managers may already be gone then.
  AudioManager* audio = scene().FindService<AudioManager>();
  EffectManager* effects = scene().FindService<EffectManager>();
  const Vec2 at = node()->position() + Vec2{Random::Range(-0.2f, 0.2f), Random::Range(0.0f, 0.4f)};
  if (audio)
    for (int i = 0; i < SoundRepeat(); ++i) audio->Play(SoundName());
  if (effects) effects->Play(EffectName(), at);
}

}  // namespace sky
