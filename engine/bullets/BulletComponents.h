#pragma once
// Registers the bullet components by the names templates use: Bullet, ShotController,
// NWayShot, NWayHomingShot and HomingShot. Safe to call more than once.
namespace sky {
void RegisterBulletComponents();
}
