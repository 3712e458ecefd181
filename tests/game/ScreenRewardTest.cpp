// The reward screens: what the shared pop-up shows for gold, money, boxes and sub-weapons, the
// box that cannot be closed while it opens, and the role reward's give-up delay, its video and
// the fragment it grants (unlocking the role when complete, nothing once all roles are there).
#include <filesystem>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigLoadManager.h"
#include "game/data/FuWuQiProperty.h"
#include "game/ui/main/View_GetRole.h"
#include "game/ui/main/View_getWuQi.h"
#include "game/ui/main/WuQiIcon.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

// The tests put rewards on two screens and read the result from the node tree under the Canvas.
// Those for the shared pop-up call its setters directly, so what it shows depends on the arguments
// alone. Those for the role reward set the fragment counters in the record first, then either call
// GrantFragment or go through the video button. SetUp boots to the main screen before each test,
// and Reward() relies on that, since it dereferences the screen's instance.
class ScreenRewardTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    BootToMain();
  }
  static View_getWuQi& Reward() { return *View_getWuQi::Instance(); }
  std::string Count() const { return Find("Canvas/View_getWuQi/obj_goods/count")->GetComponent<Text>()->text(); }
  std::string Picture() const {
    const Sprite* sprite = Find("Canvas/View_getWuQi/obj_goods/icon")->GetComponent<Image>()->sprite();
    return sprite ? "set" : "none";
  }
  bool Up(const std::string& p_part) const { return Shown("Canvas/View_getWuQi/" + p_part); }
  // Counts each star's own active flag, whatever the state of its parents.
  static int StarsShown(const View_getWuQi& p_screen) {
    int shown = 0;
    for (const Node* star : p_screen.stars) shown += star->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(ScreenRewardTest, GoodsShowTheirAmountTheStarOnlyForThreeStarBoxes) {
  Reward().Set_box(1, true);
  EXPECT_TRUE(Up("obj_goods"));
  EXPECT_EQ(Count(), "x1");
  EXPECT_TRUE(Up("obj_goods/star3"));
  ASSERT_TRUE(Click("Canvas/View_getWuQi"));
  EXPECT_FALSE(Shown("Canvas/View_getWuQi"));
  // From here on the pop-up is not closed between rewards, so each setter has to replace what the
  // last one left.
  Reward().Set_box(2, false);
  EXPECT_EQ(Count(), "x2");
  EXPECT_FALSE(Up("obj_goods/star3"));
  Reward().Set_gold(BigInteger(12345));
  // Amounts are shortened to one decimal and a unit, 12345 to 12.3K; money keeps two decimals and
  // takes no x.
  EXPECT_EQ(Count(), "x12.3K");
  Reward().Set_money(0.5f);
  EXPECT_EQ(Count(), "$0.50");
  EXPECT_FALSE(Up("obj_box"));
  EXPECT_FALSE(Up("obj_wuQi"));
}

TEST_F(ScreenRewardTest, ASubWeaponShowsItsKindAndOneStarMarkForItsPropertyCount) {
  for (int kinds = 1; kinds <= 3; ++kinds) {
    std::vector<int> properties = {FuWuQiProperty::kAttack, FuWuQiProperty::kStrength, FuWuQiProperty::kCost};
    // Cuts the list to its first entries: 1 leaves attack alone, 2 adds strength.
    properties.resize(static_cast<size_t>(kinds));
    Reward().Set_fuWuQi(FuWuQiProperty(3, properties));
    EXPECT_TRUE(Up("obj_wuQi"));
    EXPECT_EQ(Reward().icon->shownType(), 3);
    // The marks do not add up: three properties light stars[2] alone, not all three.
    EXPECT_EQ(StarsShown(Reward()), 1);
    EXPECT_TRUE(Reward().stars[static_cast<size_t>(kinds - 1)]->activeSelf()) << kinds;
    ASSERT_TRUE(Click("Canvas/View_getWuQi"));
  }
}

TEST_F(ScreenRewardTest, AnOpeningBoxCannotBeClosedForItsFirstOnePointSevenSeconds) {
  // Set puts the opening box in front, where Set_fuWuQi shows the sub-weapon at once.
  Reward().Set(FuWuQiProperty(5, {FuWuQiProperty::kAttack, FuWuQiProperty::kEarnings}));
  EXPECT_TRUE(Up("obj_box"));
  EXPECT_FALSE(Up("obj_wuQi"));
  Seconds(1.6f);
  ASSERT_TRUE(Click("Canvas/View_getWuQi"));
  EXPECT_TRUE(Shown("Canvas/View_getWuQi")) << "a touch during the opening does nothing";
  // 1.6 s and 0.15 s make 1.75 s, just past the 1.7 s of the opening.
  Seconds(0.15f);
  EXPECT_FALSE(Up("obj_box"));
  EXPECT_TRUE(Up("obj_wuQi"));
  EXPECT_TRUE(Reward().stars[1]->activeSelf());
  ASSERT_TRUE(Click("Canvas/View_getWuQi"));
  EXPECT_FALSE(Shown("Canvas/View_getWuQi"));
}

TEST_F(ScreenRewardTest, TheLastFragmentUnlocksTheRoleAndWithAllRolesNothingIsGrantedButSaved) {
  const int needed = ConfigLoadManager::fragmentConfig.GetData(5)->fcount;
  // This counter picks the role that gets the next fragment: 1 is William, 2 Howard, 5 the dog,
  // and 6 means that none is left.
  Record().FRAGMENT_QUORRIN = 5;
  // One short, so a single grant both completes the role and moves the counter from 5 to 6.
  Record().FRAGMENT_DOG = needed - 1;
  EXPECT_EQ(View_GetRole::GrantFragment(scene().Service<GameDataManager>()), "Fragment/Player_Role_FlashDog");
  EXPECT_EQ(Record().FRAGMENT_DOG, needed);
  EXPECT_EQ(Record().FRAGMENT_QUORRIN, 6);
  Record().FRAGMENT_QUORRIN = 2;
  Record().FRAGMENT_HOWARD = 0;
  EXPECT_EQ(View_GetRole::GrantFragment(scene().Service<GameDataManager>()), "Fragment/Player_Role_Howard");
  EXPECT_EQ(Record().FRAGMENT_HOWARD, 1);
  // The counter moves on only when the role is complete, which a first fragment does only if one
  // is enough.
  EXPECT_EQ(Record().FRAGMENT_QUORRIN, needed > 1 ? 2 : 3);
  // With the old file gone, a file found at the end can only come from the last grant.
  std::filesystem::remove(GameDataManager::SavePath());
  Record().FRAGMENT_QUORRIN = 6;
  EXPECT_EQ(View_GetRole::GrantFragment(scene().Service<GameDataManager>()), "");
  EXPECT_EQ(Record().FRAGMENT_QUORRIN, 6);
  EXPECT_TRUE(std::filesystem::exists(GameDataManager::SavePath()));
}

TEST_F(ScreenRewardTest, GivingUpIsOfferedTwoSecondsAfterEveryShowing) {
  // The second round shows that the button is hidden again and the delay starts anew; 1.9 s and
  // 2.1 s lie on either side of it.
  for (int showing = 0; showing < 2; ++showing) {
    UIMananger::Show(&UIMananger::view_getRole, true);
    Seconds(1.9f);
    EXPECT_FALSE(Shown("Canvas/View_GetRole/box/btn_give_up"));
    Seconds(0.2f);
    ASSERT_TRUE(Click("Canvas/View_GetRole/box/btn_give_up"));
    EXPECT_FALSE(Shown("Canvas/View_GetRole"));
  }
}

TEST_F(ScreenRewardTest, TheVideoOpensTheRoleBoxAndShowsTheFragmentWon) {
  Record().FRAGMENT_QUORRIN = 1;
  Record().FRAGMENT_WILLIAM = 0;
  UIMananger::Show(&UIMananger::view_getRole, true);
  Frames(1);
  ASSERT_TRUE(Click("Canvas/View_GetRole/box/btn_open"));  // no host here: the video pays at once
  // Looks at 0.9 s and 1.1 s bracket the opening of the box, which takes about a second.
  Seconds(0.9f);
  EXPECT_FALSE(Shown("Canvas/View_GetRole/award"));
  Seconds(0.2f);
  EXPECT_TRUE(Shown("Canvas/View_GetRole/award"));
  EXPECT_FALSE(Shown("Canvas/View_GetRole/box"));
  EXPECT_EQ(Record().FRAGMENT_WILLIAM, 1);
  EXPECT_NE(Find("Canvas/View_GetRole/award/plane")->GetComponent<Image>()->sprite(), nullptr);
  ASSERT_TRUE(Click("Canvas/View_GetRole/award/btn_claim"));
  EXPECT_FALSE(Shown("Canvas/View_GetRole"));
  UIMananger::Show(&UIMananger::view_getRole, true);
  EXPECT_TRUE(Shown("Canvas/View_GetRole/box")) << "closed again for the next time";
  EXPECT_FALSE(Shown("Canvas/View_GetRole/award"));
}

}  // namespace
}  // namespace sky::test
