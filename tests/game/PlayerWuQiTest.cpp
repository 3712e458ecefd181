// Sub-weapon behaviour: strength tiers, switching, the turrets' burst, the laser's interval, the
// missiles' targets and the vortex.
#include "engine/bullets/BaseShot.h"
#include "engine/bullets/Bullet.h"
#include "engine/bullets/BulletPool.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/bullets/ShotController.h"
#include "engine/io/Resources.h"
#include "engine/render/Animator.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyManager.h"
#include "game/player/WuQi002.h"
#include "game/player/WuQi003.h"
#include "game/player/WuQi004.h"
#include "game/player/WuQi005.h"
#include "game/player/WuQiBullet006.h"
#include "tests/game/PlayerTestScene.h"

namespace sky::test {
namespace {

// Equips a sub-weapon of one kind and strength, switches it on with SetShot_wuQi and checks its
// timing, aim and targets as time runs. The strength in the record picks the tier when the weapon
// is switched on, so tests can change it between two switches and keep the same object. Targets
// come from enemies created at chosen places around the weapon. The vortex test differs: it fires
// the bullet from its pool by hand and watches the bullet's own component.
class PlayerWuQiTest : public PlayerTestScene {
 protected:
  /// Bullets of p_template in flight.
  int Live(const char* p_template) {
    // This relies on LoadTemplate giving the same Template the weapon fires with, as the pool is
    // looked up by it.
    return scene().System<BulletSystem>().Pool(Resources::Instance().LoadTemplate(p_template))->liveCount();
  }
};

struct TierCase {
  int strength;
  StrengthTier tier;
  float interval;  // of the grenade cannons
};

class PlayerStrengthTierTest : public PlayerWuQiTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(PlayerStrengthTierTest, StrengthLevelPicksTheTier) {
  const TierCase c = GetParam();
  EXPECT_EQ(StrengthTierOf(c.strength), c.tier);
  Equip(WuQiType::WuQI02, c.strength);
  // The level is checked twice: by the plain function and through the equipped sub-weapon's
  // record. The interval then shows that switching on applies the tier.
  EXPECT_EQ(WuQi::CurrentStrengthTier(), c.tier);
  players().SetShot_wuQi(true);
  EXPECT_FLOAT_EQ(static_cast<WuQi002*>(players().wuQi)->shotSpeed(), c.interval);
}

// Tiers change at 32, 24, 16 and 8. Each limit is tested with the value just below it, for example
// 24 gives B and 23 gives C, so an error of one level fails.
INSTANTIATE_TEST_SUITE_P(Boundaries, PlayerStrengthTierTest,
                         ::testing::Values(TierCase{32, StrengthTier::A, 0.2f}, TierCase{31, StrengthTier::B, 0.3f},
                                           TierCase{24, StrengthTier::B, 0.3f}, TierCase{23, StrengthTier::C, 0.4f},
                                           TierCase{16, StrengthTier::C, 0.4f}, TierCase{15, StrengthTier::D, 0.6f},
                                           TierCase{8, StrengthTier::D, 0.6f}, TierCase{7, StrengthTier::E, 0.8f},
                                           TierCase{1, StrengthTier::E, 0.8f}));

TEST_F(PlayerWuQiTest, SwitchingOnTwiceKeepsOneCadence) {
  Equip(WuQiType::WuQI02);  // tier E: each cannon every 0.8 s, the other 0.4 s later
  players().SetShot_wuQi(true);
  players().SetShot_wuQi(true);
  // Shots every 0.4 s; a grenade is out of sight 1.09 s after it left. At 1.4 s those of 0.4, 0.8
  // and 1.2 s fly (twice as many if two routines ran).
  Seconds(1.4f);
  EXPECT_EQ(Live("WuQi/WuQiBullet002"), 3);
}

TEST_F(PlayerWuQiTest, TurretsSwitchedOffInTheirBurstStopAndFoldAtOnce) {
  Equip(WuQiType::WuQI03, 40);  // tier A: a 2 s rest, 1 s to unfold, then the burst
  auto* turrets = static_cast<WuQi003*>(players().wuQi);
  players().SetShot_wuQi(true);
  EXPECT_FLOAT_EQ(turrets->atkCD(), 2.0f);
  EXPECT_FLOAT_EQ(turrets->shotCtrl01->AfterDelay(0), 0.3f);
  // 2 s of rest and 1 s of unfolding put the burst's start at 3 s, so at 3.5 s all four
  // controllers are firing.
  Seconds(3.5f);
  for (ShotController* ctrl : {turrets->shotCtrl01, turrets->shotCtrl02, turrets->shotCtrl03, turrets->shotCtrl04})
    EXPECT_TRUE(ctrl->shooting());
  EXPECT_TRUE(turrets->animatorLeft->GetBool(WuQi003::NAME_ANIMATOR_ACTIVE));
  // Turned by hand, as no enemy was placed to aim at; otherwise the return to 0 below might prove
  // nothing.
  turrets->wuqis[0]->SetRotation(30.0f);

  // No frame runs after this call, so fire, animators, rotation and the enemy list must all be
  // reset within it.
  players().SetShot_wuQi(false);
  for (ShotController* ctrl : {turrets->shotCtrl01, turrets->shotCtrl02, turrets->shotCtrl03, turrets->shotCtrl04})
    EXPECT_FALSE(ctrl->shooting());
  EXPECT_FALSE(turrets->animatorLeft->GetBool(WuQi003::NAME_ANIMATOR_ACTIVE));
  EXPECT_FALSE(turrets->animatorRight->GetBool(WuQi003::NAME_ANIMATOR_ACTIVE));
  for (Node* turret : turrets->wuqis) EXPECT_FLOAT_EQ(turret->rotation(), 0.0f);
  EXPECT_TRUE(turrets->warningEnemy().empty());
}

TEST_F(PlayerWuQiTest, TurretsAimAtTheNearestEnemyInTheirZone) {
  Equip(WuQiType::WuQI03, 40);
  auto* turrets = static_cast<WuQi003*>(players().wuQi);
  players().SetShot_wuQi(true);
  Seconds(3.2f);
  const Vec2 here = turrets->node()->position();
  // About 4.2 units away, against about 6.4 for the other one. Their large health keeps both alive
  // under fire, so the choice depends on distance alone.
  Enemy* near = EnemyManager::Instance()->Create(EnemyType::Enemy01, here + Vec2{3.0f, 3.0f}, 1, BigInteger(1000000), {0.3f, 0.5f});
  Enemy* far = EnemyManager::Instance()->Create(EnemyType::Enemy01, here + Vec2{-4.0f, 5.0f}, 1, BigInteger(1000000), {0.3f, 0.5f});
  ASSERT_TRUE(near && far);
  Step(2);
  EXPECT_EQ(turrets->target(), near->node());
  const Vec2 to = near->node()->position() - turrets->wuqis[0]->position();
  // atan2 measures from the x axis while a turret at rotation 0 points up, hence the 90 degrees
  // taken off. An enemy equally far right and up is at 45 degrees, which gives a rotation of -45.
  // The 2 degrees of tolerance allow for movement between frames.
  EXPECT_NEAR(turrets->wuqis[0]->rotation(), std::atan2(to.y, to.x) * 57.29578f - 90.0f, 2.0f);
}

TEST_F(PlayerWuQiTest, LaserTierBKeepsTheIntervalItHad) {
  Equip(WuQiType::WuQI04, 24);
  auto* laser = static_cast<WuQi004*>(players().wuQi);
  EXPECT_FLOAT_EQ(laser->jiGuang->localScale().x, 0.0f);  // shown with its beam out
  players().SetShot_wuQi(true);
  EXPECT_FLOAT_EQ(laser->shotCD, 2.5f);
  EXPECT_FLOAT_EQ(laser->size(), 3.0f);
  players().SetShot_wuQi(false);
  // Written straight into the record and not through Equip, which would refresh the weapon and
  // could lose the interval this test follows.
  equipped().PROPERTY_STRENGTH_LV = 16;  // tier C: 3.5 s
  players().SetShot_wuQi(true);
  EXPECT_FLOAT_EQ(laser->shotCD, 3.5f);
  equipped().PROPERTY_STRENGTH_LV = 24;
  players().SetShot_wuQi(true);
  // Tier B sets no interval of its own: the 2.5 s seen first was there already, and after tier C
  // the 3.5 s stays.
  EXPECT_FLOAT_EQ(laser->shotCD, 3.5f);
  // Just after the 3.5 s interval the beam is near its full size of 3; half a second later it must
  // be back to zero width.
  Seconds(3.6f);
  EXPECT_GT(laser->jiGuang->localScale().x, 2.0f);
  Seconds(0.5f);
  EXPECT_LE(std::abs(laser->jiGuang->localScale().x), 1e-4f);
}

TEST_F(PlayerWuQiTest, MissilesFlyWithoutATargetWhileTheirZoneIsEmpty) {
  Equip(WuQiType::WuQI05, 40);
  auto* pods = static_cast<WuQi005*>(players().wuQi);
  players().SetShot_wuQi(true);
  Seconds(1.5f);
  EXPECT_EQ(pods->target(), nullptr);
  // The target is held in two places, the weapon and its shots; both must be empty, or missiles
  // would home on something that is gone.
  EXPECT_EQ(pods->shotCtrl01->ShotAt(0)->homingTarget(), nullptr);
  Enemy* enemy = EnemyManager::Instance()->Create(EnemyType::Enemy01, pods->node()->position() + Vec2{0.0f, 4.0f}, 1,
                                                  BigInteger(1000000), {0.3f, 0.5f});
  ASSERT_NE(enemy, nullptr);
  Step(2);
  EXPECT_EQ(pods->target(), enemy->node());
  // Both pods must get the same target, not just the first.
  EXPECT_EQ(pods->shotCtrl01->ShotAt(0)->homingTarget(), enemy->node());
  EXPECT_EQ(pods->shotCtrl02->ShotAt(0)->homingTarget(), enemy->node());
  enemy->node()->SetPosition({40.0f, 40.0f});  // out of the zone: dropped at once
  Step(2);
  EXPECT_EQ(pods->target(), nullptr);
  EXPECT_EQ(pods->shotCtrl01->ShotAt(0)->homingTarget(), nullptr);
}

TEST_F(PlayerWuQiTest, VortexHurtsWhatItHoldsAndLetsBothGoWhenReleased) {
  Equip(WuQiType::WuQI06);
  // Read after Equip, since it depends on the sub-weapon equipped.
  const BigInteger atk(PlayerManager::EquippedWuQiAtk());
  ASSERT_GT(atk, 0);
  BulletLaunch launch;
  launch.position = {0.0f, 3.0f};
  Bullet* vortex = scene().System<BulletSystem>().Pool(Resources::Instance().LoadTemplate("WuQi/WuQiBullet006"))->Fire(launch);
  ASSERT_NE(vortex, nullptr);
  auto* holder = vortex->node()->GetComponent<WuQiBullet006>();
  ASSERT_NE(holder, nullptr);
  EnemyManager& enemies = *EnemyManager::Instance();
  const BigInteger hp(1000000);
  // Placed 0.6 units either side of the vortex's centre, so that it catches both.
  Enemy* a = enemies.Create(EnemyType::Enemy01, {-0.6f, 3.0f}, 1, hp, {0.3f, -0.5f});
  Enemy* b = enemies.Create(EnemyType::Enemy01, {0.6f, 3.0f}, 1, hp, {-0.3f, -0.5f});
  ASSERT_TRUE(a && b);
  Step(2);
  ASSERT_EQ(holder->enemys().size(), 2u);
  EXPECT_EQ(a->blackHole, vortex->node());
  EXPECT_EQ(b->blackHole, vortex->node());
  Seconds(1.0f);
  // One second of being held costs exactly one attack value, taken from each enemy in full and not
  // shared between them.
  EXPECT_EQ(a->hp(), hp - atk);
  EXPECT_EQ(b->hp(), hp - atk);

  // The link runs both ways, so the release has to clear the enemies' blackHole and the holder's
  // list; an enemy left linked would stay tied to a vortex no longer in flight.
  vortex->Release();
  EXPECT_EQ(a->blackHole, nullptr);
  EXPECT_EQ(b->blackHole, nullptr);
  EXPECT_TRUE(holder->enemys().empty());
}

}  // namespace
}  // namespace sky::test
