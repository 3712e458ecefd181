#pragma once
// Names the sub-weapon kind of the bullet (or beam) it sits on, from the template, so the enemy
// it touches reads the kind's hit rule at once.
//
//   <WuQiBulletKind kind="WuQi005"/>
#include <optional>

#include "engine/scene/Component.h"
#include "game/player/WuQiHitRule.h"
#include "game/player/WuQiType.h"

namespace sky {

class WuQiBulletKind : public Component {
 public:
  /// The kind, or none when the template names no sub-weapon (logged at load).
  std::optional<WuQiType> kind() const { return _kind; }
  /// The kind's row; for no kind a rule that only puts the bullet back.
  const WuQiHitRule& rule() const;

  void Load(const Props& p_props) override;

 private:
  std::optional<WuQiType> _kind;
};

}  // namespace sky
