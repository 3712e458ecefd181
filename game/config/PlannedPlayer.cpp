#include "game/config/PlannedPlayer.h"

#include <algorithm>

#include "game/config/Tuning.h"

namespace sky {

namespace {

// Spends p_gold between levels: seven tenths on the cheaper ship upgrade as often as they go,
// the rest on the sub-weapon's attack; what is left waits in the two purses for the next level.
void Spend(const BigInteger& p_gold, PlannedPlayer::Entering& p_now, BigInteger& p_shipGold, BigInteger& p_subGold) {
  const BigInteger toShip = p_gold * 7 / 10;
  p_shipGold += toShip;
  p_subGold += p_gold - toShip;
  while (true) {
    const bool canShot = p_now.shotLevel < Tuning::kShipLevels;
    const bool canAtk = p_now.atkLevel < Tuning::kShipLevels;
    if (!canShot && !canAtk) break;
    const BigInteger shot = canShot ? Tuning::ShotPrice(p_now.shotLevel) : BigInteger(0);
    const BigInteger atk = canAtk ? Tuning::AtkPrice(p_now.atkLevel) : BigInteger(0);
    const bool buyShot = canShot && (!canAtk || shot <= atk);
    const BigInteger& price = buyShot ? shot : atk;
    if (price > p_shipGold) break;
    p_shipGold -= price;
    (buyShot ? p_now.shotLevel : p_now.atkLevel) += 1;
  }
  while (p_now.subWeaponLevel < Tuning::kFirepowerHighest && Tuning::FirepowerExpend(0, p_now.subWeaponLevel) <= p_subGold) {
    p_subGold -= Tuning::FirepowerExpend(0, p_now.subWeaponLevel);
    ++p_now.subWeaponLevel;
  }
}

std::vector<PlannedPlayer::Entering> Simulate() {
  std::vector<PlannedPlayer::Entering> plan;
  plan.reserve(PlannedPlayer::kPlannedLevels);
  PlannedPlayer::Entering now;
  BigInteger shipGold = 0;
  BigInteger subGold = 0;
  // The start gold is a cushion for new players, not planned for.
  now.goldEarned = Tuning::kStartGold;
  for (int level = 1; level <= PlannedPlayer::kPlannedLevels; ++level) {
    plan.push_back(now);
    const BigInteger gold = Tuning::PlannedGold(level);
    now.goldEarned += gold;
    Spend(gold, now, shipGold, subGold);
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
