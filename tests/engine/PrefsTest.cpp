/*
 * Checks the preference store through its file: tests set values, reopen the store on the same
 * directory and compare what comes back. Prefs is one shared instance, so the fixture makes a new
 * directory for each test and opens the store there before the body runs. Log output goes into a
 * string of the fixture, which lets tests count lines as well as search them. Besides round trips,
 * the tests cover type mismatches, deletion, unreadable files that are moved out of the way, and
 * writes that fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

/// The store opened in a fresh temporary directory, with the log captured.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "skysplit-prefs-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
    // the real directory name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    Log::Capture(&_log);
    Log::SetQuiet(true);
    prefs().Open(_dir);
  }
  void TearDown() override {
    // Detached here because _log dies with the fixture, while Log goes on being used by later
    // tests.
    Log::Capture(nullptr);
    Log::SetQuiet(false);
    std::error_code ignored;
    fs::remove_all(_dir, ignored);
  }

  static Prefs& prefs() { return Prefs::Instance(); }
  std::string File() const { return (fs::path(_dir) / Prefs::kFileName).string(); }
  // Opening again makes the store read its file, so a value seen afterwards must have reached the
  // disk without an explicit Save.
  void Reload() { prefs().Open(_dir); }
  void WriteFile(const std::string& p_bytes) const { std::ofstream(File(), std::ios::binary) << p_bytes; }
  int Lines() const { return static_cast<int>(std::count(_log.begin(), _log.end(), '\n')); }

  std::string _dir;
  std::string _log;
};

TEST_F(PrefsTest, EveryKindOfValueSurvivesAReload) {
  // Tabs separate the fields of an entry, a newline ends it and a backslash starts an escape, so
  // keys and values holding these must be escaped to survive.
  const std::string awkward = "tab\there\nline\\n\\ back\rslash \xE4\xBD\xA0\xE5\xA5\xBD";
  prefs().SetInt("audioSwitch", 1);
  prefs().SetInt("negative", std::numeric_limits<int>::min());
  prefs().SetFloat("volume", 0.1f);
  prefs().SetFloat("tiny", 1e-30f);
  prefs().SetString("name", awkward);
  prefs().SetString(awkward, "key with everything");
  prefs().SetString("", "");
  // The length is given because a plain literal would end at the zero byte and store just "a".
  prefs().SetString("nul", std::string("a\0b", 3));
  Reload();
  EXPECT_EQ(prefs().GetInt("audioSwitch"), 1);
  EXPECT_EQ(prefs().GetInt("negative"), std::numeric_limits<int>::min());
  EXPECT_EQ(prefs().GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs().GetFloat("tiny"), 1e-30f);
  EXPECT_EQ(prefs().GetString("name"), awkward);
  EXPECT_EQ(prefs().GetString(awkward), "key with everything");
  EXPECT_TRUE(prefs().HasKey(""));
  EXPECT_EQ(prefs().GetString("nul"), std::string("a\0b", 3));
  EXPECT_FALSE(Files::Exists(File() + ".tmp"));
  EXPECT_TRUE(_log.empty()) << _log;
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheFallback) {
  prefs().SetFloat("volume", 0.5f);
  EXPECT_FALSE(prefs().HasKey("teachbt3"));
  EXPECT_EQ(prefs().GetInt("teachbt3"), 0);
  EXPECT_EQ(prefs().GetInt("teachbt3", 7), 7);
  EXPECT_EQ(prefs().GetInt("volume", -1), -1);
  EXPECT_EQ(prefs().GetString("volume", "none"), "none");
  prefs().SetInt("volume", 2);  // a key holds one value of one type
  Reload();
  EXPECT_EQ(prefs().GetInt("volume"), 2);
  EXPECT_EQ(prefs().GetFloat("volume", -1.0f), -1.0f);
}

TEST_F(PrefsTest, DeletesAreWrittenThrough) {
  prefs().SetInt("a", 1);
  prefs().SetInt("b", 2);
  prefs().DeleteKey("a");
  prefs().DeleteKey("never there");
  Reload();
  EXPECT_FALSE(prefs().HasKey("a"));
  EXPECT_EQ(prefs().GetInt("b"), 2);
  prefs().DeleteAll();
  Reload();
  EXPECT_FALSE(prefs().HasKey("b"));
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideOnceAndTheStoreStartsEmpty) {
  const std::string header = "skysplit-prefs 1\n";
  for (const std::string& bytes : {
           std::string(""),
           std::string("\x00\x01garbage", 9),
           std::string("skysplit-prefs 2\nint\ta\t1\n"),
           header + "int\ta\t1",                // cut off mid-line
           header + "int\ta\t12x\n",
           header + "float\ta\tpoint five\n",
           header + "string\ta\tbad \\q escape\n",
           header + "string\tno value\n",
           header + "int\ta\t1\textra\n",
           header + "bool\ta\ttrue\n",
           header + "int\ta\t99999999999\n",
       }) {
    SCOPED_TRACE(bytes);
    // Frees the plain name for this case; with an older copy in place, the damaged file would go
    // to a numbered name instead.
    fs::remove(File() + ".corrupt");
    WriteFile(bytes);
    _log.clear();
    Reload();
    EXPECT_FALSE(prefs().HasKey("a"));
    EXPECT_EQ(Lines(), 1);
    EXPECT_NE(_log.find(File()), std::string::npos) << _log;
    ASSERT_TRUE(Files::Exists(File() + ".corrupt"));
    EXPECT_EQ(Files::Read(File() + ".corrupt"), bytes);
    EXPECT_FALSE(Files::Exists(File()));
  }
  // The next change writes a sound file again; a second damaged file does not replace the first.
  prefs().SetInt("fresh", 1);
  Reload();
  EXPECT_EQ(prefs().GetInt("fresh"), 1);
  // The last case of the loop left its .corrupt file behind, so this one gets the suffix
  // .corrupt.1.
  WriteFile("junk");
  Reload();
  EXPECT_TRUE(Files::Exists(File() + ".corrupt.1"));
}

TEST_F(PrefsTest, AFailedWriteIsLoggedAndTheValueKeptForThisRun) {
  fs::create_directory(File() + ".tmp");  // the atomic write's temporary can't be made
  prefs().SetInt("ausicSwitch", 1);
  EXPECT_NE(_log.find("cannot write the preferences"), std::string::npos) << _log;
  EXPECT_EQ(prefs().GetInt("ausicSwitch"), 1);
  EXPECT_FALSE(prefs().Save());
  // The blocking directory is empty, so remove can delete it, and the retry then writes the value
  // still held in memory.
  fs::remove(File() + ".tmp");
  EXPECT_TRUE(prefs().Save());
  Reload();
  EXPECT_EQ(prefs().GetInt("ausicSwitch"), 1);
}

}  // namespace
}  // namespace sky
