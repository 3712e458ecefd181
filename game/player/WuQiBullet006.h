#pragma once
// The vortex bullet of sub-weapon kind 6: every enemy whose body it touches is captured (it
// steers toward the vortex) and takes the sub-weapon's attack once a second until it dies or
// the vortex goes back to its pool, which lets every captured enemy go.
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/BigInteger.h"

namespace sky {

class WuQiTarget;

class WuQiBullet006 : public Component {
 public:
  static constexpr float kHurtInterval = 1.0f;

  const std::vector<WuQiTarget*>& enemys() const { return _enemys; }
  const BigInteger& atk() const { return _atk; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* p_other) override;
  void Bind(Fields& p_fields) override;

 private:
  Task HurtRoutine();
  /// Still ours: alive, in play and not taken over since it was captured.
  bool Holds(const WuQiTarget* p_enemy) const;
  void LetGo(WuQiTarget* p_enemy);
  void LetGoAll();

  std::vector<WuQiTarget*> _enemys;
  BigInteger _atk;
};

}  // namespace sky
