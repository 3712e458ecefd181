#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/backend/SdlAudio.h"

namespace sky {
namespace {

namespace fs = std::filesystem;

// SDL plays a WAV that ends early without a word; the header's length tells it was cut.
TEST(AudioCutOff, AClipCutOffBeforeItsEndIsReportedAndAWholeOneIsNot) {
  const fs::path whole = fs::path(SKYSPLIT_TEST_COOKED) / "Audio" / "bgmusic.wav";
  ASSERT_TRUE(fs::exists(whole));
  EXPECT_EQ(SdlAudio::WavCutOff(whole.string()), std::nullopt);
  const fs::path cut = fs::temp_directory_path() / ("sky-cut-" + std::to_string(::getpid()) + ".wav");
  fs::copy_file(whole, cut, fs::copy_options::overwrite_existing);
  fs::resize_file(cut, fs::file_size(cut) / 2);
  const auto report = SdlAudio::WavCutOff(cut.string());
  fs::remove(cut);
  ASSERT_TRUE(report);
  EXPECT_NE(report->find("data chunk holds"), std::string::npos) << *report;
}

}  // namespace
}  // namespace sky
