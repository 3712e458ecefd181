/*
 * Damages or removes single files in a temporary copy of the assets and checks that
 * FirstBrokenAsset names the file, and that the program refuses to start without a table. SetUp
 * points the shared Resources roots at the copy and TearDown points them back, so the shipped
 * files are never touched and later tests read them again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/src/App.h"
#include "app/src/AssetCheck.h"
#include "app/src/Boot.h"
#include "engine/io/Resources.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped assets in which one file is damaged.
class BrokenAssets : public ::testing::Test {
 public:
  void SetUp() override {
    RegisterAllComponents();  // templates name them
    _dir = fs::temp_directory_path() / ("sky-broken-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so the copy starts from an
    // empty directory.
    fs::remove_all(_dir);
    fs::create_directories(_dir);
    fs::copy(SKYSPLIT_TEST_ASSETS, _dir / "assets", fs::copy_options::recursive);
    Resources::Instance().SetRoots({(_dir / "assets").string(), SKYSPLIT_TEST_COOKED});
  }
  void TearDown() override {
    // Resources outlives the fixture, so its roots are put back before the directory they name is
    // deleted.
    Resources::Instance().SetRoots({SKYSPLIT_TEST_ASSETS, SKYSPLIT_TEST_COOKED});
    fs::remove_all(_dir);
  }
  fs::path File(const std::string& p_path) const { return _dir / "assets" / p_path; }
  void Truncate(const std::string& p_path) { fs::resize_file(File(p_path), fs::file_size(File(p_path)) / 2); }
  void Zero(const std::string& p_path) {
    // The size is read before the stream opens, because opening for writing empties the file. The
    // result is as long as the original but holds only zero bytes.
    const auto size = fs::file_size(File(p_path));
    std::ofstream(File(p_path), std::ios::binary) << std::string(size, '\0');
  }

  fs::path _dir;
};

// The baseline for the other tests: with nothing damaged, no file may be reported.
TEST_F(BrokenAssets, TheShippedOnesAreWhole) { EXPECT_EQ(FirstBrokenAsset(), std::nullopt); }

TEST_F(BrokenAssets, ADamagedTableOrTemplateIsNamed) {
  struct Case {
    const char* file;
    void (BrokenAssets::*damage)(const std::string&);
  };
  const Case cases[] = {{"Config/LevelConfig.xml", &BrokenAssets::Truncate},
                        {"Config/GoldConfig.xml", &BrokenAssets::Zero},
                        {"Enemy/Enemy001.xml", &BrokenAssets::Truncate},
                        {"Ui/Canvas.xml", &BrokenAssets::Zero}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string original = (File(c.file).string() + ".whole");
    fs::copy_file(File(c.file), original);
    (this->*c.damage)(c.file);
    const auto broken = FirstBrokenAsset();
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find(File(c.file).string()), std::string::npos) << *broken;
    // The rename replaces the damaged file with its backup, so the next case again has just one
    // broken file and the report can't name an earlier one.
    fs::rename(original, File(c.file));
  }
}

TEST_F(BrokenAssets, AMissingTableStopsTheBootWithExitOne) {
  fs::remove(File("Config/StringConfig.xml"));
  const auto broken = FirstBrokenAsset();
  ASSERT_TRUE(broken);
  EXPECT_NE(broken->find("Config/StringConfig.xml"), std::string::npos) << *broken;
  std::vector<std::string> args = {"skysplit", "--headless", "--frames", "1", "--data-dir", (_dir / "data").string()};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  testing::internal::CaptureStderr();
  EXPECT_EQ(App::Main(static_cast<int>(argv.size()), argv.data()), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("StringConfig.xml is missing"), std::string::npos) << err;
}

}  // namespace
}  // namespace sky
