#pragma once
// The running level as the ship and the pickups see it: whether the battle runs and how it
// ended, and what they add to it (gold, the box, the cash, the role box, a hit on the ship). The
// level manager implements it; the folders below the battle reach the level through it alone.
#include "game/core/BigInteger.h"
#include "game/flow/FlowSeam.h"
#include "game/flow/SettleType.h"

namespace sky {

struct LevelConfig;

class LevelFlow : public FlowSeam<LevelFlow> {
 public:
  virtual ~LevelFlow() = default;

  /// The battle is running (false behind the revive screen, in the win and death sequences and
  /// between levels).
  bool leveling = false;
  SettleType levelSettle = SettleType::Null;
  /// The role box was picked up in this level (set by the ship, read by the result screen).
  bool get_role_box = false;

  /// The level's table row (null before the first level).
  virtual const LevelConfig* levelConfig() const = 0;
  virtual int get_box_count() const = 0;
  virtual void AddBox() = 0;
  virtual void AddGold(const BigInteger& p_count) = 0;
  virtual float get_money_count() const = 0;
  /// Stores the level's money and announces it.
  virtual void Setget_money_count(float p_value) = 0;
  /// An enemy touched the ship.
  virtual void HitPlayer() = 0;
};

}  // namespace sky
