// The screens end to end through the program itself: the scripts under tests/scripts/ run
// headless with a seed through App::Main, as a person would run them, and their screenshots are
// written. A script names its screenshots' folder $OUT; the test gives it a temporary one, or the
// folder in the environment's SKYSPLIT_SCREENSHOTS to keep them for a look.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/src/App.h"
#include "app/src/Boot.h"
#include "app/src/DumpSave.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "game/config/ConfigLoadManager.h"
#include "game/data/DeviceId.h"
#include "game/data/GameDataManager.h"
#include "game/data/SaveKey.h"
#include "game/data/XmlSaver.h"

namespace sky {
namespace {

// Seeds of the box script whose one ordinary box draws 59, 60, 94 and 95, found by running it
// over many seeds. A change to what the boot draws moves them: the test then names the draw it got.
constexpr int kSeedDraw59 = 62;
constexpr int kSeedDraw60 = 66;
constexpr int kSeedDraw94 = 35;
constexpr int kSeedDraw95 = 155;

class ScreenScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "skysplit-screen-run-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    std::filesystem::create_directories(_dir / "data");
    const char* keep = std::getenv("SKYSPLIT_SCREENSHOTS");
    _out = keep && *keep ? std::filesystem::path(keep) : _dir / "out";
    std::filesystem::create_directories(_out);
    DeviceClock::Reset();
  }
  void TearDown() override {
    Settings::Instance().ResetOverrides();
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
  }

