// Building ships and sub-weapons: the templates of every role and kind, the ship pool, the one
// sub-weapon object, the statistics lookup.
#include <set>
#include <string>

#include "engine/bullets/BaseShot.h"
#include "engine/bullets/NWayShot.h"
#include "engine/bullets/ShotController.h"
#include "engine/scene/Template.h"
#include "game/config/ConfigLoadManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/RoleIndex.h"
#include "game/player/WuQi004.h"
#include "tests/game/PlayerTestScene.h"

namespace sky::test {
namespace {

// Checks how PlayerManager builds, pools and replaces ships and sub-weapons. The ship tests pair
// Create with Recycle and compare pointers, which tells a ship taken from the pool from a newly
// built one. The sub-weapon tests go through RefreshWuQi or Equip and then look at players().wuQi.
// BulletNames and SubWeaponObjects read the scene's nodes instead, so they see what was really
// built and not what the manager reports.
class PlayerManagerTest : public PlayerTestScene {
 protected:
  /// Names of the bullets the scene has built so far.
  std::set<std::string> BulletNames() {
    // A set, so that many pooled bullets of one kind count once; the test of the kinds relies on
    // this when it expects a count of exactly 1. Without a BulletPool node the set stays empty.
    std::set<std::string> names;
    if (const Node* pool = scene().Find("BulletPool"))
      for (int i = 0; i < pool->childCount(); ++i) names.insert(pool->GetChild(i)->name());
    return names;
  }
  int SubWeaponObjects() {
    int count = 0;
    for (int i = 0; i < scene().root()->childCount(); ++i) {
      const Node* child = scene().root()->GetChild(i);
      // A node already marked destroyed can still be among the root's children, so it is left out;
      // otherwise a sub-weapon that has been replaced would be counted along with its successor.
      if (!child->destroyed() && child->GetComponent<WuQi>()) ++count;
    }
    return count;
  }
};

TEST_F(PlayerManagerTest, EveryRoleAndTheEscortHaveAShipThatFires) {
  // Role -1 stands for the escort: it selects Player2 and the escort's template, and is passed on
  // to Create as it is. The roles themselves start at 0.
  for (int role = -1; role < kRoleCount; ++role) {
    const PlayerType type = role < 0 ? PlayerType::Player2 : PlayerType::Player1;
    const std::string name = role < 0 ? PlayerManager::kEscortTemplate : std::string(RoleShipTemplateName(role));
    SCOPED_TRACE(name);
    Player* made = players().Create(type, PlayerUIAnimation::POSITION_PLAYER_Normal, role < 0 ? -1 : role);
    ASSERT_NE(made, nullptr);
    Step();
    EXPECT_EQ(made->node()->name(), name);
    EXPECT_EQ(made->type, type);
    ASSERT_NE(made->shotCtrl(), nullptr);
    ASSERT_NE(made->shot(), nullptr);
    // Both must be the same object, so that a change made through shot() reaches the volley the
    // controller fires.
    EXPECT_EQ(made->shotCtrl()->ShotAt(0), made->shot());
    EXPECT_TRUE(made->shotCtrl()->loop());
    EXPECT_NE(made->uiAnimation, nullptr);
    EXPECT_NE(made->hpBody, nullptr);
    EXPECT_NE(made->wuAnimation, nullptr);
    EXPECT_FALSE(made->wuAnimation->activeSelf());
    // The ship switches between these four templates as colour power-ups come and go, so a missing
    // one would show only in play.
    for (const Template* bullet : {made->bulletType_normal, made->bulletType_qiangHua, made->bulletType_gold, made->bulletType_double}) {
      ASSERT_NE(bullet, nullptr);
      EXPECT_NE(std::string(bullet->root().attribute("name").value()).find("PlayerBullet"), std::string::npos);
    }
    // The escort is left out here: sanJiao_death is required of Player1 ships only.
    if (type == PlayerType::Player1) {
      ASSERT_NE(made->sanJiao_death, nullptr);
      EXPECT_FALSE(made->sanJiao_death->activeSelf());
    }
    players().Recycle(made);
  }
}

TEST_F(PlayerManagerTest, SwitchingRoleAndBackReusesTheFirstShip) {
  Player* tom = players().player;
  ASSERT_EQ(tom->node()->name(), "Player_Role_Tom");
  players().Recycle(tom);
  Player* alice = players().Create(PlayerType::Player1, PlayerUIAnimation::POSITION_PLAYER_Normal,
                                   static_cast<int>(RoleIndex::PinkAlice));
  ASSERT_NE(alice, nullptr);
  EXPECT_EQ(alice->node()->name(), "Player_Role_Alice");
  players().Recycle(alice);
  // Tom's ship went into the pool first and Alice's after it, so getting the same pointer back
  // shows that the pool is searched by template name and not by order. The ship must come back
  // active and at the new place, not where it was recycled; Tom's count drops to 0 while Alice's
  // stays at 1.
  EXPECT_EQ(players().Create(PlayerType::Player1, {1.0f, 2.0f}, static_cast<int>(RoleIndex::Tom)), tom);
  EXPECT_EQ(players().player, tom);
  EXPECT_TRUE(tom->node()->activeSelf());
  EXPECT_EQ(tom->node()->position(), (Vec2{1.0f, 2.0f}));
  EXPECT_EQ(players().pooledCount("Player_Role_Tom"), 0);
  EXPECT_EQ(players().pooledCount("Player_Role_Alice"), 1);

  // The escort is pooled in the same way, under its own template.
  Player* escort = players().Create(PlayerType::Player2, PlayerUIAnimation::POSITION_PLAYER_INIT, -1);
  players().Recycle(escort);
  EXPECT_EQ(players().Create(PlayerType::Player2, PlayerUIAnimation::POSITION_PLAYER_INIT, -1), escort);
}

TEST_F(PlayerManagerTest, RefreshingTwiceLeavesOneSubWeaponClosingInOnTheShip) {
  // No frame passes between the two calls or before the position checks, so the sub-weapon is seen
  // exactly at its starting offset, before it begins to follow.
  players().RefreshWuQi();
  players().RefreshWuQi();
  const Vec2 at = ship().node()->position();
  EXPECT_EQ(players().wuQi->node()->position(), at + PlayerManager::kWuQiOffset);
  EXPECT_EQ(players().wuQi->followtarget, ship().node());
  Seconds(0.5f);
  // Counted after the frames have run: two refreshes must leave one live object, and the follow
  // must have brought its y to within 0.001 of the ship's.
  EXPECT_EQ(SubWeaponObjects(), 1);
  EXPECT_NEAR(players().wuQi->node()->position().y, at.y, 1e-3f);
}

TEST_F(PlayerManagerTest, NoSubWeaponWithoutAShip) {
  Player* kept = players().player;
  WuQi* before = players().wuQi;
  // The ship is taken away by hand and given back on the last line, so the manager does not lose
  // track of it.
  players().player = nullptr;
  players().CreateWuQi(WuQiType::WuQI02);
  EXPECT_NE(log.find("没有飞机"), std::string::npos);
  // A refused call must leave the sub-weapon that is already there in place.
  EXPECT_EQ(players().wuQi, before);
  players().player = kept;
}

TEST_F(PlayerManagerTest, KindEightHasNoAttackColumns) {
  const armsConfig* row = ConfigLoadManager::armsConfigM.GetData(5);
  ASSERT_NE(row, nullptr);
  const auto eight = PlayerManager::GetConfigWuQi(WuQiType::WuQI08, 5);
  ASSERT_TRUE(eight.has_value());
  // Columns are numbered from 0, so the eighth kind reads strength7, just as index 2 below is the
  // third kind and reads firepower2. Its attack and attack price are the text "0" and not a
  // missing value.
  EXPECT_EQ(eight->shotSpeed, row->strength7);
  EXPECT_EQ(eight->price_shotSpeed, row->strength_expend7);
  EXPECT_EQ(eight->atk, "0");
  EXPECT_EQ(eight->price_atk, "0");
  const auto three = PlayerManager::GetConfigWuQi(2, 5);
  ASSERT_TRUE(three.has_value());
  EXPECT_EQ(three->atk, row->firepower2);
  EXPECT_EQ(three->price_atk, row->firepower_expend2);
  // The ten kinds have indexes 0 to 9, so 10 is one past the end and -1 one before the start; both
  // give an empty optional.
  EXPECT_FALSE(PlayerManager::GetConfigWuQi(10, 5).has_value());
  EXPECT_FALSE(PlayerManager::GetConfigWuQi(-1, 5).has_value());
}

// Every kind builds from its template and fires bullets whose names the enemy's hit table knows.
struct KindCase {
  WuQiType type;
  // Node name to look for: a bullet in the pool, or for WuQI04 the beam node.
  const char* bullet;
  float seconds;  // until its first shot at the lowest tier
};

class PlayerWuQiKindTest : public PlayerManagerTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PlayerWuQiKindTest, BuildsAndFiresItsNamedBullets) {
  const KindCase c = GetParam();
  Equip(c.type);
  WuQi* weapon = players().wuQi;
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->node()->name(), std::string(WuQiTemplateName(c.type)));
  // Equip has replaced the sub-weapon object, so the switch comes after it and weapon points to
  // the new one.
  players().SetShot_wuQi(true);
  EXPECT_TRUE(weapon->activeState);
  Seconds(c.seconds);
  // The beam never shows up in the bullet pool, so this case is judged by the beam's width and
  // returns before the name check and the switching off.
  if (c.type == WuQiType::WuQI04) {
    // The beam is not a bullet: it flashes in place.
    auto* laser = static_cast<WuQi004*>(weapon);
    ASSERT_NE(laser->jiGuang, nullptr);
    EXPECT_EQ(laser->jiGuang->name(), c.bullet);
    EXPECT_GT(laser->jiGuang->localScale().x, 0.0f);
    return;
  }
  EXPECT_EQ(BulletNames().count(c.bullet), 1u) << "no bullet named " << c.bullet;
  players().SetShot_wuQi(false);
  EXPECT_FALSE(weapon->activeState);
}

