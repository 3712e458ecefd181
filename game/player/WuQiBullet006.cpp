#include "game/player/WuQiBullet006.h"

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "game/core/God.h"
#include "game/player/PlayerManager.h"
#include "game/player/WuQiTarget.h"

namespace sky {

void WuQiBullet006::OnEnable() {
  _atk = BigInteger(PlayerManager::EquippedWuQiAtk());
  StartCoroutine(HurtRoutine());
}

void WuQiBullet006::OnDisable() { LetGoAll(); }

Task WuQiBullet006::HurtRoutine() {
  while (true) {
    co_await Wait(kHurtInterval);
    for (size_t i = _enemys.size(); i-- > 0;) {
      WuQiTarget* enemy = _enemys[i];
      if (!Holds(enemy)) {
        LetGo(enemy);
        _enemys.erase(_enemys.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      enemy->Hurt(_atk);
    }
  }
}

void WuQiBullet006::Update() {
  // Enemies go back to their pool when they die and may be handed out again before the next
  // hurt tick: one that is no longer ours is let go at once, so the vortex never hurts a
  // stranger far away.
  for (size_t i = _enemys.size(); i-- > 0;) {
    if (Holds(_enemys[i])) continue;
    LetGo(_enemys[i]);
    _enemys.erase(_enemys.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool WuQiBullet006::Holds(const WuQiTarget* p_enemy) const {
  return p_enemy->hp() > 0 && p_enemy->node()->activeInHierarchy() && p_enemy->blackHole == node();
}

void WuQiBullet006::LetGo(WuQiTarget* p_enemy) {
  if (p_enemy->blackHole == node()) p_enemy->blackHole = nullptr;
}

void WuQiBullet006::LetGoAll() {
  for (WuQiTarget* enemy : _enemys) LetGo(enemy);
  _enemys.clear();
}

void WuQiBullet006::OnTriggerEnter2D(Collider2D* p_other) {
  if (p_other->name().find(God::NAME_ENEMY) == std::string::npos) return;
  WuQiTarget* enemy = p_other->node()->GetComponentInParent<WuQiTarget>();
  if (!enemy) return;
  enemy->blackHole = node();
  _enemys.push_back(enemy);
}

void WuQiBullet006::Bind(Fields& p_fields) {
  p_fields.Show("captured", [this] { return static_cast<int>(_enemys.size()); });
  p_fields.Show("atk", [this] { return _atk.ToString(); });
}

}  // namespace sky
