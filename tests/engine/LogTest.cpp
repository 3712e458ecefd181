#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/Log.h"

namespace sky {
namespace {

std::string Contents(const std::filesystem::path& p_path) {
  std::ifstream file(p_path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(LogFile, AWarningReachesTheFileAtOnceWithEverythingBeforeIt) {
  // Chatter may wait in memory for a while; a warning must not, nor what led up to it.
  const auto dir = std::filesystem::temp_directory_path() / "skysplit_log_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto path = dir / "skysplit.log";
  Log::SetQuiet(true);
  Log::SetFile(path.string());
  Log::Debug("first {}", 1);
  Log::Debug("second {}", 2);
  Log::Warning("trouble {}", 3);
  const std::string written = Contents(path);
  Log::SetFile("");
  Log::SetQuiet(false);
  EXPECT_NE(written.find("[debug] first 1\n[debug] second 2\n[warning] trouble 3\n"), std::string::npos) << written;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sky
