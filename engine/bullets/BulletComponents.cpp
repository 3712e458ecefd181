/*
 * Fills the shared component registry with the bullet classes, each under a string equal to its
 * class name, so changing a string here changes the name that class is registered under.
 */
#include "engine/bullets/BulletComponents.h"

#include "engine/bullets/Bullet.h"
#include "engine/bullets/HomingShot.h"
#include "engine/bullets/NWayHomingShot.h"
#include "engine/bullets/NWayShot.h"
#include "engine/bullets/ShotController.h"
#include "engine/scene/ComponentRegistry.h"

namespace sky {

void RegisterBulletComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<Bullet>("Bullet");
  registry.Add<ShotController>("ShotController");
  registry.Add<NWayShot>("NWayShot");
  registry.Add<NWayHomingShot>("NWayHomingShot");
  registry.Add<HomingShot>("HomingShot");
}

}  // namespace sky
