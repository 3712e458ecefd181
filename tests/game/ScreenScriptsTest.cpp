// The screens end to end through the program itself: the scripts under tests/scripts/ run
// headless with a seed through App::Main, as a person would run them, and their screenshots are
// written. A script names its screenshots' folder $OUT; the test gives it a temporary one, or the
// folder in the environment's SKYSPLIT_SCREENSHOTS to keep them for a look.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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
#include "game/data/GameDataManager.h"

namespace sky {
namespace {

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

  std::filesystem::path _dir;
  std::filesystem::path _out;
};

TEST_F(ScreenScripts, LevelOneFromTheTitleToTheWinAndBackToTheMainScreen) {
  std::string out;
  ASSERT_EQ(Run("screens_level1_win.txt", {"--seed", "4", "--autoplay"}, out), 0) << out;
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
  // Left by the home button: the lesson flag set on entering was never written.
  testing::internal::CaptureStdout();
  ASSERT_EQ(DumpSave((_dir / "data" / "PlaneData8.dat").string()), 0);
  const std::string saved = testing::internal::GetCapturedStdout();
  EXPECT_NE(saved.find("<teach><int>0</int><int>0</int>"), std::string::npos) << saved;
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
