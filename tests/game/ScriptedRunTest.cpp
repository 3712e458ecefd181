#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/src/App.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"

namespace sky {
namespace {

class ScriptedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = std::filesystem::temp_directory_path() / ("sky-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  int Run(const std::string& p_script, std::vector<std::string> p_extra = {}) {
    const std::string file = (_dir / "run.txt").string();
    std::ofstream(file) << p_script;
    // The runner's own checks drive the engine demo's marker, not the game.
    std::vector<std::string> args = {"skysplit", "--headless", "--scene", "demo", "--data-dir", _dir.string(),
                                     "--script", file};
    args.insert(args.end(), p_extra.begin(), p_extra.end());
    return Main(args);
  }
  static int Main(std::vector<std::string> p_args) {
    std::vector<char*> argv;
    for (auto& arg : p_args) argv.push_back(arg.data());
    return App::Main(static_cast<int>(argv.size()), argv.data());
  }

  std::filesystem::path _dir;
};

TEST_F(ScriptedRun, TouchWaitDumpExpectOnTheDemoScene) {
  testing::internal::CaptureStdout();
  const int code = Run("# the marker glides to the touch\n"
                       "down 2 -6\n"
                       "wait 1\n"
                       "expect Demo/Marker x 2\n"
                       "expect Demo/Marker touches 1\n"
                       "up\n"
                       "frames 2\n"
                       "dump Demo\n"
                       "quit\n"
                       "expect Demo/Marker x 999\n");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  EXPECT_NE(out.find("\"name\": \"Marker\""), std::string::npos) << out;
  EXPECT_NE(out.find("\"touches\": 1"), std::string::npos) << out;
}

TEST_F(ScriptedRun, AFailedExpectExitsOneWithTheLineAndTheActualValue) {
  testing::internal::CaptureStderr();
  const int code = Run("frames 1\nexpect Demo/Marker y 5\n");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find(":2:"), std::string::npos) << err;
  EXPECT_NE(err.find("actual -6"), std::string::npos) << err;
}

TEST_F(ScriptedRun, ABadLineStopsTheRunWithItsNumberAndExitTwo) {
  const char* bad[] = {"jump 3\n",        "frames many\n", "down 1\n",      "key space sideways\n",
                       "expect Demo\n",   "pad z press\n",  "pad a\n",       "stick 1\n",
                       "focus away\n",    "pad unplugged now\n"};
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    testing::internal::CaptureStderr();
    const int code = Run(std::string("frames 1\n") + line + "frames 1\n");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find(":2:"), std::string::npos) << err;
  }
}

TEST_F(ScriptedRun, PadStickFocusAndPressLinesRun) {
  EXPECT_EQ(Run("pad a press\npad start down\npad start up\nstick 0.5 -1\nstick 0 0\nkey tab press\n"
                "focus lost\nfocus gained\npad unplugged\nframes 1\n"),
            0);
}

TEST_F(ScriptedRun, ClockMovesTheDeviceClock) {
  DeviceClock::Reset();
  EXPECT_EQ(Run("clock set 2026-12-24T08:00:00\nclock +3600\n"), 0);
  const DateTime now = DeviceClock::Now();
  EXPECT_EQ(now.Hour(), 9);
  EXPECT_EQ(now.Day(), 24);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run("clock set tomorrow\n"), 2);
  EXPECT_EQ(Run("clock -5\n"), 2);
  testing::internal::GetCapturedStderr();
  DeviceClock::Reset();
}

TEST_F(ScriptedRun, ASaveKeyThatIsNotThirtyTwoDigitsIsRefusedWithoutShowingIt) {
  testing::internal::CaptureStderr();
  const int code = Main({"skysplit", "--headless", "--frames", "1", "--data-dir", _dir.string(), "--save-key", "12345abc"});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("32 ASCII digits"), std::string::npos) << err;
  EXPECT_EQ(err.find("12345abc"), std::string::npos) << "the key is never printed";
}

TEST_F(ScriptedRun, BadOptionsGiveOneMessageAndTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {"skysplit", "--warp"}, {"skysplit", "--headless", "--frames", "-3"}, {"skysplit", "--script", "x.txt"},
      {"skysplit", "--headless", "--script"}};
  for (const auto& args : cases) {
    testing::internal::CaptureStderr();
    const int code = Main(args);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2) << args.back();
    EXPECT_NE(err.find("usage: skysplit"), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace sky