// The waits hold for strength 1, the default of Equip. WuQI03 needs 6.1 s because its turrets rest
// and unfold before they fire; the kinds with 0.1 s fire almost at once.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlayerWuQiKindTest,
    ::testing::Values(KindCase{WuQiType::WuQI01, "PlayerBullet_WuQiBullet001", 0.1f},
                      KindCase{WuQiType::WuQI02, "PlayerBullet_WuQiBullet002", 0.1f},
                      KindCase{WuQiType::WuQI03, "PlayerBullet_WuQiBullet003", 6.1f},
                      KindCase{WuQiType::WuQI04, "PlayerBullet_WuQiBullet004", 5.1f},
                      KindCase{WuQiType::WuQI05, "PlayerBullet_WuQiBullet005", 1.9f},
                      KindCase{WuQiType::WuQI06, "PlayerBullet_WuQiBullet006", 0.1f},
                      KindCase{WuQiType::WuQI07, "PlayerBullet_WuQiBullet007", 0.1f},
                      KindCase{WuQiType::WuQI08, "PlayerBullet_WuQiBullet008", 0.1f},
                      KindCase{WuQiType::WuQI09, "PlayerBullet_WuQiBullet009", 0.1f},
                      KindCase{WuQiType::WuQI10, "PlayerBullet_WuQiBullet010", 0.1f}));

}  // namespace
}  // namespace sky::test
