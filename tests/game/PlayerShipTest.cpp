// The ship in battle: volleys and their interval, bullet colours, slowing, touch steering, the
// slow-motion overlay, contacts, the revive shield and the escort.
#include "engine/bullets/Bullet.h"
#include "engine/bullets/BulletPool.h"
#include "engine/bullets/BulletSystem.h"
#include "engine/bullets/NWayShot.h"
#include "engine/bullets/ShotController.h"
#include "engine/scene/Template.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyManager.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/God.h"
#include "game/flow/PropType.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/ui/main/UIMananger.h"
#include "tests/game/PlayerTestScene.h"

namespace sky::test {
namespace {

// Runs the ship through whole levels and checks what pickups, touches, enemies and bullets do to
// it. Most tests call Enter first, then either Park, which moves the ship away and keeps it
// firing, or Shield, which leaves it in the arena without a contact ending the level. After that
// they take a pickup with GetProp or push a touch, let time run, and read the ship, the level or
// the time scale. Power-up checks sit about 0.1 s either side of an expected end, so the order and
// length of the waits matter.
class PlayerShipTest : public PlayerTestScene {
 protected:
  /// The first ship-table level whose volley has p_count bullets.
  static int ShotLevelWithBullets(int p_count) {
    // The first matching row in table order wins. If there is none, the failure is recorded and
    // level 1 is returned, so the test runs on to its end as failed.
    for (const PlayerConfig& row : ConfigLoadManager::playerConfig.rows())
      if (row.bulletCount == p_count) return row.id;
    ADD_FAILURE() << "no ship level fires " << p_count << " bullets";
    return 1;
  }
  int volley() { return ship().shot()->bulletCount(); }
  std::string bullet() {
    // An unset template gives an empty string, so a comparison fails with a readable message
    // instead of a crash.
    const Template* t = ship().shot()->bulletTemplate();
    return t ? t->path() : std::string();
  }
  void Touch(PointerEvent::Type p_type, Vec2 p_at) {
    // The event is only queued here; the frame that follows handles it, so each touch also moves
    // the game on by one frame.
    Input::Instance().Push({p_type, p_at});
    Step();
  }
};

// Bullets per volley in a level: right after the pickup, 5.1 s later and 10.1 s later.
struct VolleyCase {
  int level;
  int first, second, after;
};

class PlayerVolleyTest : public PlayerShipTest, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(PlayerVolleyTest, DoubleShotWidensTheVolleyThenNarrowsIt) {
  const VolleyCase c = GetParam();
  // A base of 3 bullets, which all the expected counts start from.
  Record().PLAYER_SHOTSPEED_LV = ShotLevelWithBullets(3);
  Enter(c.level);
  Park();
  EXPECT_EQ(volley(), 3);
  props().GetProp(PropType::ShotSpeed_FanBei);
  EXPECT_EQ(volley(), c.first);
  EXPECT_EQ(ship().shot()->ways(), c.first);  // side by side: one row of n ways
  Seconds(5.1f);
  EXPECT_EQ(volley(), c.second);
  Seconds(5.0f);
  EXPECT_EQ(volley(), c.after);
}

// In level 7 the volley is tripled, then doubled, then back to normal: 3 x 3 = 9, 3 x 2 = 6, 3.
// Levels 2 and 3 give 10 bullets in both halves, which is no multiple of 3, so there the count
// does not come from the base.
INSTANTIATE_TEST_SUITE_P(Levels, PlayerVolleyTest,
                         ::testing::Values(VolleyCase{7, 9, 6, 3}, VolleyCase{2, 10, 10, 3}, VolleyCase{3, 10, 10, 3}));

TEST_F(PlayerShipTest, VolleyIntervalIsOneOverTheTableShotSpeed) {
  // A table of our own with one level at 4 volleys a second.
  WriteTable("PlayerConfig", R"(<PlayerConfig id="1" shotSpeed="4" bulletCount="2" shotPrice="1" atk="10" atkPrice="1"/>)");
  // The table is read again after the file is written and before the level starts, so the ship's
  // volley is set from the new row. Level 1 is that row's id, and 1 / 4 gives the 0.25 s expected
  // below.
  ConfigLoadManager::playerConfig.LoadData();
  Record().PLAYER_SHOTSPEED_LV = 1;
  Enter(5);
  Park();
  EXPECT_FLOAT_EQ(ship().shotCtrl()->AfterDelay(0), 0.25f);
  EXPECT_EQ(volley(), 2);
}

TEST_F(PlayerShipTest, BulletTemplateFollowsTheColourPowerUps) {
  Enter(5);
  Park();
  EXPECT_EQ(bullet(), "Player/PlayerBullet_normal");
  props().GetProp(PropType::HuoLi_QiangHua);
  EXPECT_EQ(bullet(), "Player/PlayerBullet_qiangHua");
  Seconds(4.0f);
  props().GetProp(PropType::DianShiChengJin);
  // Both power-ups are running, which calls for a bullet of its own and not for the later one's
  // colour.
  EXPECT_EQ(bullet(), "Player/PlayerBullet_double");
  // The boost was taken at 0 s and ends at 10 s, the gold at 4 s and ends at 14 s. This check
  // falls at 10.1 s and the last one at 14.1 s.
  Seconds(6.1f);  // the boost ends first
  EXPECT_EQ(bullet(), "Player/PlayerBullet_gold");
  Seconds(4.0f);
  EXPECT_EQ(bullet(), "Player/PlayerBullet_normal");
}

TEST_F(PlayerShipTest, FirepowerBoostTakenAgainRunsTenSecondsFromTheSecond) {
  Enter(5);
  Park();
  props().GetProp(PropType::HuoLi_QiangHua);
  Seconds(8.0f);
  props().GetProp(PropType::HuoLi_QiangHua);
  // The first boost would have ended at 10 s. Taken again at 8 s it must last until 18 s: it is
  // still on at 17.9 s and gone at 18.1 s.
  Seconds(9.9f);
  EXPECT_TRUE(props().ContainProp(PropType::HuoLi_QiangHua));
  EXPECT_EQ(bullet(), "Player/PlayerBullet_qiangHua");
  Seconds(0.2f);
  EXPECT_FALSE(props().ContainProp(PropType::HuoLi_QiangHua));
  EXPECT_EQ(bullet(), "Player/PlayerBullet_normal");
}

TEST_F(PlayerShipTest, ShipCrawlsUntilTheLastSlowingEnemyLetsGo) {
  Enter(5);
  EnemyManager& enemies = *EnemyManager::Instance();
  Enemy* a = enemies.Create(EnemyType::Enemy05, {-4.0f, 9.0f}, 1, BigInteger(100), {0.5f, -1.0f});
  Enemy* b = enemies.Create(EnemyType::Enemy05, {4.0f, 9.0f}, 1, BigInteger(100), {-0.5f, -1.0f});
  ASSERT_TRUE(a && b);
  ship().AddSpeedLimit(a);
  ship().AddSpeedLimit(b);
  // The same enemy is added a second time, yet one removal below must let it go; if additions were
  // counted, the ship would still be slow at the end.
  ship().AddSpeedLimit(a);
  EXPECT_FLOAT_EQ(ship().moveSpeed(), Player::kMoveSpeedLimit);
  ship().RemoveSpeedLimit(a);
  EXPECT_FLOAT_EQ(ship().moveSpeed(), Player::kMoveSpeedLimit);
  ship().RemoveSpeedLimit(b);
  EXPECT_FLOAT_EQ(ship().moveSpeed(), Player::kMoveSpeedNormal);
}

TEST_F(PlayerShipTest, TouchKeepsTheShipsOffsetToTheFingerAndStaysOnScreen) {
  Enter(5);
  Shield(ship());
  const Vec2 start = ship().node()->position();
  // The finger lands 1 unit right of the ship, so the ship keeps 1 unit left of it. Moving the
  // finger to -2 puts the target at -3.
  Touch(PointerEvent::Type::Down, start + Vec2{1.0f, 0.0f});
  Touch(PointerEvent::Type::Move, start + Vec2{-2.0f, 0.0f});
  EXPECT_NEAR(ship().targetPos().x, start.x - 3.0f, 1e-4f);
  EXPECT_NEAR(ship().targetPos().y, start.y, 1e-4f);
  // At that speed 0.2 s covers up to 8 units, more than enough for the 3 units to the target.
  Seconds(0.2f);  // 40 units a second
  EXPECT_NEAR(ship().node()->position().x, start.x - 3.0f, 1e-4f);

  // Far outside the screen: the target must stop at the world's lower left corner in x and y
  // separately.
  Touch(PointerEvent::Type::Move, {-30.0f, -40.0f});
  EXPECT_FLOAT_EQ(ship().targetPos().x, God::Instance()->MIN_WORLD.x);
  EXPECT_FLOAT_EQ(ship().targetPos().y, God::Instance()->MIN_WORLD.y);
  Touch(PointerEvent::Type::Up, {-30.0f, -40.0f});
  EXPECT_FALSE(ship().isTouch());
}

TEST_F(PlayerShipTest, LevelStartedDuringAMenuMoveLeavesTheShipToTheFinger) {
  ship().uiAnimation->SetAnimation(PlayerUIAnimationType::ui02);
  Seconds(0.2f);
  Enter(5);
  Shield(ship());
  const Vec2 at = ship().node()->position();
  // The ui02 move had run for only 0.2 s when the level began. If it went on, this second would be
  // enough for it to pull the ship away.
  Seconds(1.0f);
  EXPECT_FALSE(ship().uiAnimation->moving());
  EXPECT_NEAR(ship().node()->position().y, at.y, 1e-4f);
}

TEST_F(PlayerShipTest, FirstReleaseBelongsToTheStartTapTheSecondSlowsTheGame) {
  Enter(5);
  Shield(ship());
  Node* overlay = UIMananger::Instance()->view_gameBlack;
  ASSERT_NE(overlay, nullptr);
  const Vec2 at = ship().node()->position();
  Touch(PointerEvent::Type::Down, at);
  Touch(PointerEvent::Type::Up, at);
  EXPECT_FALSE(overlay->activeSelf());
  Touch(PointerEvent::Type::Down, at);
  Touch(PointerEvent::Type::Up, at);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
  // The next touch ends the slow motion, which also leaves the global time scale at 1 for the
  // tests that follow.
  Touch(PointerEvent::Type::Down, at);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PlayerShipTest, EnemyBulletIsReturnedToItsPoolAndCountsAsAHit) {
  // Kept for the whole run: the scene's bullet pool of it outlives the test body.
  static const std::unique_ptr<Template> enemyBullet =
      Template::Parse(R"(<Node name="EnemyBullet"><Bullet/><CircleCollider2D radius="0.15"/></Node>)", "Test/EnemyBullet",
                      nullptr);
  ASSERT_NE(enemyBullet, nullptr);
  Enter(5);
  BulletLaunch launch;
  // Fired right on top of the ship, which has no shield here, so the two touch within the next
  // frames.
  launch.position = ship().node()->position();
  Bullet* shot = scene().System<BulletSystem>().Pool(enemyBullet.get())->Fire(launch);
  ASSERT_NE(shot, nullptr);
  Step(2);
  EXPECT_TRUE(shot->pooled());
  // The hit ends the level and stops the ship's fire.
  EXPECT_FALSE(Level().leveling);
  EXPECT_FALSE(ship().firing());
}

TEST_F(PlayerShipTest, ShieldIgnoresEnemiesButStillCollectsPickups) {
  Enter(5);
  ship().Revive();
  const Vec2 at = ship().node()->position();
  // The enemy sits on the ship with 1,000,000 health, so the ship's own volleys cannot remove it
  // before contact is tested.
  ASSERT_NE(EnemyManager::Instance()->Create(EnemyType::Enemy01, at, 3, BigInteger(1000000), {0.5f, -1.0f}), nullptr);
  props().Create(PropType::Box, at);
  Step(2);
  EXPECT_TRUE(Level().leveling);
  EXPECT_EQ(Level().get_box_count(), 1);
  // With the two frames above, slightly more than the shield's time has passed, so it must be
  // down.
  Seconds(Player::kReviveSeconds);
  EXPECT_FALSE(ship().wuAnimation->activeSelf());
}

TEST_F(PlayerShipTest, BetweenLevelsPickupsAreCollectedButStartNoPowerUp) {
  const Vec2 at = ship().node()->position();
  // Enter was not called, so no level is running: the box counts, but the boost must not start.
  props().Create(PropType::HuoLi_QiangHua, at);
  props().Create(PropType::Box, at);
  Step(2);
  EXPECT_FALSE(props().ContainProp(PropType::HuoLi_QiangHua));
  EXPECT_EQ(Level().get_box_count(), 1);
}

TEST_F(PlayerShipTest, CashPickupPaysOnlyWhileTheLevelsCashIsZero) {
  Enter(5);
  Shield(ship());
  const Vec2 at = ship().node()->position();
  props().Create(PropType::Money, at);
  Step(2);
  const float first = Level().get_money_count();
  EXPECT_GE(first, 0.1f);  // little cash owned yet: 0.1 to 0.3
  EXPECT_LE(first, 0.3f);
  // Created at the ship's present place so that it is surely touched; the level's cash is no
  // longer zero, so the amount stays the same.
  props().Create(PropType::Money, ship().node()->position());
  Step(2);
  EXPECT_FLOAT_EQ(Level().get_money_count(), first);
}

TEST_F(PlayerShipTest, SummonTakenWhileTheEscortSinksKeepsItAnotherTenSeconds) {
  Enter(5);
  Park();
  props().GetProp(PropType::ZhaoHuanDuiYou);
  ASSERT_NE(players().player_2, nullptr);
  Player* escort = players().player_2;
  // Without this, contact with an enemy could take the escort away before the summon runs out.
  Shield(*escort);
  Seconds(3.0f);
  EXPECT_TRUE(escort->firing());
  EXPECT_LE(Vec2::Distance(escort->node()->position(), ship().node()->position()), 2.0f + 1e-3f);

  // 3 + 7.5 = 10.5 s, past the ten seconds of the first summon but before the escort is recycled
  // at about 13 s.
  Seconds(7.5f);  // the summon is over: the escort sinks away
  EXPECT_TRUE(escort->uiAnimation->moving());
  props().GetProp(PropType::ZhaoHuanDuiYou);
  // The sinking escort itself is called back: same object, its move stopped, so it can follow the
  // ship again.
  EXPECT_EQ(players().player_2, escort);
  EXPECT_FALSE(escort->uiAnimation->moving());
  Seconds(3.0f);
  EXPECT_LE(Vec2::Distance(escort->node()->position(), ship().node()->position()), 2.0f + 1e-3f);
  Seconds(6.5f);  // 9.5 s into the second summon
  EXPECT_EQ(players().player_2, escort);
  // 13.5 s into the second summon, just past the 10 + 3 s after which the escort is put away.
  Seconds(4.0f);  // ended at 10 s, recycled 3 s later
  EXPECT_EQ(players().player_2, nullptr);
  EXPECT_FALSE(escort->node()->activeSelf());
}

}  // namespace
}  // namespace sky::test
