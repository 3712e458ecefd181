// The desk player's preferences read back safely: volumes out of range are clamped and a
// language or steering the game doesn't know is dropped, each with one log line, at the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "game/core/DesktopPrefs.h"

namespace sky {
namespace {

// Stores preferences in a new temporary folder and checks what DesktopPrefs makes of them. Bad
// values are written straight through Prefs, since the setters of DesktopPrefs may clamp them, and
// Check then repairs the stored entries. The captured log is counted by lines, so a repair that
// says too much or nothing fails the test.
class DesktopPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "skysplit-desk-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real folder
    // name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    Prefs::Instance().Open(_dir);
    Log::Capture(&_log);
    Log::SetQuiet(true);
  }
  void TearDown() override {
    Log::Capture(nullptr);
    Log::SetQuiet(false);
    std::filesystem::remove_all(_dir);
  }
  int Lines() const { return static_cast<int>(std::count(_log.begin(), _log.end(), '\n')); }

  std::string _dir;
  std::string _log;
};

TEST_F(DesktopPrefsTest, BadEntriesAreFixedAtTheCheckWithOneLineEach) {
  Prefs& prefs = Prefs::Instance();
  prefs.SetInt(DesktopPrefs::MUSIC_VOLUME, 250);
  prefs.SetInt(DesktopPrefs::EFFECT_VOLUME, -3);
  prefs.SetString(DesktopPrefs::LANGUAGE, "klingon");
  prefs.SetInt(DesktopPrefs::STEERING, 7);
  DesktopPrefs::Check();
  // Four bad entries, four lines; the reads below must add none.
  EXPECT_EQ(Lines(), 4) << _log;
  EXPECT_EQ(DesktopPrefs::MusicVolume(), 100);
  EXPECT_EQ(DesktopPrefs::EffectVolume(), 0);
  EXPECT_EQ(DesktopPrefs::Language(), "");
  EXPECT_EQ(DesktopPrefs::steering(), DesktopPrefs::Steering::Relative);
  DesktopPrefs::Check();
  EXPECT_EQ(Lines(), 4) << "fixed once, quiet afterwards";
}

TEST_F(DesktopPrefsTest, GoodEntriesPassQuietlyAndNothingStoredMeansFullVolume) {
  // Read before anything is stored, so this is the default.
  EXPECT_EQ(DesktopPrefs::MusicVolume(), 100);
  DesktopPrefs::SetEffectVolume(130);
  EXPECT_EQ(DesktopPrefs::EffectVolume(), 100) << "stored clamped";
  DesktopPrefs::SetMusicVolume(40);
  DesktopPrefs::SetSteering(DesktopPrefs::Steering::Follow);
  Prefs::Instance().SetString(DesktopPrefs::LANGUAGE, "zh-Hant");
  DesktopPrefs::Check();
  // The setter had already brought 130 down to 100, so Check finds nothing to repair.
  EXPECT_EQ(Lines(), 0) << _log;
  EXPECT_EQ(DesktopPrefs::MusicVolume(), 40);
  EXPECT_EQ(DesktopPrefs::Language(), "zh-Hant");
  EXPECT_EQ(DesktopPrefs::steering(), DesktopPrefs::Steering::Follow);
}

}  // namespace
}  // namespace sky
