/*
 * Shows one-shot effects and answers the bullet system's burst calls. Play restarts a pooled
 * Effect or has Build make one; after its duration the Effect calls Recycle, which pools it under
 * its object's name. Awake makes this object the burst handler, and OnDestroy takes it out again.
 */
#include "game/fx/EffectManager.h"

#include <algorithm>

#include "engine/bullets/BulletSystem.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/fx/AudioManager.h"
#include "game/fx/Effect.h"

namespace sky {

void EffectManager::Awake() {
  scene().Provide(*this);
  scene().System<BulletSystem>().SetBurstHandler(this);
}

void EffectManager::OnDestroy() {
  // The bullet system may be gone already or have another handler by now, so only this object's
  // own registration is cleared.
  if (BulletSystem* bullets = scene().FindSystem<BulletSystem>(); bullets && bullets->burstHandler() == this)
    bullets->SetBurstHandler(nullptr);
}

void EffectManager::Play(std::string_view p_fileName, Vec2 p_pos) {
  _tempEffect = _effectPool.Take<Effect>(p_fileName);
  if (_tempEffect) {
    _tempEffect->node()->SetPosition(p_pos);
    _tempEffect->Play();
    _tempEffect = nullptr;
    return;
  }
  _tempEffect = Build(p_fileName, p_pos);
  _tempEffect = nullptr;
  _tempEffectObject = nullptr;
}

Effect* EffectManager::Build(std::string_view p_fileName, Vec2 p_pos) {
  // Names that failed the particle system check below end here, without another load, instance or
  // log line.
  if (_broken.contains(p_fileName)) return nullptr;
  _pathScratch.assign(_effectPath).append(p_fileName);
  const Template* made = Resources::Instance().LoadTemplate(_pathScratch);
  if (!made) return nullptr;  // a name without a template plays nothing (logged once)
  _tempEffectObject = scene().Instantiate(made, node());
  if (!_tempEffectObject) return nullptr;
  auto* particle = _tempEffectObject->GetComponent<ParticleSystem>();
  if (!particle) {
    Log::Error("EffectManager: the effect '{}' has no particle system on its root", _pathScratch);
    _broken.emplace(p_fileName);
    scene().Destroy(_tempEffectObject);
    return nullptr;
  }
  // The requested name is the key Recycle reads, so it is set before Init starts the effect and
  // its timer.
  _tempEffectObject->SetName(std::string(p_fileName));
  _tempEffectObject->SetPosition(p_pos);
  auto* effect = _tempEffectObject->AddComponent<Effect>();
  effect->Init(particle);
  return effect;
}

void EffectManager::Recycle(Effect* p_effect) {
  if (!p_effect) return;
  const std::string& name = p_effect->node()->name();
  // A second recycle must not pool the effect twice, or two requests could be handed the same one.
  if (!_effectPool.Holds(name, p_effect)) _effectPool.Return(name, p_effect);
}

int EffectManager::pooledCount(std::string_view p_fileName) const {
  return _effectPool.Count(p_fileName);
}

void EffectManager::PlayBurstEffect(std::string_view p_name, Vec2 p_position) { Play(p_name, p_position); }

void EffectManager::PlayBurstSound(std::string_view p_name, Vec2 /*p_position*/) {
  scene().Service<AudioManager>().Play(p_name);
}

void EffectManager::Bind(Fields& p_fields) {
  p_fields.Show("pooled", [this] { return _effectPool.Total(); });
}

}  // namespace sky
