#include "game/config/PlannedPlayer.h"

#include <algorithm>

#include "game/config/Tuning.h"

namespace sky {

namespace {

std::vector<PlannedPlayer::Entering> Simulate() {
  std::vector<PlannedPlayer::Entering> plan;
  plan.reserve(PlannedPlayer::kPlannedLevels);
  PlannedPlayer::Entering now;
  BigInteger shipGold = 0;  // the start gold is a cushion for new players, not planned for
  BigInteger subGold = 0;
  now.goldEarned = Tuning::kStartGold;
  for (int level = 1; level <= PlannedPlayer::kPlannedLevels; ++level) {
    plan.push_back(now);
    const BigInteger gold = Tuning::PlannedGold(level);
    now.goldEarned += gold;
    BigInteger toShip = gold * 7 / 10;
    shipGold += toShip;
    subGold += gold - toShip;
    while (true) {
      bool canShot = now.shotLevel < Tuning::kShipLevels;
      bool canAtk = now.atkLevel < Tuning::kShipLevels;
      if (!canShot && !canAtk) break;
      BigInteger shot = canShot ? Tuning::ShotPrice(now.shotLevel) : BigInteger(0);
      BigInteger atk = canAtk ? Tuning::AtkPrice(now.atkLevel) : BigInteger(0);
      bool buyShot = canShot && (!canAtk || shot <= atk);
      const BigInteger& price = buyShot ? shot : atk;
      if (price > shipGold) break;
      shipGold -= price;
      (buyShot ? now.shotLevel : now.atkLevel) += 1;
    }
    while (now.subWeaponLevel < Tuning::kFirepowerHighest &&
           Tuning::FirepowerExpend(0, now.subWeaponLevel) <= subGold) {
      subGold -= Tuning::FirepowerExpend(0, now.subWeaponLevel);
      ++now.subWeaponLevel;
    }
  }
  return plan;
}

}  // namespace

const std::vector<PlannedPlayer::Entering>& PlannedPlayer::Plan() {
  static const std::vector<Entering> kPlan = Simulate();
  return kPlan;
}

const PlannedPlayer::Entering& PlannedPlayer::At(int p_level) {
  return Plan()[std::clamp(p_level, 1, kPlannedLevels) - 1];
}

}  // namespace sky
