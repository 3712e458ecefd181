/*
 * Plays one particle system for its duration, then returns to the pool; Init must come first,
 * since it finds the manager that Recycle calls.
 */
#include "game/fx/Effect.h"

#include "engine/render/ParticleSystem.h"
#include "game/fx/EffectManager.h"

namespace sky {

void Effect::Init(ParticleSystem* p_particle) {
  _particle = p_particle;
  _manager = &scene().Service<EffectManager>();
  Play();
}

void Effect::Play() {
  if (!_particle) return;
  _particle->Play(true);
  Invoke(INVOKE_RECYCLE, _particle->duration(), [this] { Recycle(); });
}

void Effect::Recycle() {
  CancelInvoke(INVOKE_RECYCLE);
  if (_particle) _particle->Stop(true);
  _manager->Recycle(this);
}

}  // namespace sky
