/*
 * Ties the name "God" to its component type for templates.
 */
#include "game/boot/BootComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/God.h"

namespace sky {

void RegisterBootComponents() { ComponentRegistry::Instance().Add<God>("God"); }

}  // namespace sky