  /// Runs tests/scripts/p_script with p_options; the exit code, with standard output in p_out.
  int Run(const std::string& p_script, std::vector<std::string> p_options, std::string& p_out) {
    std::ifstream in(std::string(SKYSPLIT_TEST_SOURCE) + "/tests/scripts/" + p_script);
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = std::regex_replace(text.str(), std::regex("\\$OUT"), _out.string());
    const std::string file = (_dir / "script.txt").string();
    std::ofstream(file) << script;
    std::vector<std::string> args = {"skysplit", "--headless", "--data-dir", (_dir / "data").string(), "--script", file};
    args.insert(args.end(), p_options.begin(), p_options.end());
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = App::Main(static_cast<int>(argv.size()), argv.data());
    p_out = testing::internal::GetCapturedStdout();
    p_out += testing::internal::GetCapturedStderr();
    return code;
  }
  /// A field of the first dump that has it.
  static std::string Field(const std::string& p_out, const std::string& p_name) {
    std::smatch match;
    const std::regex field("\"" + p_name + "\": \"?([^\",}]*)\"?");
    return std::regex_search(p_out, match, field) ? match[1].str() : "<none>";
  }
  /// The screenshot p_name was written and is a picture of some size.
  void ExpectScreenshot(const std::string& p_name) {
    const std::filesystem::path file = _out / p_name;
    ASSERT_TRUE(std::filesystem::exists(file)) << p_name;
    EXPECT_GT(std::filesystem::file_size(file), 10'000u) << p_name;
  }
  /// A record already at level p_level with the ship at its strongest, saved in the data folder.
  void PrepareRecord(int p_level) {
    Settings::Instance().ResetOverrides();
    DefineGameSettings();
    Settings::Instance().Set("data-dir", (_dir / "data").string());
    Prefs::Instance().Open((_dir / "data").string());
    RegisterAllComponents();
    Time::Reset();
    {
      auto scene = std::make_unique<Scene>();
      ASSERT_TRUE(BootScene(*scene));
      GameData& record = GameDataManager::Instance()->gameData();
      record.UNLOCK_LEVEL_COUNT = p_level;
      record.PLAYER_ATK_LV = ConfigLoadManager::playerConfig.Count();
      record.PLAYER_SHOTSPEED_LV = ConfigLoadManager::playerConfig.Count();
      ASSERT_TRUE(GameDataManager::Instance()->Save());
    }
    Time::Reset();
  }

  /// A record written as a save file by hand, outside the game: a fresh record changed by
  /// p_edit, bound to this device and enciphered with the build's key.
  void WriteRecord(const std::function<void(GameData&)>& p_edit) {
    Settings::Instance().ResetOverrides();
    DefineGameSettings();
    Prefs::Instance().Open((_dir / "data").string());
    GameData record;
    record.key = DeviceId::Get();
    record.SetGOLD_COUNT("500");
    record.FUWUQI_POOL.emplace(std::vector<FuWuQiProperty>{FuWuQiProperty(0, {FuWuQiProperty::kAttack})});
    p_edit(record);
    const std::optional<std::string> key = SaveKey::Read();
    ASSERT_TRUE(key);
    XmlSaver saver(*key);
    ASSERT_TRUE(saver.CreateXML((_dir / "data" / GameDataManager::dataFileName).string(), saver.SerializeObject(record)));
    Settings::Instance().ResetOverrides();
  }
  /// The device clock's reading at p_when, as the game would have stored it then.
  static DateTime At(const char* p_when) {
    DeviceClock::Set(*DateTime::Parse(p_when));
    const DateTime now = DeviceClock::Now();
    DeviceClock::Reset();
    return now;
  }
  /// Every value of p_name in the dumps, in order.
  static std::vector<std::string> AllFields(const std::string& p_out, const std::string& p_name) {
    std::vector<std::string> found;
    const std::regex field("\"" + p_name + "\": \"?([^\",}]*)\"?");
    for (auto it = std::sregex_iterator(p_out.begin(), p_out.end(), field); it != std::sregex_iterator(); ++it)
      found.push_back((*it)[1].str());
    return found;
  }

  std::filesystem::path _dir;
  std::filesystem::path _out;
};

TEST_F(ScreenScripts, LevelOneFromTheTitleToTheWinAndBackToTheMainScreen) {
  std::string out;
  ASSERT_EQ(Run("screens_level1_win.txt", {"--seed", "8", "--autoplay"}, out), 0) << out;
  const long gold = std::stol(Field(out, "levelGold"));
  EXPECT_GT(gold, 0);
  EXPECT_EQ(Field(out, "GOLD_COUNT"), std::to_string(500 + gold)) << "the level's gold is booked once";
  EXPECT_EQ(Field(out, "UNLOCK_LEVEL_COUNT"), "2");
  for (const char* shot : {"title.png", "level.png", "result.png"}) ExpectScreenshot(shot);
}

TEST_F(ScreenScripts, ARevivePaidByTheSimulatedHostsVideo) {
  std::string out;
  ASSERT_EQ(Run("screens_revive_video.txt", {"--seed", "3", "--level", "20", "--host", "simulated"}, out), 0) << out;
  ExpectScreenshot("revive.png");
}

TEST_F(ScreenScripts, AReviveLeftAloneRunsOutInRealTimeAndTheLevelIsLost) {
  std::string out;
  ASSERT_EQ(Run("screens_revive_runs_out.txt", {"--seed", "3", "--level", "20"}, out), 0) << out;
  EXPECT_NE(Field(out, "fail").find("% of the enemies were left"), std::string::npos) << out;
}

TEST_F(ScreenScripts, TheTriplePayoutByTheSimulatedHostsVideo) {
  std::string out;
  ASSERT_EQ(Run("screens_triple_payout.txt", {"--seed", "1", "--autoplay", "--host", "simulated"}, out), 0) << out;
  const long gold = std::stol(Field(out, "levelGold"));
  EXPECT_GT(gold, 0);
  EXPECT_EQ(Field(out, "GOLD_COUNT"), std::to_string(500 + 3 * gold));
}

TEST_F(ScreenScripts, WinningLevelFortyNineBringsTheThreeStarBox) {
  PrepareRecord(49);
  std::string out;
  ASSERT_EQ(Run("screens_star_box.txt", {"--seed", "2", "--autoplay"}, out), 0) << out;
  ExpectScreenshot("star_box.png");
}

TEST_F(ScreenScripts, TheLotteryFreeEverySixHoursAndThreeVideoSpinsADayByTheDeviceClock) {
  PrepareRecord(7);
  std::string out;
  ASSERT_EQ(Run("lottery_clock.txt", {"--seed", "1"}, out), 0) << out;
  for (const char* shot : {"lottery.png", "lottery_spinning.png", "lottery_prize.png", "lottery_spent.png"})
    ExpectScreenshot(shot);
}

TEST_F(ScreenScripts, TheLoginRewardAcrossMissedDaysAClockMovedBackAndTheWrapAfterDaySeven) {
  std::string out;
  ASSERT_EQ(Run("login_days.txt", {"--seed", "1"}, out), 0) << out;
  // Days 3 and 5 paid one and two boxes, day 7 a second sub-weapon.
  EXPECT_EQ(Field(out, "BOX_COUNT"), "3");
  EXPECT_EQ(Field(out, "FUWUQI_POOL"), "2");
  ExpectScreenshot("login.png");
}

TEST_F(ScreenScripts, LevelSevenEnteredAndWonReachesTheLocalAnalyticsFileWithThePausesAndTheQuit) {
  PrepareRecord(7);
  std::string out;
  ASSERT_EQ(Run("analytics_level7.txt", {"--seed", "2", "--autoplay"}, out), 0) << out;
  std::ifstream in(_dir / "data" / "analytics.jsonl");
  std::vector<std::string> kinds;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, std::regex(R"re(\{"time": [0-9.]+, "kind": "(\w+)", "name": "(\w+)"\})re"))) << line;
    kinds.push_back(match[1].str() + " " + match[2].str());
  }
  // The record's preparation booted the game once before the run (a start, but no quit).
  const std::vector<std::string> wanted = {"start GoogleStore", "start GoogleStore",  "app pause", "app resume",
                                           "level_start level7", "level_finish level7", "app quit"};
  EXPECT_EQ(kinds, wanted);
}

