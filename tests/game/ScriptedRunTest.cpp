/*
 * Runs the whole app inside the test process through App::Main with a built command line, then
 * judges it by its exit code and by what it printed. The fixture's temp folder serves both as the
 * app's data dir and as the place the script is written to. The tests expect 0 for a script that
 * ran through, 1 for a script line that failed and 2 for a refused option or setting. Output
 * capture has to start before the run and be collected after it. The device clock and the
 * environment outlive a run, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
    // The process id keeps test processes running side by side out of each other's folder. Tests
    // within one process share the path, which works because TearDown removes it in between.
    _dir = std::filesystem::temp_directory_path() / ("sky-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  int Run(const std::string& p_script, std::vector<std::string> p_extra = {}) {
    const std::string file = (_dir / "run.txt").string();
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the app opens it. Opening also truncates: a second Run in one test replaces the
    // script but keeps whatever else is in the folder.
    std::ofstream(file) << p_script;
    // The runner's own checks drive the engine demo's marker, not the game.
    std::vector<std::string> args = {"skysplit", "--headless", "--scene", "demo", "--data-dir", _dir.string(),
                                     "--script", file};
    // Extras go last, after the fixed options, so a test can override one of those, as
    // "--headless=false" does.
    args.insert(args.end(), p_extra.begin(), p_extra.end());
    return Main(args);
  }
  static int Main(std::vector<std::string> p_args) {
    // The pointers lead into the strings of p_args, which is taken by value: they are writable and
    // stay alive until App::Main returns.
    std::vector<char*> argv;
    for (auto& arg : p_args) argv.push_back(arg.data());
    return App::Main(static_cast<int>(argv.size()), argv.data());
  }

  std::filesystem::path _dir;
};

TEST_F(ScriptedRun, TouchWaitDumpExpectOnTheDemoScene) {
  testing::internal::CaptureStdout();
  // The one-second wait gives the marker time to reach x 2 before it is checked. The last expect
  // could not hold, so exit code 0 also proves that "quit" ends the script before that line.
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

TEST_F(ScriptedRun, ALineThatCannotBeRunFailsTheScriptWithItsNumber) {
  // Each entry breaks one rule: an unknown verb, a missing, extra or malformed argument, an
  // unclosed quote, or a number out of range. The frame count of twenty nines does not fit 64
  // bits, and "wait 1e9" is well formed but too long.
  const char* bad[] = {"jump 3\n",          "frames many\n",   "frames 1.5\n", "frames 99999999999999999999\n",
                       "down 1\n",          "key space sideways\n", "key bogus down\n", "expect Demo\n",
                       "click \"Demo/Marker\n", "clock +-5\n",    "clock +\n",     "wait 1e9\n",
                       "pad z press\n", "pad a\n", "stick 1\n", "focus away\n", "pad unplugged now\n",
                       "until 5 Demo/Marker x\n", "until -1 Demo/Marker x 2\n", "until soon Demo/Marker x 2\n"};
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    testing::internal::CaptureStderr();
    const int code = Run(std::string("frames 1\n") + line + "frames 1\n");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find(":2:"), std::string::npos) << err;
  }
}

TEST_F(ScriptedRun, AWaitPastTheRealTimeLimitSaysSo) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run("wait 1e9\n"), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("real-time limit"), std::string::npos) << err;
}

TEST_F(ScriptedRun, UntilRunsTheFramesTillAFieldHoldsAndOtherwiseSaysWhatItWas) {
  // The 5 is an upper bound in seconds of game time. The wait ends once x is 2, and the expect
  // after it then runs as usual.
  EXPECT_EQ(Run("down 2 -6\nuntil 5 Demo/Marker x 2\nexpect Demo/Marker touches 1\n"), 0);
  testing::internal::CaptureStderr();
  // Nothing touches the screen here, so y stays -6 and the half second runs out. The message
  // prints the limit with two decimals, hence "0.50".
  EXPECT_EQ(Run("until 0.5 Demo/Marker y 40\n"), 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("until: after 0.50 s of game time Demo/Marker y is -6, wanted 40"), std::string::npos) << err;
  // A node that never comes is waited for like a value, then named.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run("until 0.2 Demo/Nowhere x 1\n"), 1);
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Demo/Nowhere names no node"), std::string::npos) << err;
}

TEST_F(ScriptedRun, PadStickFocusAndPressLinesRun) {
  // Judged by the exit code alone: this covers that the lines are accepted and run, not what they
  // do to the scene.
  EXPECT_EQ(Run("pad a press\npad start down\npad start up\nstick 0.5 -1\nstick 0 0\nkey tab press\n"
                "focus lost\nfocus gained\npad unplugged\nframes 1\n"),
            0);
}

TEST_F(ScriptedRun, ClockMovesTheDeviceClock) {
  DeviceClock::Reset();
  // 08:00 plus 3600 seconds gives 09:00 on the same day, read after the run has ended because the
  // clock's shift stays in the process.
  EXPECT_EQ(Run("clock set 2026-12-24T08:00:00\nclock +3600\n"), 0);
  const DateTime now = DeviceClock::Now();
  EXPECT_EQ(now.Hour(), 9);
  EXPECT_EQ(now.Day(), 24);
  // A new run carries on from the shifted clock: 09:00 less 1800 seconds is 08:30.
  EXPECT_EQ(Run("clock -1800\n"), 0);
  EXPECT_EQ(DeviceClock::Now().Minute(), 30) << "a clock moved back";
  testing::internal::CaptureStderr();
  // One capture spans both refused runs. "tomorrow" is not a timestamp, and 5 lacks the sign that
  // marks a shift.
  EXPECT_EQ(Run("clock set tomorrow\n"), 1);
  EXPECT_EQ(Run("clock 5\n"), 1);
  testing::internal::GetCapturedStderr();
  DeviceClock::Reset();
}

TEST_F(ScriptedRun, ASaveKeyThatIsNotThirtyTwoDigitsIsRefusedWithoutShowingIt) {
  testing::internal::CaptureStderr();
  // Goes to Main directly, as no script is needed. The key is wrong twice over, being eight
  // characters long and holding letters.
  const int code = Main({"skysplit", "--headless", "--frames", "1", "--data-dir", _dir.string(), "--save-key", "12345abc"});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("32 ASCII digits"), std::string::npos) << err;
  EXPECT_EQ(err.find("12345abc"), std::string::npos) << "the key is never printed";
}

// Every value from outside is checked before anything starts: one line naming the option, what
// it got and what it takes, exit 2. Cases: the arguments, an environment variable to set, and a
// word the line must hold.
TEST_F(ScriptedRun, ABadOptionOrSettingStopsWithOneLineAndExitTwo) {
  // A null env means the case sets no variable, and value is then not read. The text in says must
  // appear in the error and also labels the case in the test output.
  struct Case {
    std::vector<std::string> args;
    const char* env;
    const char* value;
    const char* says;
  };
  // The level 4294967297 is 2^32 + 1, which would turn into the valid level 1 if it were cut to 32
  // bits. 1000001 lies one past the upper limit. "/dev/null/x" cannot be created because its
  // parent is not a directory.
  const std::vector<Case> cases = {
      {{"--warp"}, nullptr, nullptr, "--warp"},
      {{"--headless", "--frames", "-3"}, nullptr, nullptr, "--frames got \"-3\""},
      {{"--headless", "--frames", "99999999999999999999"}, nullptr, nullptr, "--frames got"},
      {{"--headless", "--frames", "5x"}, nullptr, nullptr, "--frames got \"5x\""},
      {{"--script", "x.txt"}, nullptr, nullptr, "--script got \"x.txt\""},
      {{"--headless", "--script"}, nullptr, nullptr, "--script needs a value"},
      {{"--headless", "--script", ""}, nullptr, nullptr, "--script got \"\""},
      {{"--headless", "--script", "/"}, nullptr, nullptr, "--script got \"/\""},
      {{"--headless", "--script", "no-such-script.txt"}, nullptr, nullptr, "--script got"},
      {{"--dump-save", ""}, nullptr, nullptr, "--dump-save got \"\""},
      {{"--headless=maybe"}, nullptr, nullptr, "--headless got \"maybe\""},
      {{"--level", "abc"}, nullptr, nullptr, "--level got \"abc\""},
      {{"--level", "-1"}, nullptr, nullptr, "--level got \"-1\""},
      {{"--level", ""}, nullptr, nullptr, "--level got \"\""},
      {{"--level", "4294967297"}, nullptr, nullptr, "--level got \"4294967297\""},
      {{"--level", "1000001"}, nullptr, nullptr, "--level got 1000001, takes a level from 1 to 1000000"},
      {{"--level", "2147483647"}, nullptr, nullptr, "--level got 2147483647"},
      {{"--lang", "xx"}, nullptr, nullptr, "--lang got \"xx\", takes en, zh-Hans or zh-Hant"},
      {{"--lang", ""}, nullptr, nullptr, "--lang got \"\""},
      {{"--host", "bogus"}, nullptr, nullptr, "--host got \"bogus\""},
      {{"--scene", "bogus"}, nullptr, nullptr, "--scene got \"bogus\""},
      {{"--seed", "abc"}, nullptr, nullptr, "--seed got \"abc\""},
      {{"--seed", "1 "}, nullptr, nullptr, "--seed got \"1 \""},
      {{"--role", "7"}, nullptr, nullptr, "--role got \"7\", takes a whole number 0 to 6"},
      {{"--ads", "maybe"}, nullptr, nullptr, "--ads got \"maybe\""},
      {{"--fullscreen", "maybe"}, nullptr, nullptr, "--fullscreen got \"maybe\""},
      {{"--autoplay", "maybe"}, nullptr, nullptr, "--autoplay got \"maybe\""},
      {{"--log-level", "bogus"}, nullptr, nullptr, "--log-level got \"bogus\""},
      {{"--audio", "bogus"}, nullptr, nullptr, "--audio got \"bogus\""},
      {{"--window", "5x5"}, nullptr, nullptr, "--window got \"5x5\""},
      {{"--data-dir", "/dev/null/x"}, nullptr, nullptr, "--data-dir /dev/null/x cannot be made"},
      {{}, "SKYSPLIT_SEED", "x", "SKYSPLIT_SEED got \"x\""},
      {{}, "SKYSPLIT_LEVEL", "4294967297", "SKYSPLIT_LEVEL got \"4294967297\""},
      {{}, "SKYSPLIT_LANG", "", "SKYSPLIT_LANG got \"\""},
  };
  for (const Case& c : cases) {
    // The base is a valid headless run of one frame, so a bad value that slipped through would end
    // quickly with another exit code instead of hanging. Case arguments follow it and may repeat
    // an option, such as "--frames".
    std::vector<std::string> args = {"skysplit", "--data-dir", _dir.string(), "--headless", "--frames", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.says);
    if (c.env) ::setenv(c.env, c.value, 1);
    testing::internal::CaptureStderr();
    const int code = Main(args);
    const std::string err = testing::internal::GetCapturedStderr();
    // Cleared before the checks so that the next case does not inherit the variable and fail for
    // the wrong reason.
    if (c.env) ::unsetenv(c.env);
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    // Exactly one newline means one complaint per bad value, with no usage text or follow-up
    // errors behind it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST_F(ScriptedRun, HeadlessFalseIsNotHeadless) {
  // A script is for headless runs only, so a run told it is not headless refuses one.
  testing::internal::CaptureStderr();
  // Run has already passed a plain "--headless", so this also shows that the later option wins.
  EXPECT_EQ(Run("frames 1\n", {"--headless=false"}), 2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("--script needs --headless"), std::string::npos) << err;
}

}  // namespace
}  // namespace sky
