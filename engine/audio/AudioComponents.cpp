/*
 * Adds the AudioSource class to the shared component registry under its own name.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace sky {

void RegisterAudioComponents() { ComponentRegistry::Instance().Add<AudioSource>("AudioSource"); }

}  // namespace sky
