#pragma once
// What a sub-weapon's bullet does to the enemy it touches, one row per kind. The enemy reads the
// row of the bullet's kind (WuQiBulletKind) on each contact and applies it in this order: the
// effect, the sound, the blast or the damage, the push, the lure and the stop, the release.
#include <string_view>

#include "game/player/WuQiType.h"

namespace sky {

struct WuQiHitRule {
  /// Hurts the enemy by the equipped sub-weapon's attack (a blast hurts too).
  bool damage = false;
  /// The bullet goes back to its pool after the hit; one that flies on or becomes a blast stays.
  bool release = true;
  /// Above 0: the bullet becomes a blast of this radius for 0.1 s, hurting all it reaches.
  float blast = 0.0f;
  /// Sends the enemy back up the screen.
  bool push = false;
  /// Seconds the enemy is drawn toward the ship; 0 for none.
  float lure = 0.0f;
  /// Seconds the enemy stands still; 0 for none.
  float stop = 0.0f;
  /// Effect played a little above the bullet (empty for none), and the sound with its volume.
  std::string_view effect{};
  std::string_view sound{};
  float volume = 1.0f;

  /// The row of p_kind (one of the ten kinds).
  static const WuQiHitRule& Of(WuQiType p_kind);
};

}  // namespace sky