TEST_F(ScreenScripts, BuyingShotSpeedWithExactlyItsPriceLeavesNoGold) {
  WriteRecord([](GameData& p_record) { p_record.SetGOLD_COUNT("60"); });
  std::string out;
  ASSERT_EQ(Run("hub_buy_shot_speed.txt", {"--seed", "1"}, out), 0) << out;
  ExpectScreenshot("ship_panel.png");
}

TEST_F(ScreenScripts, TheFreeUpgradeByVideoRaisesTheLevelAndLeavesTheGold) {
  WriteRecord([](GameData& p_record) { p_record.SetGOLD_COUNT("10"); });
  std::string out;
  ASSERT_EQ(Run("hub_free_upgrade.txt", {"--seed", "1"}, out), 0) << out;
}

TEST_F(ScreenScripts, AnOrdinaryBoxGivesTheStarsOfItsDraw) {
  // The edges of the one-, two- and three-star odds.
  struct Case {
    int seed, draw, stars;
  };
  const Case cases[] = {{kSeedDraw59, 59, 1}, {kSeedDraw60, 60, 2}, {kSeedDraw94, 94, 2}, {kSeedDraw95, 95, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    WriteRecord([](GameData& p_record) { p_record.SetBOX_COUNT(1); });
    std::string out;
    ASSERT_EQ(Run("hub_open_box.txt", {"--seed", std::to_string(c.seed)}, out), 0) << out;
    EXPECT_EQ(Field(out, "lastDraw"), std::to_string(c.draw));
    EXPECT_EQ(Field(out, "lastStars"), std::to_string(c.stars));
  }
}

TEST_F(ScreenScripts, DailyIncomePaysAnHourOfStepsThenADaysWorthTripled) {
  WriteRecord([](GameData& p_record) {
    p_record.SetGOLD_COUNT("0");
    p_record.TIME_GET_GOLD_LAST = At("2026-06-01T08:00:00");
  });
  std::string out;
  ASSERT_EQ(Run("hub_daily_income.txt", {"--seed", "1"}, out), 0) << out;
  // Earnings level 1: its minute rate in steps of a sixth every ten seconds.
  const int step = ConfigLoadManager::goldConfig.GetData(1)->glod_gain / 6;
  const long hour = 360L * step;
  const long day = 8640L * step;
  EXPECT_EQ(Field(out, "shouYiOffer"), "Income: " + std::to_string(hour));
  const std::vector<std::string> gold = AllFields(out, "GOLD_COUNT");
  ASSERT_EQ(gold.size(), 2u) << out;
  EXPECT_EQ(gold[0], std::to_string(hour));
  EXPECT_EQ(gold[1], std::to_string(hour + 3 * day));
  ExpectScreenshot("daily_income.png");
}

TEST_F(ScreenScripts, TheMainScreenShowsLargeGoldInUnitsAndTheLevel) {
  WriteRecord([](GameData& p_record) {
    p_record.SetGOLD_COUNT("12345678");
    p_record.UNLOCK_LEVEL_COUNT = 49;
  });
  std::string out;
  ASSERT_EQ(Run("hub_main_counters.txt", {"--seed", "1"}, out), 0) << out;
  ExpectScreenshot("main.png");
}

TEST_F(ScreenScripts, ARecordAboveTheTablesWithItsClockSetBackStillShowsAWorkingMainScreen) {
  WriteRecord([](GameData& p_record) {
    p_record.SetGOLD_COUNT("1000");
    p_record.UNLOCK_LEVEL_COUNT = 100000;
    p_record.PLAYER_ATK_LV = 100000;
    p_record.PLAYER_SHOTSPEED_LV = 100000;
    (*p_record.FUWUQI_POOL)[0].PROPERTY_EARNINGS_LV = 100000;
    p_record.TIME_GET_GOLD_LAST = DeviceClock::Now().AddDays(2);
  });
  std::string out;
  ASSERT_EQ(Run("hub_bad_record.txt", {"--seed", "1"}, out), 0) << out;
  auto count = [&out](const std::string& p_text) {
    size_t found = 0;
    for (size_t at = out.find(p_text); at != std::string::npos; at = out.find(p_text, at + 1)) ++found;
    return found;
  };
  for (const char* note : {"record's shot speed level 100000", "record's attack level 100000",
                           "the clock is before the last collection"}) {
    EXPECT_EQ(count(note), 1u) << note << " is logged once\n" << out;
  }
  // Levels go on past the level table: level 100000 is a level like any other.
  EXPECT_EQ(count("record's level 100000"), 0u) << out;
}

}  // namespace
}  // namespace sky

