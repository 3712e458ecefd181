/*
 * Attaches itself to a bullet on first need and releases it from a coroutine. While _scheduled is
 * set, further hits keep the first deadline.
 */
#include "game/battle/DelayBulletRecyle.h"

#include "engine/bullets/Bullet.h"

namespace sky {

void DelayBulletRecyle::Get(Bullet* p_bullet) {
  if (!p_bullet || !p_bullet->node()->activeInHierarchy()) return;
  auto* delay = p_bullet->GetComponent<DelayBulletRecyle>();
  if (!delay) delay = p_bullet->node()->AddComponent<DelayBulletRecyle>();
  if (delay->_scheduled) return;
  delay->Init(p_bullet);
}

void DelayBulletRecyle::Init(Bullet* p_bullet) {
  _bullet = p_bullet;
  _scheduled = true;
  StartCoroutine(ReleaseLater());
}

Task DelayBulletRecyle::ReleaseLater() {
  co_await Wait(kDelay);
  // Cleared before Release, so the flag is already down should the bullet fly again.
  _scheduled = false;
  if (_bullet) _bullet->Release();
}

void DelayBulletRecyle::OnDisable() {
  // Released some other way first (a border): the next flight starts unscheduled.
  _scheduled = false;
}

}  // namespace sky
