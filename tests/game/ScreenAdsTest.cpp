// The ads manager: placement names, the rewarded-video protocol with the host's messages (the
// reward runs once, only on the host's report), the time scale and the mute around a video, the
// pay-at-once paths without a host or with ads off, and the analytics line of each paid video.
#include <fstream>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "game/core/RecordingHost.h"
#include "game/fx/AudioManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/SimulatedHost.h"
#include "game/ui/main/RoleScrollerManager.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

// The tests ask AdsManager for a video with a reward that counts its calls, then play the host's
// part by passing message names to HostBridge::Receive. The outcome shows in the counter, the time
// scale, the mute of the music and the lines of the analytics file. RecordingHost keeps what the
// game asked of it, and BootWithHost installs it before the boot. Two tests need no such host: one
// boots with none, another uses the simulated host, which shows a video screen of its own.
class ScreenAdsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The flag is static and outlives a test. It decides under which event a video from the result
    // screen is reported, so each test starts from false.
    RoleScrollerManager::isGetRole = false;
  }
  void BootWithHost() {
    HostBridge::SetHost(&host);
    Boot();
    // Calls made during the boot are dropped, so that host.calls() holds just what the test itself
    // causes.
    host.Clear();
  }
  static AdsManager& Ads() { return *AdsManager::Instance(); }
  static std::string Analytics() {
    // The file is read anew on each call, and one that cannot be opened gives an empty text, in
    // which every count is 0.
    std::ifstream in(AnalyticsManager::FilePath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static int Count(const std::string& p_text, const std::string& p_part) {
    int count = 0;
    for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) ++count;
    return count;
  }

  RecordingHost host;
};

TEST_F(ScreenAdsTest, EveryScenesPlacementAndNothingAboveTheInterstitial) {
  // Several scenes may share one placement, as both banners and both dollar videos do. A scene
  // without a placement gives an empty name, and so does 14, which needs the cast because the
  // table has no name for it.
  const std::pair<ADScene, const char*> cases[] = {
      {ADScene::banner_mainView, "banner"},          {ADScene::banner_overView, "banner"},
      {ADScene::rewardVideo_mainView, "level_gold"}, {ADScene::rewardVideo_overView, "offline"},
      {ADScene::rewardVideo_box, "treasure"},        {ADScene::rewardVideo_reviveView, "revive"},
      {ADScene::rewardVideo_lottery, "spin"},        {ADScene::rewardVideo_upgrade, "upgrade"},
      {ADScene::rewardVideo_money, "dollar"},        {ADScene::rewardVideo_money_yamaxun, "dollar"},
      {ADScene::rewardVideo_money_rate, "rateus"},   {ADScene::rewardVideo_money_share, "share"},
      {ADScene::table_overView, "in_001"},           {ADScene::openActive, ""},
      {static_cast<ADScene>(14), ""},
  };
  for (const auto& [scene, name] : cases) EXPECT_EQ(AdsManager::GetPlacementName(scene), name) << static_cast<int>(scene);
}

TEST_F(ScreenAdsTest, AVideoPaysOnlyWhenTheHostReportsItAndOnlyOnce) {
  BootWithHost();
  int paid = 0;
  Ads().ShowRewardVideo(ADScene::rewardVideo_reviveView, [&] { ++paid; });
  // ASSERT, because the next line reads the first call and there has to be one.
  ASSERT_EQ(host.calls().size(), 1u);
  EXPECT_EQ(host.calls()[0].Text(), "CreateRewardVideo(\"revive\")");
  EXPECT_EQ(paid, 0);
  HostBridge::Receive("RewardVideoFinish", "revive");
  // The first report uses up the reward, so this repeat finds nothing to pay: paid goes 0, 1, 1,
  // and analytics keeps a single line.
  HostBridge::Receive("RewardVideoFinish", "revive");
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Count(Analytics(), "\"hb001\""), 1) << Analytics();
}

// A screen must never ask while a video is out: the lost reward is logged as the error it is.
TEST_F(ScreenAdsTest, OnlyTheLatestOfTwoRequestsCanPay) {
  BootWithHost();
  int first = 0, second = 0;
  Ads().ShowRewardVideo(ADScene::rewardVideo_box, [&] { ++first; });
  EXPECT_EQ(log.find("is pending"), std::string::npos);
  Ads().ShowRewardVideo(ADScene::rewardVideo_lottery, [&] { ++second; });
  // The message names placements, not scenes: the box video is "treasure" and the lottery video is
  // "spin".
  EXPECT_NE(log.find("a rewarded video for spin was asked for while the reward of treasure is pending"), std::string::npos)
      << log;
  // The report names no placement, so it goes to whichever reward is held, and the second request
  // has replaced the first.
  HostBridge::Receive("RewardVideoFinish");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The analytics line follows the paid video too: hb003 for the lottery and none of hb002 for the
  // box.
  EXPECT_EQ(Count(Analytics(), "\"hb003\""), 1);
  EXPECT_EQ(Count(Analytics(), "\"hb002\""), 0);
}