namespace sky {
namespace {

// The desk player's controls: pause by Escape and by a focus loss, the settings from the pause
// panel, leaving by the home button; then a second run on the same data: what was set stays,
// the pad walks and presses the main screen's buttons, the language button switches the texts.
TEST_F(ScreenScripts, PauseSettingsAndHomeThenTheSettingsSurviveARestart) {
  std::string out;
  ASSERT_EQ(Run("desktop_pause_settings.txt", {"--seed", "4"}, out), 0) << out;
  for (const char* shot : {"teach_page1.png", "pause.png", "settings_level.png"}) ExpectScreenshot(shot);
  // The run ends with a quit, and a quit saves the record as it stands, the lesson flag that
  // entering level 1 set included (the home button's own no-save is tested in ScreenDesktopTest).
  testing::internal::CaptureStdout();
  ASSERT_EQ(DumpSave((_dir / "data" / "PlaneData8.dat").string()), 0);
  const std::string saved = testing::internal::GetCapturedStdout();
  EXPECT_NE(saved.find("<teach><int>0</int><int>1</int>"), std::string::npos) << saved;
  ASSERT_EQ(Run("desktop_after_restart.txt", {"--seed", "4"}, out), 0) << out;
  const std::string switched = Field(out, "text");
  testing::internal::CaptureStdout();
  ASSERT_EQ(DumpSave((_dir / "data" / "PlaneData8.dat").string()), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("<SWITCH_SHOT_SHAKE>1</SWITCH_SHOT_SHAKE>"), std::string::npos);
  // A fresh player who starts with --lang zh-Hant sees the same settings title.
  std::filesystem::remove_all(_dir / "data");
  std::filesystem::create_directories(_dir / "data");
  ASSERT_EQ(Run("desktop_lang_zh_hant.txt", {"--seed", "4", "--lang", "zh-Hant"}, out), 0) << out;
  EXPECT_EQ(Field(out, "text"), switched);
  EXPECT_EQ(switched, "設定");
}

}  // namespace
}  // namespace sky
