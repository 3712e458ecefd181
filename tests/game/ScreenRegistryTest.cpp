// The screen registry at launch: the self-registering pop-ups are woken and hidden again with
// their instances set, and the day's login reward opens unless it was claimed today.
#include "game/ui/activities/View_money.h"
#include "game/ui/activities/View_yamaxun.h"
#include "game/ui/battle/StringEnable.h"
#include "game/ui/battle/View_prompt.h"
#include "game/ui/battle/View_teach.h"
#include "game/ui/battle/View_teach_bt.h"
#include "game/ui/main/View_getWuQi.h"
#include "game/ui/main/WuQiIcon.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

// Brings the scene up through ScreenFixture and looks at what the first two frames leave behind:
// which screens are visible, which instances are set and what was logged. Login state has to be
// written between Build() and those frames, because the reward is decided in them. Missing parts
// and screens are expected to end as log messages, not as crashes.
class ScreenRegistryTest : public ScreenFixture {
 protected:
  /// Launches with the login state p_claimed, last claimed p_daysAgo days ago.
  void LaunchWithLogin(bool p_claimed, int p_daysAgo) {
    Build();
    Record().DAY_GETED = p_claimed;
    Record().TIME_DAY_LOGIN = DeviceClock::Now().AddDays(-p_daysAgo);
    Frames(2);
  }
  // Counts occurrences of p_part, overlapping ones too, since each search resumes one character
  // further. p_part must not be empty.
  static int Count(const std::string& p_text, const std::string& p_part) {
    int count = 0;
    for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) ++count;
    return count;
  }
};

TEST_F(ScreenRegistryTest, APartAComponentFindsForItselfIsReportedOnceByPathWhenMissing) {
  Build();
  // Drops the messages of the build, so the counts cover the bare node alone.
  log.clear();
  Node* bare = scene().CreateNode("bare");
  WuQiIcon* icon = bare->AddComponent<WuQiIcon>();
  StringEnable* label = bare->AddComponent<StringEnable>();  // fills itself when enabled: the first miss
  // Several misses of each kind follow, and still one message per component may appear.
  for (int i = 0; i < 3; ++i) {
    icon->SetIcon(1);
    label->UpdateString();
  }
  EXPECT_EQ(Count(log, "bare: no picture for the icon"), 1) << log;
  EXPECT_EQ(Count(log, "bare: no label for its string"), 1) << log;
}

TEST_F(ScreenRegistryTest, ThePopUpsAreHiddenWithTheirInstancesSetAfterTheFirstFrame) {
  Build();
  Frames(2);
  // The instances are read after the frames, since they are set when the pop-ups wake. The plain
  // pointer type lets unrelated screen classes share one table.
  const std::pair<const char*, const void*> popUps[] = {
      {"Canvas/View_getWuQi", View_getWuQi::Instance()}, {"Canvas/View_teach", View_teach::Instance()},
      {"Canvas/View_teach_bt", View_teach_bt::Instance()}, {"Canvas/View_prompt", View_prompt::Instance()},
      {"Canvas/View_money", View_money::Instance()},     {"Canvas/View_yamaxun", View_yamaxun::Instance()},
  };
  for (const auto& [path, instance] : popUps) {
    EXPECT_NE(instance, nullptr) << path;
    EXPECT_FALSE(Shown(path)) << path;
  }
}

TEST_F(ScreenRegistryTest, TheLoginRewardOpensUnlessClaimedOnThisCalendarDay) {
  struct Case {
    bool claimed;
    int daysAgo;
    bool opens;
  };
  // Only a claim made today keeps the screen shut. Yesterday's claim no longer counts, and without
  // a claim the age of the date does not matter.
  const Case cases[] = {{false, 0, true}, {true, 0, false}, {true, 1, true}, {false, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "claimed " << c.claimed << ", " << c.daysAgo << " days ago");
    LaunchWithLogin(c.claimed, c.daysAgo);
    EXPECT_EQ(Shown("Canvas/View_loginReward"), c.opens);
    // Where the login reward opened, the automatic income is still waiting for its turn; where it
    // did not, that turn has already been used.
    EXPECT_EQ(UIMananger::Instance()->isFirst_auto_shouyi, c.opens);
  }
}

TEST_F(ScreenRegistryTest, AScreenMissingFromTheSceneIsLoggedNotFollowed) {
  Boot();
  // Show() takes the address of the registry's slot, so it can name the screen in the log although
  // the slot is empty.
  UIMananger::Instance()->view_rate = nullptr;
  UIMananger::Show(&UIMananger::view_rate, true);
  EXPECT_NE(log.find("view_rate is not in the scene"), std::string::npos) << log;
}

}  // namespace
}  // namespace sky::test
