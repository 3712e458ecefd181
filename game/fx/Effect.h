#pragma once
// One played particle effect: plays its system (children too) once and, after the system's
// duration, stops it and hands itself back to the effect manager's pool.
#include "engine/scene/Component.h"

namespace sky {

class EffectManager;
class ParticleSystem;

class Effect : public Component {
 public:
  static constexpr const char* INVOKE_RECYCLE = "Recycle";

  /// Stores the system and plays it.
  void Init(ParticleSystem* p_particle);
  void Play();
  /// Stops emitting (live particles finish) and goes back to the pool.
  void Recycle();

  ParticleSystem* particle() const { return _particle; }

 private:
  ParticleSystem* _particle = nullptr;
  EffectManager* _manager = nullptr;  // the one that made it
};

}  // namespace sky
