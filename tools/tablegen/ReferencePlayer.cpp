/*
 * Plays the level curve through once for a model player and records the state on entering each
 * level. Simulate adds each level's planned gold to two purses, one for the ship and one for the
 * sub-weapon, and spends each as far as it goes before the next level. What a purse can't spend is
 * carried over. Plan keeps the finished list for the rest of the run.
 */
#include "tools/tablegen/ReferencePlayer.h"

#include "tools/tablegen/Tuning.h"

namespace sky::tablegen {

namespace {

std::vector<ReferencePlayer::Entering> Simulate() {
  std::vector<ReferencePlayer::Entering> plan;
  plan.reserve(Tuning::kLevels);
  ReferencePlayer::Entering now;
  // Both purses start empty although goldEarned starts at kStartGold, so the recorded total is
  // larger than the gold this player ever has to spend.
  BigInteger shipGold = 0;  // the start gold is a cushion for new players, not planned for
  BigInteger subGold = 0;
  now.goldEarned = Tuning::kStartGold;
  for (int level = 1; level <= Tuning::kLevels; ++level) {
    // Recorded before the level's gold is added, so entry n - 1 holds only what levels 1 to n - 1
    // paid for. The first entry has every upgrade at 1, and purchases made after the last level
    // appear in no entry.
    plan.push_back(now);
    const BigInteger gold = Tuning::PlannedGold(level);
    now.goldEarned += gold;
    BigInteger toShip = gold * 7 / 10;
    shipGold += toShip;
    // Taking the rest instead of computing three tenths makes the two shares add up to gold
    // exactly, however the division rounds. With 15 gold, 105 / 10 gives 10 to the ship and 5 to
    // the sub-weapon.
    subGold += gold - toShip;
    while (true) {
      bool canShot = now.shotLevel < Tuning::kShipLevels;
      bool canAtk = now.atkLevel < Tuning::kShipLevels;
      if (!canShot && !canAtk) break;
      // The zero for an upgrade at its top level is only a filler and is never paid, because
      // buyShot looks at canShot and canAtk before it compares prices.
      BigInteger shot = canShot ? Tuning::ShotPrice(now.shotLevel) : BigInteger(0);
      BigInteger atk = canAtk ? Tuning::AtkPrice(now.atkLevel) : BigInteger(0);
      // Equal prices go to the shot upgrade. The choice is made anew after each purchase, since
      // buying one level changes which upgrade is cheaper.
      bool buyShot = canShot && (!canAtk || shot <= atk);
      const BigInteger& price = buyShot ? shot : atk;
      // The chosen price is the lower of those still on offer, so if it is too high the other is
      // as well, and the purse waits for the next level's gold.
      if (price > shipGold) break;
      shipGold -= price;
      (buyShot ? now.shotLevel : now.atkLevel) += 1;
    }
    // Several levels may be bought in one go. The level is checked first, so no price is asked for
    // once kFirepowerHighest is reached.
    while (now.subWeaponLevel < Tuning::kFirepowerHighest &&
           Tuning::FirepowerExpend(0, now.subWeaponLevel) <= subGold) {
      subGold -= Tuning::FirepowerExpend(0, now.subWeaponLevel);
      ++now.subWeaponLevel;
    }
  }
  return plan;
}

}  // namespace

const std::vector<ReferencePlayer::Entering>& ReferencePlayer::Plan() {
  // The simulation runs on the first call only, and later calls return the same vector. The
  // reference stays valid until the program ends, so callers need no copy.
  static const std::vector<Entering> kPlan = Simulate();
  return kPlan;
}

}  // namespace sky::tablegen
