/*
 * Checks moving a file without replacing: a taken target is refused with both files untouched, a
 * free one is moved to, and a missing source and a real failure get outcomes of their own. Each
 * test works in a temp folder named after it, which is built before the test and removed after.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"

namespace sky {
namespace {

class FilesMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("skysplit_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short may have left files here, and an old "to" would turn the expected
    // Moved into TargetExists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const char* p_name) const { return (dir / p_name).string(); }

  std::filesystem::path dir;
};

TEST_F(FilesMoveTest, MovesOnlyWhereNothingIsInTheWay) {
  ASSERT_TRUE(Files::WriteAtomic(Path("from"), "new"));
  ASSERT_TRUE(Files::WriteAtomic(Path("kept"), "old"));
  EXPECT_EQ(Files::MoveWithoutReplacing(Path("from"), Path("kept")), Files::MoveOutcome::TargetExists);
  EXPECT_EQ(Files::Read(Path("kept")), "old");
  EXPECT_EQ(Files::Read(Path("from")), "new");

  EXPECT_EQ(Files::MoveWithoutReplacing(Path("from"), Path("to")), Files::MoveOutcome::Moved);
  EXPECT_EQ(Files::Read(Path("to")), "new");
  EXPECT_FALSE(Files::Exists(Path("from")));
  // The move above took "from" away, so this call finds no source.
  EXPECT_EQ(Files::MoveWithoutReplacing(Path("from"), Path("other")), Files::MoveOutcome::SourceMissing);
}

TEST_F(FilesMoveTest, FailureSaysWhy) {
  ASSERT_TRUE(Files::WriteAtomic(Path("from"), "x"));
  std::string error;
  // A file where a folder should be: neither "exists" nor "missing", so the caller must stop.
  EXPECT_EQ(Files::MoveWithoutReplacing(Path("from"), Path("from") + "/to", &error), Files::MoveOutcome::Failed);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(Files::Exists(Path("from")));
}

}  // namespace
}  // namespace sky
