// The ship's display moves on the menus and at the ends of a level.
#include "game/flow/PropType.h"
#include "game/player/PlayerUIAnimation.h"
#include "tests/game/PlayerTestScene.h"

namespace sky::test {
namespace {

// Starts display moves with SetAnimation or SetInitPosition, lets the scene run for a set time,
// then compares the ship, the escort and the sub-weapon with the position constants of
// PlayerUIAnimation. Panel moves get 1.1 s, a little more than they take, because the positions
// are compared exactly and must have landed. The sub-weapon's activeState is read straight after
// the call, with no frame between, so it has to change when the move starts.
class PlayerDisplayMoveTest : public PlayerTestScene {
 protected:
  PlayerUIAnimation& moves() { return *ship().uiAnimation; }
};

TEST_F(PlayerDisplayMoveTest, EndFliesOffTheTopKeepingXAndSendsTheEscortAway) {
  Enter(5);
  Park();
  props().GetProp(PropType::ZhaoHuanDuiYou);
  Player* escort = players().player_2;
  ASSERT_NE(escort, nullptr);
  Shield(*escort);
  Seconds(1.0f);
  Level().leveling = false;  // as the win sequence leaves it
  ship().node()->SetPosition({1.5f, -3.0f});
  moves().SetAnimation(PlayerUIAnimationType::end);
  // The escort got no call of its own: starting the ship's end move must set it going too.
  EXPECT_TRUE(escort->uiAnimation->moving());
  Seconds(2.5f);
  EXPECT_GT(ship().node()->position().y, 0.0f);
  Seconds(2.6f);
  EXPECT_FLOAT_EQ(ship().node()->position().x, 1.5f);
  EXPECT_FLOAT_EQ(ship().node()->position().y, 13.0f);
}

TEST_F(PlayerDisplayMoveTest, PanelsShowTheSubWeaponOffAndNormalPutsItAway) {
  moves().SetAnimation(PlayerUIAnimationType::ui02);
  EXPECT_TRUE(players().wuQi->activeState);
  Seconds(1.1f);
  EXPECT_EQ(ship().node()->position(), PlayerUIAnimation::POSITION_PLAYER_UI02);
  moves().SetAnimation(PlayerUIAnimationType::normal);
  EXPECT_FALSE(players().wuQi->activeState);
  Seconds(1.1f);
  EXPECT_EQ(ship().node()->position(), PlayerUIAnimation::POSITION_PLAYER_Normal);
  moves().SetAnimation(PlayerUIAnimationType::role_panel);
  Seconds(1.1f);
  EXPECT_EQ(ship().node()->position(), PlayerUIAnimation::POSITION_PLAYER_ROLE_PANEL);
}

TEST_F(PlayerDisplayMoveTest, EscortSinkingDuringALevelLeavesTheSubWeaponOn) {
  Enter(5);
  Park();
  ASSERT_TRUE(players().wuQi->activeState);
  Player* escort = players().Create(PlayerType::Player2, PlayerUIAnimation::POSITION_PLAYER_Normal, -1);
  ASSERT_NE(escort, nullptr);
  escort->uiAnimation->SetAnimation(PlayerUIAnimationType::init);
  // Only the escort is moving, so the sub-weapon must stay on while the level runs.
  EXPECT_TRUE(players().wuQi->activeState);
  Seconds(3.1f);
  EXPECT_FLOAT_EQ(escort->node()->position().y, PlayerUIAnimation::POSITION_PLAYER_INIT.y);
}

TEST_F(PlayerDisplayMoveTest, InitPositionIsAtOnceEvenDuringAMove) {
  moves().SetAnimation(PlayerUIAnimationType::ui02);
  Seconds(0.3f);
  moves().SetInitPosition();
  EXPECT_EQ(ship().node()->position(), PlayerUIAnimation::POSITION_PLAYER_INIT);
  EXPECT_EQ(players().wuQi->node()->position(), PlayerUIAnimation::POSITION_PLAYER_INIT);
  // With the 0.3 s before, 1.3 s have passed, longer than a ui02 move takes; a move left running
  // would have carried the ship away by now.
  Seconds(1.0f);
  EXPECT_EQ(ship().node()->position(), PlayerUIAnimation::POSITION_PLAYER_INIT);
}

}  // namespace
}  // namespace sky::test
