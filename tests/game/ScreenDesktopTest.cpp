// The tutorials and the desk player's controls on the booted game: a level's lesson page freezes
// the game a moment after it shows; the main-screen pages chain into the button pointer, which
// lifts its button above the dimming; the pause follows a pad pulled out and the pad's Start; Tab
// and Enter walk and press buttons. With SKYSPLIT_SCREENSHOTS set, each tutorial page is drawn
// there for a look.
#include <cstdlib>

#include "engine/backend/Screenshot.h"
#include "engine/io/Files.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/ui/battle/View_teach.h"
#include "game/ui/battle/View_teach_bt.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

class ScreenDesktopTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    BootToMain();
  }
  void Shoot(const std::string& p_name) {
    const char* folder = std::getenv("SKYSPLIT_SCREENSHOTS");
    if (!folder || !*folder) return;
    std::string error;
    EXPECT_TRUE(SaveScreenshot(scene(), std::string(folder) + "/" + p_name, &error)) << error;
  }
  static View_teach& Teach() { return *View_teach::Instance(); }
  static View_teach_bt& Pointer() { return *View_teach_bt::Instance(); }
  void Press(const char* p_key) {
    Input::Instance().SetKey(p_key, true);
    Frames(1);
    Input::Instance().SetKey(p_key, false);
    Frames(1);
  }
};

TEST_F(ScreenDesktopTest, TheFirstEntryOfLevelOneShowsPageOneAndFreezesAfterAFifthOfASecond) {
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  EXPECT_TRUE(Shown("Canvas/View_teach/panel/page1"));
  EXPECT_FALSE(Shown("Canvas/View_teach/panel/page0"));
  Frames(9);  // 0.15 s
  EXPECT_EQ(Time::timeScale(), 1.0f);
  Frames(6);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Shoot("teach_page1.png");
  // Only the page's button takes the touch: the HUD's settings button lies under the dimming.
  EXPECT_FALSE(Click("Canvas/View_game/bt_set"));
  ASSERT_TRUE(Click("Canvas/View_teach/panel/bt"));
  EXPECT_FALSE(Shown("Canvas/View_teach"));
  EXPECT_GT(Time::timeScale(), 0.0f);
  Level().ExitLevel(false, true);
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  EXPECT_FALSE(Shown("Canvas/View_teach")) << "a page shows once";
}

TEST_F(ScreenDesktopTest, TheHomeButtonLeavesTheLevelWithoutAResultScreenAndWithoutASave) {
  const std::string save = GameDataManager::SavePath();
  const std::optional<std::string> before = Files::Read(save);
  ASSERT_TRUE(before);
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  ASSERT_TRUE(Click("Canvas/View_teach/panel/bt"));
  Frames(30);
  Press("escape");
  ASSERT_TRUE(Shown("Canvas/View_pause"));
  ASSERT_TRUE(Click("Canvas/View_pause/panel/bt_home"));
  Frames(5);
  EXPECT_FALSE(Level().leveling);
  EXPECT_FALSE(Shown("Canvas/View_over"));
  EXPECT_TRUE(Shown("Canvas/View_main"));
  EXPECT_EQ(Files::Read(save), before) << "the lesson flag set on entering stays unsaved";
}

TEST_F(ScreenDesktopTest, PageFourChainsToButtonTwoThenThreeAndTheDimmingWaitsForTheButton) {
  Record().SetBOX_COUNT(0);
  Teach().ShowBoxTeach();
  EXPECT_EQ(Record().BOX_COUNT(), 1) << "a box to open first";
  EXPECT_EQ(Teach().index(), 4);
  Frames(20);
  Shoot("teach_page4.png");
  ASSERT_TRUE(Click("Canvas/View_teach/panel/bt"));
  ASSERT_TRUE(Shown("Canvas/View_teach_bt"));
  EXPECT_EQ(Pointer().btIndex(), 2);
  Node* two = Pointer().teach_bts[2];
  EXPECT_EQ(two->parent(), Pointer().btP_teach) << "lifted above the dimming";
  Shoot("teach_button2.png");
  // The dimming ignores a tap while the pointed-at button shows.
  ClickAt({-3.0f, 0.0f});
  EXPECT_TRUE(Shown("Canvas/View_teach_bt"));
  ASSERT_TRUE(Click(two->Path()));
  EXPECT_EQ(Pointer().btIndex(), 3);
  EXPECT_TRUE(Shown("Canvas/View_teach_bt"));
  EXPECT_EQ(two->parent(), Find("Canvas/View_main/downBar")) << "back where it was";
  ASSERT_TRUE(Click(Pointer().teach_bts[3]->Path()));
  EXPECT_FALSE(Shown("Canvas/View_teach_bt")) << "the chain ends at button 3";
}