TEST_F(ScreenAdsTest, OpenedFreezesAndMutesEndedThenClosedPaysAndResumes) {
  BootWithHost();
  int paid = 0;
  Ads().ShowRewardVideo(ADScene::rewardVideo_upgrade, [&] { ++paid; });
  EXPECT_TRUE(AudioManager::Instance()->musicSource()->mute()) << "muted from the request on";
  HostBridge::Receive("RewardedVideoAdOpenedEvent");
  EXPECT_TRUE(Ads().isVideoing);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  HostBridge::Receive("RewardedVideoAdEndedEvent");
  // The end of the video alone pays nothing; the reward waits for the close that follows. A close
  // without an end before it pays nothing at all.
  EXPECT_EQ(paid, 0);
  HostBridge::Receive("RewardedVideoAdClosedEvent");
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(Ads().isVideoing);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(AudioManager::Instance()->musicSource()->mute());
  EXPECT_EQ(Count(Analytics(), "\"hb004\""), 1);
}

TEST_F(ScreenAdsTest, ClosedWithoutTheEndPaysNothingAndGivesBackThePaceItFound) {
  BootWithHost();
  int paid = 0;
  Ads().ShowRewardVideo(ADScene::rewardVideo_mainView, [&] { ++paid; });
  // The video was never reported as opened, so the time scale was not touched, but the mute began
  // with the request and has to be lifted.
  HostBridge::Receive("RewardedVideoAdClosedEvent");
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(AudioManager::Instance()->musicSource()->mute());
  // A screen that froze the game (the revive countdown) stays frozen after a video given up.
  Time::SetTimeScale(0.0f);
  Ads().ShowRewardVideo(ADScene::rewardVideo_reviveView, [&] { ++paid; });
  HostBridge::Receive("RewardedVideoAdOpenedEvent");
  // Opening finds a time scale of 0 and closing gives that 0 back. Setting it to 1 on every close
  // would let the game run on behind the revive countdown.
  HostBridge::Receive("RewardedVideoAdClosedEvent");
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(Analytics().find("\"event\""), std::string::npos);
  // The reward of the first video was still unpaid when the second was asked for, yet no error is
  // logged, since the close had marked it as given up.
  EXPECT_EQ(log.find("is pending"), std::string::npos) << "a video given up leaves its reward to be replaced";
}

TEST_F(ScreenAdsTest, CloseVideoUnmutes) {
  BootWithHost();
  Ads().ShowRewardVideo(ADScene::rewardVideo_box, [] {});
  // The music is muted from the request on, so this message has to lift the mute even though no
  // opened or closed event came.
  HostBridge::Receive("CloseVideo");
  EXPECT_FALSE(AudioManager::Instance()->musicSource()->mute());
}

TEST_F(ScreenAdsTest, AdsOffPayAtOnceAndAskTheHostForNothing) {
  BootWithHost();
  // Switched off after the boot, with a host still present, so it is the flag and not a lacking
  // host that keeps the calls away.
  Ads().isAd = false;
  int paid = 0;
  Ads().ShowRewardVideo(ADScene::rewardVideo_box, [&] { ++paid; });
  Ads().LoadInterstitial();
  Ads().ShowInterstitial(ADScene::table_overView);
  Ads().LoadBanner(ADScene::banner_mainView);
  Ads().DestroyBanner(ADScene::banner_mainView);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(host.calls().empty());
  EXPECT_FALSE(Ads().rewardPending());
  EXPECT_EQ(Analytics().find("\"event\""), std::string::npos) << "a video that was never shown is not reported";
}

TEST_F(ScreenAdsTest, WithoutAHostAVideoPaysAtOnceUnreported) {
  Boot();
  int paid = 0;
  Ads().ShowRewardVideo(ADScene::rewardVideo_overView, [&] { ++paid; });
  // The reward runs inside ShowRewardVideo itself, so a caller must be ready for it before the
  // call returns.
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(Ads().rewardPending());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Analytics().find("\"event\""), std::string::npos);
}

