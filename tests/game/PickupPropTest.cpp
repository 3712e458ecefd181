// Pickups and power-ups on the real boot: the ten seconds of each power-up and its end step, the
// double shot's two phases, the escort, the drop rules by level, expiry and the blink, the
// border bounce, the homing after a win and the clean-up at the end of a level.
#include "engine/bullets/NWayShot.h"
#include "game/flow/SettleType.h"
#include "game/player/BuffTimer.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/ui/battle/View_buffTimer.h"
#include "tests/game/PickupTestScene.h"

namespace sky::test {
namespace {

// Times in these tests are game time, counted from the moment a pickup is created or a power-up
// taken. Checks sit a little before and after each expected change, because frames are a sixtieth
// of a second long.
class PickupPropTest : public PickupTestScene {
 protected:
  // Bullets the ship's gun fires in one shot; the double shot shows up as a multiple of this
  // number.
  static int volley() { return ship().shot()->bulletCount(); }
  /// Kills p_count enemies of size 1, one after another, where the ship can't reach their drops.
  void KillEnemies(int p_count) {
    for (int i = 0; i < p_count; ++i) {
      Enemy* enemy = Spawn(EnemyType::Enemy01, 1, 1, {0.0f, 4.0f});
      // A fatal assertion leaves only this helper, not the calling test, which then goes on with
      // fewer kills and fails on its drop counts.
      ASSERT_NE(enemy, nullptr);
      enemy->Hurt(BigInteger(1));
    }
  }
  /// Power-up pickups in play (kinds 0 to 7), counted by kind.
  static std::vector<int> PowerUpDrops() {
    // The index is the kind's numeric value, so the check below keeps kinds from 8 up, which are
    // not power-ups, out of the eight slots.
    std::vector<int> counts(8, 0);
    for (Prop* prop : props().propCache())
      if (static_cast<int>(prop->type) < 8) ++counts[static_cast<size_t>(prop->type)];
    return counts;
  }
};

// One take gives three times the bullets for five seconds, then twice the bullets until ten. Taken
// again at 4 s, both steps move: the drop to double comes at 9 s and the end at 14 s. A step left
// over from the first take would show at 5 s or 10 s.
TEST_F(PickupPropTest, DoubleShotTakenAgainAtFourSecondsRunsBothPhasesFromTheSecond) {
  Boot();
  Enter(7);
  Park();
  const int normal = volley();
  ASSERT_GT(normal, 0);
  props().GetProp(PropType::ShotSpeed_FanBei);
  EXPECT_EQ(volley(), 3 * normal);
  Seconds(4.0f);
  props().GetProp(PropType::ShotSpeed_FanBei);
  EXPECT_EQ(volley(), 3 * normal);
  Seconds(1.5f);  // t = 5.5: the first take's half-time step was cancelled
  EXPECT_EQ(volley(), 3 * normal);
  // Still 1 after two takes: the second restarts the effect instead of stacking on it.
  EXPECT_EQ(props().fanBei_count_shotSpeed, 1);
  Seconds(3.6f);  // t = 9.1
  EXPECT_EQ(volley(), 2 * normal);
  Seconds(1.4f);  // t = 10.5: the first take's end was cancelled
  EXPECT_EQ(volley(), 2 * normal);
  EXPECT_TRUE(props().ContainProp(PropType::ShotSpeed_FanBei));
  Seconds(3.4f);  // t = 13.9
  EXPECT_EQ(volley(), 2 * normal);
  Seconds(0.2f);  // t = 14.1
  EXPECT_EQ(volley(), normal);
  EXPECT_FALSE(props().ContainProp(PropType::ShotSpeed_FanBei));
}

// The second summon at 5 s moves the end from 10 s to 15 s and makes no second escort. The
// power-up leaves the held list as soon as the escort starts to sink, but player_2 is cleared only
// once that move is over.
TEST_F(PickupPropTest, SummonWhileTheEscortIsThereKeepsTheOneEscortTenSecondsMore) {
  Boot();
  Enter(7);
  Park();
  props().GetProp(PropType::ZhaoHuanDuiYou);
  Player* escort = players().player_2;
  ASSERT_NE(escort, nullptr);
  Seconds(5.0f);
  props().GetProp(PropType::ZhaoHuanDuiYou);
  EXPECT_EQ(players().player_2, escort);
  EXPECT_EQ(props().hasProp().size(), 1u);
  Seconds(9.9f);  // t = 14.9: the first end was cancelled
  EXPECT_FALSE(escort->uiAnimation->moving());
  EXPECT_TRUE(props().ContainProp(PropType::ZhaoHuanDuiYou));
  Seconds(0.2f);  // t = 15.1: it sinks away
  EXPECT_TRUE(escort->uiAnimation->moving());
  EXPECT_FALSE(props().ContainProp(PropType::ZhaoHuanDuiYou));
  Seconds(3.0f);
  EXPECT_EQ(players().player_2, nullptr);
  // The escort's node is switched off rather than destroyed, so the old pointer can still be read
  // here.
  EXPECT_FALSE(escort->node()->activeSelf());
}

TEST_F(PickupPropTest, EveryPowerUpDropInLevelThreeIsTheDoubleShot) {
  // Written before Boot() so that the level table is in place when the game loads. At 100 percent
  // each of the 30 kills must leave a pickup.
  DropLevels({3}, 100);
  Boot();
  Enter(3);
  Park();
  KillEnemies(30);
  int all = 0;
  for (int count : PowerUpDrops()) all += count;
  EXPECT_EQ(all, 30);
  EXPECT_EQ(InPlay(PropType::ShotSpeed_FanBei).size(), 30u);
}

// unlocked goes into the record's unlocked level count; late tells whether the two gated kinds are
// expected to drop at that count.
struct GateCase {
  int unlocked;
  bool late;
};

class PickupGateTest : public PickupPropTest, public ::testing::WithParamInterface<GateCase> {};

// The gate reads the record's unlocked count, not the level being played: both cases play level 7
// and differ only in the record.
TEST_P(PickupGateTest, EnemySpeedUpAndEnlargementDropFromLevelSixteenOn) {
  DropLevels({7}, 100);
  Boot();
  Record().UNLOCK_LEVEL_COUNT = GetParam().unlocked;
  Enter(7);
  Park();
  KillEnemies(60);
  const std::vector<int> drops = PowerUpDrops();
  const int late = drops[static_cast<size_t>(PropType::DiRenJiaSu)] + drops[static_cast<size_t>(PropType::EnemyBodyx2)];
  int all = 0;
  for (int count : drops) all += count;
  if (GetParam().late) {
    EXPECT_GT(drops[static_cast<size_t>(PropType::DiRenJiaSu)], 0);
    EXPECT_GT(drops[static_cast<size_t>(PropType::EnemyBodyx2)], 0);
    EXPECT_EQ(all, 60);
  } else {
    EXPECT_EQ(late, 0);
    // A gated kind is still drawn and then discarded, not drawn again, so 60 kills give fewer than
    // 60 pickups.
    EXPECT_LT(all, 60) << "a drawn 3 or 4 drops nothing";
    EXPECT_GT(all, 30);
  }
  EXPECT_GT(drops[static_cast<size_t>(PropType::HuoLi_QiangHua)], 0);
  EXPECT_GT(drops[static_cast<size_t>(PropType::DianShiChengJin)], 0);
  EXPECT_GT(drops[static_cast<size_t>(PropType::ZhaoHuanDuiYou)], 0);
  // These two kinds are absent from the drops in both cases.
  EXPECT_EQ(drops[static_cast<size_t>(PropType::EnemySpeed_XueRuo)], 0);
  EXPECT_EQ(drops[static_cast<size_t>(PropType::DongLiSuoJian)], 0);
}

// The two values sit on either side of the gate, so a shift by one level fails a case.
INSTANTIATE_TEST_SUITE_P(Unlocked, PickupGateTest, ::testing::Values(GateCase{15, false}, GateCase{16, true}));

// After ten seconds the cash blinks by switching the scale of aniP between 0 and 1, a tenth of a
// second each, for about 2.4 s, and then goes to its pool. The node itself stays active through
// the blink, so scale and activeSelf() are checked apart.
TEST_F(PickupPropTest, CashBlinksAndLeavesAfterTenSecondsButABoxStays) {
  Boot();
  Park();
  props().Create(PropType::Money, {0.0f, 0.0f});
  props().Create(PropType::Box, {1.0f, 0.0f});
  Prop* cash = Last(PropType::Money);
  Prop* box = Last(PropType::Box);
  ASSERT_TRUE(cash && box);
  EXPECT_EQ(cash->node()->name(), "PropMoney");
  ASSERT_NE(cash->animationP, nullptr);
  EXPECT_EQ(cash->animationP->name(), "aniP");
  EXPECT_EQ(cash->animationP->FindChild("badge") != nullptr, true) << "the visible parts sit under aniP";

  Seconds(9.9f);
  EXPECT_FALSE(cash->blinking());
  Seconds(0.15f);  // 10.05 s: hidden for the first tenth of a second
  EXPECT_TRUE(cash->blinking());
  EXPECT_EQ(cash->animationP->localScale(), Vec2(0.0f, 0.0f));
  Seconds(0.1f);  // 10.15 s: shown again
  EXPECT_EQ(cash->animationP->localScale(), Vec2(1.0f, 1.0f));
  Seconds(2.2f);  // 12.35 s: the last blink is still under way
  EXPECT_TRUE(cash->node()->activeSelf());
  Seconds(0.1f);  // 12.45 s: gone into the pool
  EXPECT_FALSE(cash->node()->activeSelf());
  EXPECT_EQ(props().pooledCount("PropMoney"), 1);

  Seconds(30.0f);
  EXPECT_TRUE(box->node()->activeSelf());
  EXPECT_FALSE(box->blinking());
  // The pooled cash must also be out of the list of pickups in play; the box alone remains.
  EXPECT_EQ(props().propCache(), std::vector<Prop*>{box});
}

// Recycling in the hidden part of a blink leaves a scale of 0 unless it is restored. The pool
// hands the same object out again, so the next pickup would be invisible.
TEST_F(PickupPropTest, APickupCollectedWhileHiddenByItsBlinkComesBackVisible) {
  Boot();
  Park();
  props().Create(PropType::Money, {0.0f, 0.0f});
  Prop* cash = Last(PropType::Money);
  Seconds(10.05f);
  ASSERT_EQ(cash->animationP->localScale(), Vec2(0.0f, 0.0f));
  cash->Recycle();  // the ship takes it
  EXPECT_FALSE(cash->blinking());
  props().Create(PropType::Money, {0.0f, 0.0f});
  ASSERT_EQ(Last(PropType::Money), cash);
  EXPECT_EQ(cash->animationP->localScale(), Vec2(1.0f, 1.0f));
  Seconds(9.9f);
  EXPECT_TRUE(cash->node()->activeSelf()) << "a fresh ten seconds";
}

TEST_F(PickupPropTest, PickupsDriftAtThreeUnitsASecondAndBounceBackIntoTheArena) {
  Boot();
  Park();
  const God& god = *God::Instance();
  // Close enough to the left border to overlap it, so the very first frame has to turn the drift.
  props().Create(PropType::HuoLi_QiangHua, {god.MIN_WORLD.x + 0.2f, 0.0f});
  Prop* prop = Last(PropType::HuoLi_QiangHua);
  ASSERT_NE(prop, nullptr);
  const Vec2 launched = prop->direction();
  EXPECT_LE(std::abs(launched.x), 0.5f);
  EXPECT_GE(std::abs(launched.y), 0.5f);
  EXPECT_LE(std::abs(launched.y), 1.0f);
  Frames(1);
  // Overlapping the left border: the drift turns right, whichever way it went; y is kept.
  EXPECT_FLOAT_EQ(prop->direction().x, std::abs(launched.x));
  EXPECT_FLOAT_EQ(prop->direction().y, launched.y);
  const Vec2 from = prop->node()->position();
  Frames(30);
  const Vec2 moved = prop->node()->position() - from;
  // Thirty frames are half a second at speed 3, scaled by the direction's component: an x of 0.4
  // moves 0.6 units. The direction is not normalised, so pickups differ in speed.
  EXPECT_NEAR(moved.x, prop->direction().x * 3.0f * 0.5f, 1e-3f);
  EXPECT_NEAR(moved.y, prop->direction().y * 3.0f * 0.5f, 1e-3f);
  for (int i = 0; i < 8 * 60; ++i) {
    Frames(1);
    const Vec2 at = prop->node()->position();
    ASSERT_GE(at.x, god.MIN_WORLD.x - 0.5f);
    ASSERT_LE(at.x, god.MAX_WORLD.x + 0.5f);
    ASSERT_GE(at.y, god.MIN_WORLD.y - 0.5f);
    ASSERT_LE(at.y, god.MAX_WORLD.y + 0.5f);
  }
}

// A border sets the sign of one component to point inward instead of negating it. Negating would
// send out a pickup launched inward from beyond the edge, and would flip it back and forth while
// it is still outside.
TEST_F(PickupPropTest, PickupsBounceOffEachBorderKeepingTheOtherComponent) {
  Boot();
  Park();
  const God& god = *God::Instance();
  struct Side {
    Vec2 at;
    bool flipsX;
  };
  // Each pickup starts out of the arena past one edge, so it must come back in whichever way it
  // was launched.
  const Side sides[] = {{{god.MAX_WORLD.x + 0.3f, 0.0f}, true},
                        {{0.0f, god.MAX_WORLD.y + 0.3f}, false},
                        {{0.0f, god.MIN_WORLD.y - 0.3f}, false}};
  for (const Side& side : sides) {
    props().Create(PropType::DianShiChengJin, side.at);
    Prop* prop = Last(PropType::DianShiChengJin);
    const Vec2 launched = prop->direction();
    Frames(1);
    const Vec2 now = prop->direction();
    if (side.flipsX) {
      EXPECT_FLOAT_EQ(now.x, -std::abs(launched.x));
      EXPECT_FLOAT_EQ(now.y, launched.y);
    } else {
      EXPECT_FLOAT_EQ(now.x, launched.x);
      EXPECT_FLOAT_EQ(now.y, side.at.y > 0 ? -std::abs(launched.y) : std::abs(launched.y));
    }
    prop->Recycle();
  }
}

TEST_F(PickupPropTest, AfterAWonLevelEveryPickupFliesIntoTheShip) {
  // With no random drops, the three pickups created below are the only ones in play.
  DropLevels({1}, 0);
  Boot();
  Enter(1);
  // All enemies of the level must have been created first, so that clearing them leaves nothing to
  // come and the level settles as a win.
  ASSERT_TRUE(RunUntil([] { return !Level().createEnemying() && Level().enemyCreateIndex() == Level().enemyCreateTargetIndex(); }, 30.0f));
  const Vec2 shipAt = ship().node()->position();
  props().Create(PropType::Box, {4.0f, 8.0f});
  props().Create(PropType::HuoLi_QiangHua, {-4.0f, 8.0f});
  props().Create(PropType::Money, {-4.0f, shipAt.y});
  ASSERT_EQ(props().propCache().size(), 3u);
  // A copy, because propCache() shrinks as pickups reach the ship.
  const std::vector<Prop*> all = props().propCache();
  Enemies().ClearAllEnemy();
  ASSERT_EQ(Level().levelSettle, SettleType::Win);
  Frames(1);
  const float before = Vec2::Distance(all[0]->node()->position(), ship().node()->position());
  // Six frames are a tenth of a second. A drifting pickup covers at most about 0.34 units in that
  // time, far from half the way.
  Frames(6);
  EXPECT_LT(Vec2::Distance(all[0]->node()->position(), ship().node()->position()), before * 0.5f)
      << "a pickup closes in fast, not at its drift speed";
  EXPECT_TRUE(RunUntil([] { return PropManager::Instance()->propCache().empty(); }, 1.0f));
  // The box was collected by the ship, not merely recycled.
  EXPECT_EQ(Level().get_box_count(), 1);
}

// Clearing has to cancel the timers as well as empty the lists. Over the next 17.7 s the test
// looks for a late effect of each: a second enlargement notice, an early blink of the reused cash,
// or a second entry in the pool.
TEST_F(PickupPropTest, ClearAllRecyclesEveryPickupAndStopsPowerUpsWithoutTheirEndSteps) {
  Boot();
  Enter(7);
  Park();
  int enlargements = 0;
  props().event_prop_direnBianDa.Add([&enlargements] { ++enlargements; });
  props().GetProp(PropType::EnemyBodyx2);
  props().GetProp(PropType::ShotSpeed_FanBei);
  props().GetProp(PropType::ZhaoHuanDuiYou);
  EXPECT_EQ(enlargements, 1);
  props().Create(PropType::Box, {0.0f, 0.0f});
  props().Create(PropType::Money, {1.0f, 0.0f});
  Prop* cash = Last(PropType::Money);
  ASSERT_EQ(props().propBoxCount(), 1);

  props().ClearAllProp();
  EXPECT_TRUE(props().propCache().empty());
  EXPECT_TRUE(props().hasProp().empty());
  EXPECT_EQ(props().fanBei_count_shotSpeed, 0);
  EXPECT_EQ(props().propBoxCount(), 0);
  EXPECT_EQ(props().pooledCount("PropMoney"), 1);
  EXPECT_EQ(props().pooledCount("PropBox"), 1);
  ASSERT_NE(players().player_2, nullptr);
  EXPECT_TRUE(players().player_2->uiAnimation->moving()) << "the escort is sent away";

  // The cash comes back out of the pool and lives its own ten seconds, not the rest of the old.
  Seconds(5.0f);
  props().Create(PropType::Money, {1.0f, 0.0f});
  EXPECT_EQ(Last(PropType::Money), cash);
  Seconds(5.2f);  // the cleared pickup's expiry would have come now
  EXPECT_TRUE(cash->node()->activeSelf());
  EXPECT_FALSE(cash->blinking());
  // Created at 5 s, the cash begins to blink at 15 s; it is now 15.2 s. The next wait ends at 17.7
  // s, after the blink.
  Seconds(5.0f);
  EXPECT_TRUE(cash->blinking());
  Seconds(2.5f);
  EXPECT_EQ(props().pooledCount("PropMoney"), 1) << "one pool entry per pickup";
  EXPECT_EQ(enlargements, 1) << "no end step ran";
  EXPECT_EQ(players().player_2, nullptr);
}

// Two separate counts block a box: the one of boxes in play, which ClearAllProp() resets, and the
// level's own count of collected boxes, which it leaves alone. That is why a box can come again
// after the first clear but not after AddBox().
TEST_F(PickupPropTest, ABoxComesOncePerLevelAndNotAfterItWasCollected) {
  Boot();
  Park();
  props().Create(PropType::Box, {0.0f, 0.0f});
  props().Create(PropType::Box, {1.0f, 0.0f});
  EXPECT_EQ(InPlay(PropType::Box).size(), 1u);
  props().ClearAllProp();
  props().Create(PropType::Box, {0.0f, 0.0f});
  EXPECT_EQ(InPlay(PropType::Box).size(), 1u);
  props().ClearAllProp();
  Level().AddBox();
  props().Create(PropType::Box, {0.0f, 0.0f});
  EXPECT_TRUE(InPlay(PropType::Box).empty());
}

TEST_F(PickupPropTest, EnlargementAnnouncesItsStartAndItsEnd) {
  Boot();
  int notices = 0;
  // The event carries no argument, so a listener asks ContainProp() whether the enlargement has
  // started or ended.
  props().event_prop_direnBianDa.Add([&notices] { ++notices; });
  props().GetProp(PropType::EnemyBodyx2);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(props().ContainProp(PropType::EnemyBodyx2));
  Seconds(10.05f);
  EXPECT_EQ(notices, 2);
  EXPECT_FALSE(props().ContainProp(PropType::EnemyBodyx2));
}

TEST_F(PickupPropTest, TakingAPowerUpRefillsItsBarOnTheHudsTimerStrip) {
  Boot();
  Enter(7);
  Park();
  View_buffTimer* strip = View_buffTimer::Instance();
  ASSERT_NE(strip, nullptr);
  // The strip's bars are indexed by the kind's numeric value, so their order has to match
  // PropType.
  const size_t kind = static_cast<size_t>(PropType::DiRenJiaSu);
  ASSERT_GT(strip->buffBar.size(), kind);
  BuffTimer* bar = strip->buffBar[kind];
  props().GetProp(PropType::DiRenJiaSu);
  EXPECT_TRUE(bar->node()->activeInHierarchy());
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  Seconds(6.0f);
  // By now the bar has run down for six seconds; taking the kind again must fill it at once,
  // without a frame in between.
  props().GetProp(PropType::DiRenJiaSu);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
}

TEST_F(PickupPropTest, PowerUpsWithOnlyATimerBarRunTenSecondsEach) {
  Boot();
  const PropType kinds[] = {PropType::EnemySpeed_XueRuo, PropType::DongLiSuoJian, PropType::DiRenJiaSu,
                            PropType::HuoLi_QiangHua, PropType::DianShiChengJin};
  for (PropType kind : kinds) props().GetProp(kind);
  // Held power-ups are listed in the order they were taken, and different kinds run side by side,
  // each with its own timer.
  EXPECT_EQ(props().hasProp(), std::vector<PropType>(std::begin(kinds), std::end(kinds)));
  Seconds(9.9f);
  EXPECT_EQ(props().hasProp().size(), 5u);
  Seconds(0.2f);
  EXPECT_TRUE(props().hasProp().empty());
}

}  // namespace
}  // namespace sky::test
