// The roles' skill tests and the run's role setting.
#include "game/player/RoleIndex.h"
#include "game/player/RoleSkillManager.h"
#include "tests/game/PlayerTestScene.h"

namespace sky::test {
namespace {

// Checks that the skills follow the current role, which comes from Record().CURRENT_ROLE or from
// the kRoleSetting setting. The tests write one or both and then ask RoleSkillManager. The free
// revive is the one skill here that also depends on what happened before: Revive uses it up, and
// RefreshRevive or the start of a level brings it back.
class PlayerRoleSkillTest : public PlayerTestScene {};

// Expected answers for one role, in the order in which the test asks for them.
struct SkillCase {
  RoleIndex role;
  bool coin, burst, extraLife, slowDown, range;
};

class PlayerSkillTableTest : public PlayerRoleSkillTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(PlayerSkillTableTest, EachRoleHasItsSkills) {
  const SkillCase c = GetParam();
  Record().CURRENT_ROLE = static_cast<int>(c.role);
  // The case before this one ended with Revive, and a revive already used would make isExtraLife
  // false even for PeachCat and Quorrin.
  RoleSkillManager::RefreshRevive();
  EXPECT_EQ(RoleSkillManager::isCoinGain(), c.coin);
  EXPECT_EQ(RoleSkillManager::isBurstGain(), c.burst);
  EXPECT_EQ(RoleSkillManager::isExtraLife(), c.extraLife);
  EXPECT_EQ(RoleSkillManager::isSlowDown(), c.slowDown);
  EXPECT_EQ(RoleSkillManager::isAttackRangeGain(), c.range);
  RoleSkillManager::Revive();  // the free revive is used up for the level, nothing else changes
  // This changes the answer only for PeachCat and Quorrin; for the other roles it was false
  // before.
  EXPECT_FALSE(RoleSkillManager::isExtraLife());
  EXPECT_EQ(RoleSkillManager::isCoinGain(), c.coin);
  EXPECT_EQ(RoleSkillManager::isSlowDown(), c.slowDown);
}

// Tom has no skill, Quorrin has all five, and each role between them has exactly one, so a query
// tied to the wrong role fails in some row.
INSTANTIATE_TEST_SUITE_P(Roles, PlayerSkillTableTest,
                         ::testing::Values(SkillCase{RoleIndex::Tom, false, false, false, false, false},
                                           SkillCase{RoleIndex::William, true, false, false, false, false},
                                           SkillCase{RoleIndex::Howard, false, false, false, false, true},
                                           SkillCase{RoleIndex::PinkAlice, false, true, false, false, false},
                                           SkillCase{RoleIndex::PeachCat, false, false, true, false, false},
                                           SkillCase{RoleIndex::FlashDog, false, false, false, true, false},
                                           SkillCase{RoleIndex::Quorrin, true, true, true, true, true}));

TEST_F(PlayerRoleSkillTest, LevelStartMakesTheFreeReviveAvailableAgain) {
  Record().CURRENT_ROLE = static_cast<int>(RoleIndex::PeachCat);
  RoleSkillManager::Revive();
  EXPECT_FALSE(RoleSkillManager::isExtraLife());
  // RefreshRevive is not called here; entering the level has to do it.
  Enter(5);
  EXPECT_TRUE(RoleSkillManager::isExtraLife());
}

TEST_F(PlayerRoleSkillTest, RoleSettingFliesItsShipForTheRunWithoutTouchingTheRecord) {
  // Settings are text: "3" is read as the index of PinkAlice.
  Settings::Instance().Set(RoleSkillManager::kRoleSetting, "3");
  EXPECT_EQ(RoleSkillManager::CurrentRole(), static_cast<int>(RoleIndex::PinkAlice));
  EXPECT_TRUE(RoleSkillManager::isBurstGain());
  players().Recycle(players().player);
  // With role -1 a Player1 ship is built for the current role, which here comes from the setting
  // while the record still holds 0.
  Player* ship = players().Create(PlayerType::Player1, {0.0f, -3.0f}, -1);
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->node()->name(), "Player_Role_Alice");
  EXPECT_EQ(Record().CURRENT_ROLE, 0);

  // Picking a role in the game takes over from the setting.
  Record().CURRENT_ROLE = static_cast<int>(RoleIndex::FlashDog);
  // The setting still says "3", so the changed record must win over it.
  EXPECT_EQ(RoleSkillManager::CurrentRole(), static_cast<int>(RoleIndex::FlashDog));
}

TEST_F(PlayerRoleSkillTest, RoleSettingThatIsNoRoleIsReportedAndIgnored) {
  Record().CURRENT_ROLE = static_cast<int>(RoleIndex::William);
  // Roles run from 0 to 6, so 9 names none; the record's role applies and the log quotes the
  // rejected text.
  Settings::Instance().Set(RoleSkillManager::kRoleSetting, "9");
  EXPECT_EQ(RoleSkillManager::CurrentRole(), static_cast<int>(RoleIndex::William));
  EXPECT_NE(log.find("setting role: \"9\" is not a role"), std::string::npos) << log;
}

}  // namespace
}  // namespace sky::test