TEST_F(ScreenDesktopTest, EveryPageShowsAloneWithItsTextsAndTheMainScreensPagesLeadToTheirButtons) {
  for (int page = 0; page < 6; ++page) {
    if (page == 4) Record().SetBOX_COUNT(1);  // the box page points at a box to open, as on level 5
    Teach().SetTeach(page);
    Frames(20);
    for (int other = 0; other < 6; ++other)
      EXPECT_EQ(Shown("Canvas/View_teach/panel/page" + std::to_string(other)), other == page) << page;
    const Node* text = Find("Canvas/View_teach/panel/page" + std::to_string(page) + "/text");
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->GetComponent<sky::Text>()->text().empty()) << page;
    Shoot("teach_page" + std::to_string(page) + ".png");
    ASSERT_TRUE(Click("Canvas/View_teach/panel/bt"));
    // Pages 0 and 4 lead on to a pair of buttons.
    if (page == 0 || page == 4) {
      const int first = page == 0 ? 0 : 2;
      for (int button : {first, first + 1}) {
        EXPECT_EQ(Pointer().btIndex(), button);
        ASSERT_TRUE(Click(Pointer().teach_bts[static_cast<size_t>(button)]->Path())) << button;
      }
    }
    // What the pointed-at buttons opened: the panels, the lottery, the box's reward.
    for (const char* screen : {"Canvas/View_set", "Canvas/View_loginReward", "Canvas/View_timeLevel", "Canvas/View_lottery",
                               "Canvas/View_getWuQi", "Canvas/View_main/viewPlane", "Canvas/View_main/viewFuWuQi"})
      if (Shown(screen)) Find(screen)->SetActive(false);
    EXPECT_FALSE(Shown("Canvas/View_teach_bt")) << page;
  }
  // The money hint names the action of the input in use.
  const std::pair<Input::Device, const char*> wordings[] = {
      {Input::Device::Mouse, "Click here to see the cash event"},
      {Input::Device::Touch, "Tap here to see the cash event"},
      {Input::Device::Gamepad, "Press A here to see the cash event"},
  };
  for (const auto& [device, wording] : wordings) {
    Input::Instance().SetLastDevice(device);
    Pointer().SetTeach(View_teach_bt::kMoneyButton);
    Frames(2);
    EXPECT_EQ(Find("Canvas/View_teach_bt/btP_teach/shou/text")->GetComponent<sky::Text>()->text(), wording);
  }
  Shoot("teach_button6.png");
}

