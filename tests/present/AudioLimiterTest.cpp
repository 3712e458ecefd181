// The master limiter: quiet sound passes untouched, a sum far past full scale leaves at the
// ceiling, the gain comes back after a loud moment, and a recorded mix is what the limiter let out.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "engine/audio/MasterLimiter.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/io/Files.h"
#include "engine/io/WaveFile.h"

namespace sky {
namespace {

constexpr int kRate = 44100;

// Channels are interleaved and all carry the same tone: dividing the index by the channel count
// gives samples 0 and 1 of a stereo buffer the same moment in time.
std::vector<float> Tone(float p_amplitude, float p_seconds, int p_channels = 1) {
  std::vector<float> out(static_cast<size_t>(p_seconds * kRate) * static_cast<size_t>(p_channels));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = p_amplitude * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * static_cast<float>(i / p_channels) / kRate);
  return out;
}

float Peak(const std::vector<float>& p_samples, size_t p_from = 0) {
  float peak = 0.0f;
  for (size_t i = p_from; i < p_samples.size(); ++i) peak = std::max(peak, std::fabs(p_samples[i]));
  return peak;
}

TEST(AudioLimiterTest, QuietSoundPassesUntouched) {
  MasterLimiter limiter(kRate);
  const std::vector<float> in = Tone(0.6f, 0.5f, 2);
  std::vector<float> out = in;
  // Process counts frames, not floats, so a stereo buffer passes half its size. The comparison
  // below is exact, which means the gain has to stay at precisely 1.
  limiter.Process(out.data(), out.size() / 2, 2);
  EXPECT_EQ(out, in);
}

TEST(AudioLimiterTest, ALoudSumLeavesAtTheCeilingAndTheGainComesBack) {
  MasterLimiter limiter(kRate);
  std::vector<float> loud = Tone(2.5f, 0.5f);
  limiter.Process(loud.data(), loud.size(), 1);
  EXPECT_LE(Peak(loud), MasterLimiter::kCeiling + 1e-6f);
  // The lower bound matters as much as the ceiling: a limiter that turned the tone down too far,
  // or to silence, would pass the check above.
  EXPECT_GT(Peak(loud), MasterLimiter::kCeiling - 0.01f);
  // The input peak is taken before any gain, so it is compared with a fresh copy of the tone; loud
  // itself was overwritten in place.
  EXPECT_FLOAT_EQ(limiter.peakIn(), Peak(Tone(2.5f, 0.5f)));
  // The same limiter goes on, so this tone starts under the gain the loud one left behind. Only
  // the last tenth of a second is measured, 4410 samples or 44 cycles, after 1.9 s of recovery.
  std::vector<float> after = Tone(0.5f, 2.0f);
  limiter.Process(after.data(), after.size(), 1);
  EXPECT_NEAR(Peak(after, after.size() - kRate / 10), 0.5f, 0.01f) << "the gain stayed down";
}

TEST(AudioLimiterTest, ARecordedMixOfManyLoudVoicesNeverReachesFullScale) {
  const auto dir = std::filesystem::temp_directory_path() / ("sky-limiter-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string clip = (dir / "loud.wav").string();
  ASSERT_TRUE(Files::WriteAtomic(clip, WaveFile::Encode(Tone(0.95f, 1.0f), kRate)));
  double now = 0.0;
  const std::string file = (dir / "mix.wav").string();
  {
    // The device reads its time from now through the reference, so the test moves time by
    // assigning to it. The inner scope destroys the device before the file is read back.
    RecordingAudioDevice device(file, [&] { return now; });
    float length = 0.0f;
    std::string error;
    const auto id = device.LoadClip(clip, length, error);
    ASSERT_NE(id, AudioDevice::kNoClip) << error;
    EXPECT_NEAR(length, 1.0f, 1e-3f);
    // Whole cycles of the tone apart, so the voices add up instead of cancelling.
    for (int i = 0; i < 8; ++i) {
      device.Play(id, 1.0f, false);
      // The eight starts lie within 7 * 4 / 440 = 0.064 s, so the one-second clips overlap nearly
      // throughout and can add up to about 8 * 0.95 = 7.6.
      now += 4.0 / 440.0;
    }
    // The last voice ends at about 1.064 s, so the mix runs on into silence; its expected size is
    // 1.5 * 44100 = 66150 samples, one per frame.
    now = 1.5;
    device.CatchUp();
    EXPECT_GT(device.limiter().peakIn(), 1.0f) << "eight loud voices sum past full scale before the limiter";
  }
  const auto mix = WaveFile::Decode(*Files::Read(file));
  ASSERT_TRUE(mix);
  EXPECT_EQ(mix->samples.size(), static_cast<size_t>(1.5 * kRate));
  // The tolerance is wider than for the buffer in memory, because these samples went through a WAV
  // file and back.
  EXPECT_LE(Peak(mix->samples), MasterLimiter::kCeiling + 1e-3f);
  EXPECT_GT(Peak(mix->samples), 0.8f);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sky