TEST_F(ScreenAdsTest, TheResultScreensPlacementTellsTheRoleRewardFromTheTripledGold) {
  BootWithHost();
  RoleScrollerManager::isGetRole = false;
  Ads().ShowRewardVideo(ADScene::rewardVideo_overView, [] {});
  HostBridge::Receive("RewardVideoFinish");
  // Scene and host message are the same as before; just the flag differs, and it turns the event
  // from hb006 into hb015.
  RoleScrollerManager::isGetRole = true;
  Ads().ShowRewardVideo(ADScene::rewardVideo_overView, [] {});
  HostBridge::Receive("RewardVideoFinish");
  const std::string lines = Analytics();
  EXPECT_EQ(Count(lines, "\"hb006\""), 1) << lines;
  EXPECT_EQ(Count(lines, "\"hb015\""), 1) << lines;
}

TEST_F(ScreenAdsTest, InterstitialsAndBannersCallTheHostByName) {
  BootWithHost();
  Ads().LoadInterstitial();
  Ads().ShowInterstitial(ADScene::table_overView);
  Ads().LoadBanner(ADScene::banner_overView);
  Ads().DestroyBanner(ADScene::banner_overView);
  std::vector<std::string> calls;
  for (const auto& call : host.calls()) calls.push_back(call.Text());
  // The whole list is compared, so the order and the spelling count as well: the host is called by
  // these names, and a banner is removed by the placement it was loaded with.
  EXPECT_EQ(calls, (std::vector<std::string>{"LoadInterstitial()", "CreateInterstitial(\"in_001\")",
                                             "CreateAndloadBanner(\"banner\")", "DestroyAndDetachBanner(\"banner\")"}));
}

TEST_F(ScreenAdsTest, TheSimulatedHostsVideoPaysWhenWatchedAndNotWhenClosedEarly) {
  // The host is chosen during the boot, so the setting must come first.
  Settings::Instance().Set("host", "simulated");
  BootToMain();
  ASSERT_NE(SimulatedHost::Instance(), nullptr);
  int paid = 0;
  Ads().ShowRewardVideo(ADScene::rewardVideo_upgrade, [&] { ++paid; });
  Frames(1);
  EXPECT_TRUE(Shown("SimulatedHost/video"));
  EXPECT_TRUE(Ads().isVideoing);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // The open video holds the time scale at 0, so scaled time would stand still; the video's length
  // is counted in real time.
  RealSeconds(1.0f);
  ASSERT_TRUE(Click("SimulatedHost/video/close"));
  EXPECT_FALSE(Shown("SimulatedHost/video"));
  EXPECT_EQ(paid, 0);
  EXPECT_FALSE(Ads().isVideoing);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(AudioManager::Instance()->musicSource()->mute());
  Ads().ShowRewardVideo(ADScene::rewardVideo_upgrade, [&] { ++paid; });
  // A tenth of a second past the full length, the video ends and closes by itself, and no press is
  // needed for the reward.
  RealSeconds(SimulatedHost::kVideoSeconds + 0.1f);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(Shown("SimulatedHost/video"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // One line for two videos, as the one closed early is not reported.
  EXPECT_EQ(Count(Analytics(), "\"hb004\""), 1);
}

TEST_F(ScreenAdsTest, AHostTheGameDoesNotKnowStopsTheBoot) {
  Settings::Instance().Set("host", "android");
  // A scene of the test's own, because this boot is expected to fail.
  Scene scene;
  EXPECT_FALSE(BootScene(scene));
  EXPECT_NE(log.find("--host must be none or simulated"), std::string::npos) << log;
}

TEST_F(ScreenAdsTest, LevelsReachAnalyticsByName) {
  Boot();
  AnalyticsManager::Instance()->StartLevel(7);
  AnalyticsManager::Instance()->FinishLevel(7);
  AnalyticsManager::Instance()->FailLevel(12);
  const std::string lines = Analytics();
  // The level number is joined to "level", so 7 gives "level7". The closing quote is part of the
  // search, which keeps "level70" from matching.
  EXPECT_NE(lines.find("\"kind\": \"level_start\", \"name\": \"level7\""), std::string::npos) << lines;
  EXPECT_NE(lines.find("\"kind\": \"level_finish\", \"name\": \"level7\""), std::string::npos) << lines;
  EXPECT_NE(lines.find("\"kind\": \"level_fail\", \"name\": \"level12\""), std::string::npos) << lines;
}

}  // namespace
}  // namespace sky::test
