/*
 * Runs the SDL audio device on short silent clips and checks loading, the life of its voices, the
 * choice of device by setting, and playing through an AudioSource. Most tests open a device of
 * their own and call it directly; the last two install one as the current device. Voices here end
 * by the real clock, not by scene steps, so waiting for an end means polling with a time limit.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/SdlAudio.h"
#include "engine/io/Settings.h"
#include "tests/present/AudioFixture.h"

namespace sky::test {
namespace {

// The SDL_mixer device on SDL's dummy driver: real mixing, no sound card, in real time.
class AudioSdlTest : public AudioFixture {
 protected:
  AudioSdlTest() {
    // The final 0 keeps a driver already chosen in the environment. This has to be set before
    // Open, as SDL reads it when its audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Settings::Instance().Define("audio", "auto", "sound device");
  }
  // The settings are shared by the whole process, so a mode set by one test would otherwise reach
  // the next.
  ~AudioSdlTest() override { Settings::Instance().ResetOverrides(); }

  std::unique_ptr<SdlAudio> Open() {
    std::string error;
    std::unique_ptr<SdlAudio> device = SdlAudio::Open(error);
    // ASSERT can't be used in a function that returns a value, so a failure is recorded here and
    // callers check for null before using the device.
    EXPECT_NE(device, nullptr) << error;
    return device;
  }

  /// A fresh clip of p_seconds loaded on p_device; its length as the device measured it in p_length.
  AudioDevice::ClipId LoadOn(SdlAudio& p_device, double p_seconds, float* p_length = nullptr) {
    // The device takes a path on disk, unlike AudioClip::Load, so the root and the ".wav" ending
    // are added to the resource path.
    const std::string file = (_root / (WriteClip(UniquePath("Sdl"), p_seconds) + ".wav")).string();
    float length = 0.0f;
    std::string error;
    const AudioDevice::ClipId clip = p_device.LoadClip(file, length, error);
    EXPECT_NE(clip, AudioDevice::kNoClip) << error;
    if (p_length) *p_length = length;
    return clip;
  }

  // Returns as soon as the voice ends; p_time only bounds the wait. The voice is asked once more
  // after the loop, so one that ended right at the limit still counts.
  static bool EndsWithin(const AudioDevice& p_device, AudioDevice::VoiceId p_voice, std::chrono::milliseconds p_time) {
    const auto until = std::chrono::steady_clock::now() + p_time;
    while (p_device.IsPlaying(p_voice) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !p_device.IsPlaying(p_voice);
  }
};

TEST_F(AudioSdlTest, LoadsClipsAtTheirLengthAndPlaysStopsAndLoops) {
  std::unique_ptr<SdlAudio> device = Open();
  ASSERT_NE(device, nullptr);
  float length = 0.0f;
  const AudioDevice::ClipId clip = LoadOn(*device, 0.25, &length);
  EXPECT_NEAR(length, 0.25f, 0.001f);

  const AudioDevice::VoiceId once = device->Play(clip, 0.5f, false);
  EXPECT_TRUE(device->IsPlaying(once));
  device->Stop(once);
  EXPECT_FALSE(device->IsPlaying(once));

  const AudioDevice::VoiceId looping = device->Play(clip, 1.0f, true);
  // Ten milliseconds of sound, started after the looping voice: once it has ended, mixing has
  // demonstrably moved on while the loop kept playing.
  const AudioDevice::VoiceId tick = device->Play(LoadOn(*device, 0.01), 1.0f, false);
  EXPECT_TRUE(EndsWithin(*device, tick, std::chrono::seconds(3))) << "a clip played through ends by itself";
  EXPECT_TRUE(device->IsPlaying(looping)) << "while a looping one goes on";
  device->Stop(looping);
  EXPECT_FALSE(device->IsPlaying(looping));
  EXPECT_FALSE(device->IsPlaying(once)) << "an old id never names the voice that took its channel";
}

TEST_F(AudioSdlTest, MoreVoicesThanChannelsAtFirstAllSound) {
  std::unique_ptr<SdlAudio> device = Open();
  ASSERT_NE(device, nullptr);
  const AudioDevice::ClipId clip = LoadOn(*device, 0.1);
  std::vector<AudioDevice::VoiceId> voices;
  // SDL_mixer starts with 8 channels, so 40 voices need the device to add more. They loop so that
  // none can end before the check.
  for (int i = 0; i < 40; ++i) voices.push_back(device->Play(clip, 0.1f, true));
  for (AudioDevice::VoiceId voice : voices) EXPECT_TRUE(device->IsPlaying(voice));
}

TEST_F(AudioSdlTest, UnreadableFilesSayWhy) {
  std::unique_ptr<SdlAudio> device = Open();
  ASSERT_NE(device, nullptr);
  float length = 0.0f;
  std::string error;
  EXPECT_EQ(device->LoadClip((_root / "nothing.wav").string(), length, error), AudioDevice::kNoClip);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(device->Play(AudioDevice::kNoClip, 1.0f, false), AudioDevice::kNoVoice);
}

TEST_F(AudioSdlTest, TheSettingPicksTheDeviceAndNeverFailsTheRun) {
  struct Case {
    const char* mode;
    bool headless;
    const char* device;
  };
  // An explicit mode wins over headless; only "auto" looks at it. An unknown mode falls back to
  // the null device and is logged, once.
  const Case cases[] = {
      {"auto", true, "null"},  // headless runs repeat exactly
      {"auto", false, "SDL"}, {"sdl", true, "SDL"}, {"null", false, "null"}, {"loud", false, "null"},
  };
  for (const Case& c : cases) {
    Settings::Instance().Set("audio", c.mode);
    SdlAudio::InstallFromSettings(c.headless);
    EXPECT_STREQ(AudioDevice::Current().name(), c.device) << c.mode << (c.headless ? " headless" : "");
  }
  EXPECT_EQ(LogLines("setting audio is \"loud\""), 1) << _log;
}

TEST_F(AudioSdlTest, SourcesPlayOnTheSdlDevice) {
  std::unique_ptr<SdlAudio> device = Open();
  ASSERT_NE(device, nullptr);
  // From here on sources play on this device and the fixture's _probe is no longer the current
  // one. Installing comes first so that the clip is loaded and played here.
  AudioDevice::Install(std::move(device));
  AudioClip* clip = AudioClip::Load(WriteClip(UniquePath("Source"), 0.5));
  ASSERT_NE(clip, nullptr) << _log;
  AudioSource* source = _scene.CreateNode("Speaker")->AddComponent<AudioSource>();
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->SetMute(true);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace sky::test
