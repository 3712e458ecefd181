// A face file damaged after it was found: the labels' fonts come from the next face fontconfig
// ranks for the same texts, said once. Fontconfig is pointed at a private configuration over two
// copies of the installed CJK face, so the damage is done to a copy.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/backend/FontLibrary.h"
#include "engine/io/Log.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCjkFace = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kLatinFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontFallback : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kCjkFace) || !fs::exists(kLatinFace)) GTEST_SKIP() << "needs fonts-noto-cjk and fonts-dejavu-core";
    std::string pattern = (fs::temp_directory_path() / "skysplit-fonts-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    _dir = pattern;
    for (const char* copy : {"a", "b"}) {
      fs::create_directories(_dir / copy);
      fs::copy_file(kCjkFace, _dir / copy / "NotoSansCJK-Regular.ttc");
    }
    fs::copy_file(kLatinFace, _dir / "a" / "DejaVuSans.ttf");
    std::ofstream(_dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" << (_dir / "a").string()
                                       << "</dir>\n  <dir>" << (_dir / "b").string() << "</dir>\n  <cachedir>"
                                       << (_dir / "cache").string() << "</cachedir>\n</fontconfig>\n";
    const char* before = std::getenv("FONTCONFIG_FILE");
    if (before) _before = before;
    ::setenv("FONTCONFIG_FILE", (_dir / "fonts.conf").c_str(), 1);
    Log::SetQuiet(true);
    Log::Capture(&_log);
  }
  void TearDown() override {
    Log::Capture(nullptr);
    Log::SetQuiet(false);
    if (_before.empty()) ::unsetenv("FONTCONFIG_FILE");
    else ::setenv("FONTCONFIG_FILE", _before.c_str(), 1);
    std::error_code ignored;
    if (!_dir.empty()) fs::remove_all(_dir, ignored);
  }

  fs::path _dir;
  std::string _before, _log;
};

TEST_F(FontFallback, ATruncatedMainFaceGivesWayToTheNextFaceThatCoversTheTextsLoggedOnce) {
  FontLibrary fonts;
  const std::string found = fonts.file(0, false);
  ASSERT_EQ(found.rfind(_dir.string(), 0), 0u) << "the private configuration was not used: " << found;
  // Cut to its first few kilobytes, as a broken download or a full disk leaves it.
  fs::resize_file(found, 4096);
  EXPECT_NE(fonts.Get(0, 32, false, 0), nullptr);
  const std::string now = fonts.file(0, false);
  EXPECT_NE(now, found);
  EXPECT_EQ(now.rfind(_dir.string(), 0), 0u) << now;
  EXPECT_NE(fonts.Get(0, 48, false, 2), nullptr) << "other sizes open from the replacement";
  size_t said = 0;
  for (size_t at = _log.find("sets its texts instead"); at != std::string::npos;
       at = _log.find("sets its texts instead", at + 1))
    ++said;
  EXPECT_EQ(said, 1u) << _log;
  EXPECT_NE(fonts.Get(1, 32, false, 0), nullptr) << "the Latin face is untouched";
}

}  // namespace
}  // namespace sky