TEST_F(ScreenDesktopTest, APadPulledOutOrItsStartPausesTheLevelAndStartResumes) {
  for (int& seen : Record().teach) seen = 1;
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  AppLifecycle::Instance().Report(AppEvent::GamepadLost);
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/View_pause"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Press("pad_start");
  EXPECT_FALSE(Shown("Canvas/View_pause"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  Press("pad_start");
  EXPECT_TRUE(Shown("Canvas/View_pause"));
  Press("p");
  EXPECT_FALSE(Shown("Canvas/View_pause"));
}

TEST_F(ScreenDesktopTest, EnterStartsTheLevelRestartEntersItAfreshAndAHalfPushedStickFliesSlower) {
  for (int& seen : Record().teach) seen = 1;
  Record().UNLOCK_LEVEL_COUNT = 4;
  Press("return");
  ASSERT_TRUE(Level().leveling);
  EXPECT_EQ(Level().currentLevel(), 4);
  Seconds(3.0f);
  Press("escape");
  ASSERT_TRUE(Click("Canvas/View_pause/panel/bt_restart"));
  EXPECT_TRUE(Level().leveling);
  EXPECT_EQ(Level().enemyCreateIndex(), 0) << "the waves start again";
  EXPECT_FALSE(Shown("Canvas/View_pause"));
  EXPECT_FALSE(Shown("Canvas/View_main"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  Seconds(1.5f);  // the ship has flown in
  // Steering: half way past the dead zone is half the keys' speed.
  Node* ship = PlayerManager::Instance()->player->node();
  auto moved = [&](Vec2 p_stick) {
    ship->SetPosition({-3.0f, -5.0f});
    Input::Instance().SetPadStick(p_stick);
    Seconds(0.5f);
    Input::Instance().SetPadStick({});
    return ship->position().x + 3.0f;
  };
  const float full = moved({1.0f, 0.0f});
  const float half = moved({0.6f, 0.0f});
  EXPECT_GT(full, 0.5f);
  EXPECT_NEAR(half, full * 0.5f, full * 0.05f);
}

// The development build's hook, and only behind its setting: a release build has neither.
TEST_F(ScreenDesktopTest, TheDevelopmentHookSimulatesANonOrganicInstallOnlyWhenAskedFor) {
  ASSERT_TRUE(Click("Canvas/View_main/entries/bt_set"));
  EXPECT_FALSE(Record().ACTIVITE_MONEY_STATE()) << "off unless asked for";
  ASSERT_TRUE(Click("Canvas/View_set/panel/bt_close"));
#ifdef SKYSPLIT_DEVELOPMENT_BUILD
  Settings::Instance().Set("simulate-non-organic", "true");
  Prefs::Instance().SetInt("teachbt5", 1);
  ASSERT_TRUE(Click("Canvas/View_main/entries/bt_set"));
  EXPECT_TRUE(Record().ACTIVITE_MONEY_STATE());
  EXPECT_FALSE(Prefs::Instance().HasKey("teachbt5")) << "the preferences start over";
  EXPECT_NE(log.find("模拟非自然用户"), std::string::npos);
#else
  EXPECT_FALSE(Settings::Instance().IsDefined("simulate-non-organic"));
#endif
}

TEST_F(ScreenDesktopTest, WithoutAHostTheReviveButtonIsAPlainBonusWithoutTheVideoMark) {
  for (int& seen : Record().teach) seen = 1;
  ASSERT_TRUE(Click("Canvas/View_main/startObj"));
  Level().HitPlayer();
  ASSERT_TRUE(RunUntil([this] { return Shown("Canvas/View_revive"); }, 3.0f));
  EXPECT_TRUE(Shown("Canvas/View_revive/panel/bt_revive"));
  EXPECT_FALSE(Shown("Canvas/View_revive/panel/bt_revive/video"));
}

TEST_F(ScreenDesktopTest, TabWalksTheMainScreensButtonsInReadingOrderAndEnterPressesOne) {
  const FocusNavigator& navigator = *Find("Canvas")->GetComponent<FocusNavigator>();
  std::vector<std::string> walked;
  for (int i = 0; i < 4; ++i) {
    Press("tab");
    walked.push_back(navigator.focused() ? navigator.focused()->name() : "<none>");
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"btShare", "bt_set", "bt_rank", "bt_loginReward"}));
  EXPECT_TRUE(Shown("Canvas/FocusRing")) << "the keys are in use";
  for (int i = 0; i < 8 && navigator.focused()->name() != "bt_set"; ++i) Press("tab");
  Press("return");
  EXPECT_TRUE(Shown("Canvas/View_set"));
  // The settings panel covers the main screen: its buttons are the ones walked now.
  Press("tab");
  ASSERT_NE(navigator.focused(), nullptr);
  EXPECT_TRUE(navigator.focused()->IsChildOf(Find("Canvas/View_set")));
}

}  // namespace
}  // namespace sky::test
