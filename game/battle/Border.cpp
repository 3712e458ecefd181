/*
 * Hands a bullet back through its owning Bullet when its trigger enters; names match by substring,
 * and a matching node without a Bullet is left alone.
 */
#include "game/battle/Border.h"

#include "engine/bullets/Bullet.h"
#include "engine/physics/Collider2D.h"
#include "game/core/God.h"

namespace sky {

void Border::OnTriggerEnter2D(Collider2D* p_other) {
  _temp = p_other->node();
  const std::string& name = _temp->name();
  const bool bullet = name.find(God::NAME_ENEMY_BULLET) != std::string::npos ||
                      name.find(God::NAME_PLAYER_BULLET) != std::string::npos;
  if (bullet)
    if (Bullet* owner = Bullet::Of(_temp)) owner->Release();
  _temp = nullptr;
}

}  // namespace sky
