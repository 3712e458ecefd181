#pragma once
// What the missile kinds share: when the missile goes back to the bullet pool (it burst or left
// the arena) its kind's sound and effect play where it was, a little scattered.
#include "engine/scene/Component.h"

namespace sky {

class WuQiMissileAudio : public Component {
 public:
  void OnDisable() override;

 protected:
  virtual const char* SoundName() const = 0;
  virtual const char* EffectName() const = 0;
  /// How many times the sound plays in a row.
  virtual int SoundRepeat() const { return 1; }
};

}  // namespace sky
