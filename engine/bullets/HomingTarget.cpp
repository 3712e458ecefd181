/*
 * Gives the marker's target slot back to its bullet system on destruction.
 */
#include "engine/bullets/HomingTarget.h"

#include "engine/bullets/BulletSystem.h"

namespace sky {

HomingTarget::~HomingTarget() {
  if (_system) _system->Forget(_handle);
}

}  // namespace sky
