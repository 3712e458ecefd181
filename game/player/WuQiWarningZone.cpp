/*
 * Keeps a list of enemies from the enter and exit contacts of one trigger node, and passes each
 * enemy that leaves to the owner's callback.
 */
#include "game/player/WuQiWarningZone.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider2D.h"
#include "game/core/God.h"
#include "game/core/Trigger2DEventListener.h"
#include "game/player/WuQiTarget.h"

namespace sky {

void WuQiWarningZone::Watch(Node* p_zone, std::function<void(WuQiTarget*)> p_left) {
  if (_watching || !p_zone) return;
  _watching = true;
  _left = std::move(p_left);
  Trigger2DEventListener* zone = Trigger2DEventListener::Get(p_zone);
  // Both handlers capture this, so the object must keep its address while the node can still
  // report contacts.
  zone->mTriggerEnter.Add([this](Collider2D* p_other) {
    if (WuQiTarget* enemy = EnemyOf(p_other)) _enemies.push_back(enemy);
  });
  zone->mTriggerExit.Add([this](Collider2D* p_other) {
    WuQiTarget* enemy = EnemyOf(p_other);
    if (!enemy) return;
    // Taken out first, so the callback already sees the list without this enemy.
    Remove(enemy);
    if (_left) _left(enemy);
  });
}

void WuQiWarningZone::Remove(WuQiTarget* p_enemy) {
  // Erases one entry at most; an enemy not in the list is ignored.
  auto it = std::find(_enemies.begin(), _enemies.end(), p_enemy);
  if (it != _enemies.end()) _enemies.erase(it);
}

WuQiTarget* WuQiWarningZone::EnemyOf(Collider2D* p_other) {
  if (p_other->name().find(God::NAME_ENEMY) == std::string::npos) return nullptr;
  Node* parent = p_other->node()->parent();
  return parent ? parent->GetComponent<WuQiTarget>() : nullptr;
}

}  // namespace sky
