// Replays through the program itself: a recorded run played back ends in the same state, and a
// replay the program cannot play the same stops with one line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/src/App.h"
#include "app/src/RunTape.h"
#include "engine/time/DeviceClock.h"

namespace sky {
namespace {

// Each test runs App::Main inside the test process with its own argument list, then judges the run
// by its exit code, its stderr text and the files it left. Record makes a tape and a state dump;
// one test plays the tape back and compares the two dumps as text, the other spoils the tape's
// text and expects a refusal. Both work under _dir, which SetUp creates and TearDown deletes.
class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = std::filesystem::temp_directory_path() / ("sky-replay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(_dir);
    DeviceClock::Reset();
  }
  static int Main(std::vector<std::string> p_args, std::string* p_err = nullptr) {
    // argv points into the strings of p_args, which is taken by value so that they stay alive and
    // writable for the whole call.
    std::vector<char*> argv;
    for (auto& arg : p_args) argv.push_back(arg.data());
    testing::internal::CaptureStderr();
    const int code = App::Main(static_cast<int>(argv.size()), argv.data());
    const std::string err = testing::internal::GetCapturedStderr();
    if (p_err) *p_err = err;
    return code;
  }
  std::string Path(const std::string& p_name) const { return (_dir / p_name).string(); }
  static std::string Read(const std::string& p_path) {
    std::ifstream in(p_path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  /// Records a run of level 3 steered by the autoplay, with a key held and the clock moved by
  /// the script; the state it ends in.
  std::string Record() {
    std::ofstream(Path("run.txt")) << "wait 2\nkey left down\nframes 20\nkey left up\nclock +3600\nwait 25\n";
    // EXPECT rather than ASSERT, since a failing ASSERT returns void and does not compile in a
    // function that returns a string.
    EXPECT_EQ(Main({"skysplit", "--headless", "--seed", "11", "--data-dir", Path("data"), "--level", "3", "--autoplay",
                    "--script", Path("run.txt"), "--record", Path("run.replay"), "--dump", Path("recorded.json")}),
              0);
    return Read(Path("recorded.json"));
  }

  std::filesystem::path _dir;
};

TEST_F(ReplayTest, AReplayEndsInTheStateTheRecordedRunEndedIn) {
  const std::string recorded = Record();
  // Read gives an empty string for a file it cannot open, so without this check two missing dumps
  // would compare as equal.
  ASSERT_NE(recorded.find("\"name\": \"God\""), std::string::npos);
  const std::string tape = Read(Path("run.replay"));
  EXPECT_NE(tape.find("k+left"), std::string::npos) << "the key is on the tape";
  EXPECT_NE(tape.find(" c "), std::string::npos) << "the clock's move is on the tape";
  // Played from another data directory, whose record must not matter.
  std::string err;
  // No seed, level or script is given here, so these have to come from the tape.
  ASSERT_EQ(Main({"skysplit", "--headless", "--data-dir", Path("other"), "--replay", Path("run.replay"), "--dump",
                  Path("replayed.json")},
                 &err),
            0)
      << err;
  EXPECT_TRUE(Read(Path("replayed.json")) == recorded) << "the replay drifted from the recorded run";
  EXPECT_FALSE(std::filesystem::exists(Path("other/PlaneData8.dat"))) << "a replay writes no record of its own";
}

TEST_F(ReplayTest, AReplayThatCannotBePlayedTheSameStopsWithOneLine) {
  Record();
  const std::string tape = Read(Path("run.replay"));
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  };
  // The cut falls after the last line break at or before the middle, so whole lines remain: with
  // 100 characters and a break at index 47, the first 48 are kept.
  const Case cases[] = {
      {"another version", std::regex_replace(tape, std::regex("version [^\n]+"), "version 0.0.1"),
       "recorded by version 0.0.1"},
      {"cut short", tape.substr(0, tape.rfind('\n', tape.size() / 2) + 1), "cut short"},
      {"not a replay", "hello\n", "not a replay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(Path("bad.replay"), std::ios::trunc) << c.text;
    std::string err;
    EXPECT_EQ(Main({"skysplit", "--headless", "--data-dir", Path("data"), "--replay", Path("bad.replay")}, &err), 2);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  // Were the program's own version 0.0.1, the first case would not be a foreign replay at all.
  EXPECT_NE(RunTape::Version(), "0.0.1");
}

}  // namespace
}  // namespace sky
