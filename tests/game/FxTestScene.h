#pragma once
// A small scene for the sound and effect managers: a "God" node carrying the audio and effect
// managers as the boot attaches them, a private data directory for the audio switches, the
// shipped (cooked) clips and effect templates, and a device that counts what it is asked to play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/fx/AudioManager.h"
#include "game/fx/EffectManager.h"

namespace sky::test {

/// The null device's book-keeping, with the starts and volumes it was asked for.
class CountingDevice : public AudioDevice {
 public:
  const char* name() const override { return "counting"; }
  ClipId LoadClip(const std::string& p_file, float& p_length, std::string& p_error) override {
    return _inner.LoadClip(p_file, p_length, p_error);
  }
  VoiceId Play(ClipId p_clip, float p_volume, bool p_loop) override {
    ++starts;
    lastVolume = p_volume;
    return _inner.Play(p_clip, p_volume, p_loop);
  }
  void Stop(VoiceId p_voice) override { _inner.Stop(p_voice); }
  void SetVolume(VoiceId /*p_voice*/, float p_volume) override { lastVolume = p_volume; }
  bool IsPlaying(VoiceId p_voice) const override { return _inner.IsPlaying(p_voice); }

  int starts = 0;
  float lastVolume = -1.0f;

 private:
  NullAudioDevice _inner;
};

class FxTestScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "skysplit-fx-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) FAIL() << "no temporary directory";
    _dir = pattern;
    Prefs::Instance().Open(_dir);
    auto device = std::make_unique<CountingDevice>();
    _device = device.get();
    AudioDevice::Install(std::move(device));
    Log::SetQuiet(true);
    Log::Capture(&log);
    Time::Reset();
    _scene = std::make_unique<Scene>();
    god = _scene->CreateNode("God");
    audio = god->AddComponent<AudioManager>();
    effects = god->AddComponent<EffectManager>();
  }

  void TearDown() override {
    _scene.reset();
    Time::Reset();
    AudioDevice::Install(nullptr);
    Log::Capture(nullptr);
    Log::SetQuiet(false);
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
  }

  void Frames(int p_count) {
    for (int i = 0; i < p_count; ++i) _scene->Step(kFrame);
  }
  /// Runs frames until p_seconds of game time have passed.
  void Seconds(float p_seconds) {
    const double end = Time::time() + p_seconds - 1e-6;
    while (Time::time() < end) _scene->Step(kFrame);
  }

  Scene& scene() { return *_scene; }
  CountingDevice& device() { return *_device; }

  Node* god = nullptr;
  AudioManager* audio = nullptr;
  EffectManager* effects = nullptr;
  std::string log;

 private:
  std::string _dir;
  CountingDevice* _device = nullptr;
  std::unique_ptr<Scene> _scene;
};

}  // namespace sky::test
