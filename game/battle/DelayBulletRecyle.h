#pragma once
// Releases a piercing sub-weapon bullet 0.1 s after its first hit, so its enlarged hit area can
// still touch neighbouring enemies. One stays on each such bullet once attached and is re-armed
// on later flights, so hits in play never add components.
#include "engine/scene/Component.h"

namespace sky {

class Bullet;

class DelayBulletRecyle : public Component {
 public:
  static constexpr float kDelay = 0.1f;

  /// Schedules the release of p_bullet 0.1 s from now; nothing for a missing bullet or one that
  /// is already scheduled.
  static void Get(Bullet* p_bullet);
  void Init(Bullet* p_bullet);
  bool scheduled() const { return _scheduled; }

  void OnDisable() override;

 private:
  Task ReleaseLater();

  Bullet* _bullet = nullptr;
  bool _scheduled = false;
};

}  // namespace sky
