// End to end through the program itself: boot headless, enter a level with --level, let the
// autoplay play it to the win, and read the gold the level counted from the state dump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/src/App.h"
#include "engine/io/Files.h"
#include "engine/io/WaveFile.h"

namespace sky {
namespace {

// Each test runs the whole program inside the test process through App::Main, with a data
// directory of its own, and judges it by the exit code, the captured stdout or the files the run
// leaves in that directory.
class BattleScript : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart. Tests within one process
    // share this path, so TearDown has to empty it between them.
    _dir = std::filesystem::temp_directory_path() / ("sky-battle-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  /// Runs tests/scripts/p_script with p_extra options; the exit code, with stdout in p_out.
  int Run(const std::string& p_script, std::vector<std::string> p_extra, std::string& p_out) {
    std::vector<std::string> args = {"skysplit", "--headless", "--seed", "3", "--data-dir", _dir.string(),
                                     "--script", std::string(SKYSPLIT_TEST_SOURCE) + "/tests/scripts/" + p_script};
    args.insert(args.end(), p_extra.begin(), p_extra.end());
    // These pointers lead into the strings of args, so args must be complete before this loop and
    // outlive the call to Main.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    testing::internal::CaptureStdout();
    const int code = App::Main(static_cast<int>(argv.size()), argv.data());
    p_out = testing::internal::GetCapturedStdout();
    return code;
  }
  /// The level's gold as the dump of the God node shows it.
  static long LevelGold(const std::string& p_dump) {
    // Takes the first match only. A dump holding "levelGold": "120" gives 120; one without the
    // field gives -1, so a missing count fails the callers' check for more than 0 just as no gold
    // does.
    std::smatch match;
    static const std::regex kGold("\"levelGold\": \"(-?[0-9]+)\"");
    return std::regex_search(p_dump, match, kGold) ? std::stol(match[1]) : -1;
  }

  std::filesystem::path _dir;
};

TEST_F(BattleScript, AutoplayWinsLevelOneAndCountsItsGold) {
  std::string out;
  ASSERT_EQ(Run("battle_autoplay_level1.txt", {"--level", "1", "--autoplay"}, out), 0) << out;
  EXPECT_GT(LevelGold(out), 0) << out;
}

TEST_F(BattleScript, AutoplayWinsLevelFiveAndCountsItsGold) {
  std::string out;
  ASSERT_EQ(Run("battle_autoplay_level5.txt", {"--level", "5", "--ship", "planned", "--autoplay"}, out), 0) << out;
  EXPECT_GT(LevelGold(out), 0) << out;
}

TEST_F(BattleScript, ALevelPlayedToTheEndLogsNoErrorAndNoWarning) {
  std::string out;
  ASSERT_EQ(Run("battle_autoplay_level5.txt", {"--level", "5", "--ship", "planned", "--autoplay"}, out), 0) << out;
  std::ifstream file(_dir / "skysplit.log");
  std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

TEST_F(BattleScript, ABusyMinuteOfLevelFiveNeverReachesFullScale) {
  std::string out;
  const std::string file = (_dir / "mix.wav").string();
  ASSERT_EQ(Run("battle_busy_minute_level5.txt", {"--level", "5", "--autoplay", "--audio", "record:" + file}, out), 0)
      << out;
  const auto bytes = Files::Read(file);
  ASSERT_TRUE(bytes) << file;
  const auto mix = WaveFile::Decode(*bytes);
  ASSERT_TRUE(mix);
  // One second short of the minute is allowed: at a rate of 48000 this asks for at least 2832000
  // samples.
  ASSERT_GE(mix->samples.size(), static_cast<size_t>(59 * mix->rate));
  float peak = 0.0f;
  for (float sample : mix->samples) peak = std::max(peak, std::fabs(sample));
  EXPECT_GT(peak, 0.2f) << "the minute was hardly heard";
  // The bound is the highest positive 16-bit sample over 32768, about 0.99997. A sample at either
  // end of the range reaches it, since fabs turns -1.0 into 1.0.
  EXPECT_LT(peak, 32767.0f / 32768.0f) << "a sample at full scale";
}

TEST_F(BattleScript, TwoRunsWithOneSeedPrintTheSameDumps) {
  std::string first;
  std::string second;
  ASSERT_EQ(Run("determinism_level5.txt", {"--level", "5", "--autoplay"}, first), 0) << first;
  // The second run must start from an empty directory like the first, or data saved by the first
  // could change its course.
  std::filesystem::remove_all(_dir);
  std::filesystem::create_directories(_dir);
  ASSERT_EQ(Run("determinism_level5.txt", {"--level", "5", "--autoplay"}, second), 0) << second;
  // Two empty outputs would also be equal, so the size is checked first.
  EXPECT_GT(first.size(), 10000u) << "the dumps hold the whole scene";
  // Comparing inside EXPECT_TRUE keeps both long dumps out of the failure message. The
  // four-iterator mismatch stops at the shorter dump's end, so a cut-off run reports its own
  // length.
  EXPECT_TRUE(first == second) << "the runs part at byte "
                               << std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first -
                                      first.begin();
}

TEST_F(BattleScript, ALevelThatIsNotANumberStopsTheBootWithOneMessage) {
  std::string out;
  // Run captures stdout only, so stderr is captured around it.
  testing::internal::CaptureStderr();
  const int code = Run("battle_autoplay_level1.txt", {"--level", "first"}, out);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(code, 0);
  EXPECT_NE(err.find("--level"), std::string::npos) << err;
}

}  // namespace
}  // namespace sky
