#pragma once
// A sandbox for the audio tests: a scene to step, a resource root of its own in which clips of a
// chosen length are written, and a probe device (the null device's book-keeping, with what it
// was asked to do recorded) made current for the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/io/WaveFile.h"

namespace sky::test {

constexpr float kFrame = 1.0f / 60.0f;

class ProbeDevice : public AudioDevice {
 public:
  const char* name() const override { return "probe"; }
  ClipId LoadClip(const std::string& p_file, float& p_length, std::string& p_error) override {
    ++loads;
    return _inner.LoadClip(p_file, p_length, p_error);
  }
  VoiceId Play(ClipId p_clip, float p_volume, bool p_loop) override {
    const VoiceId voice = _inner.Play(p_clip, p_volume, p_loop);
    volumes[voice] = p_volume;
    lastVoice = voice;
    return voice;
  }
  void Stop(VoiceId p_voice) override { _inner.Stop(p_voice); }
  void SetVolume(VoiceId p_voice, float p_volume) override { volumes[p_voice] = p_volume; }
  bool IsPlaying(VoiceId p_voice) const override { return _inner.IsPlaying(p_voice); }

  /// What the last voice started is heard at.
  float heard() const { return volumes.at(lastVoice); }

  int loads = 0;
  VoiceId lastVoice = kNoVoice;
  std::map<VoiceId, float> volumes;

 private:
  NullAudioDevice _inner;
};

class AudioFixture : public ::testing::Test {
 public:
  /// An Ogg stream of two pages: the first with a Vorbis (or Opus, pre-skip 312) identification
  /// header at p_rate, the last giving the stream's sample count p_granule.
  static std::string OggBytes(bool p_opus, uint32_t p_rate, uint64_t p_granule);

 protected:
  AudioFixture() : _oldRoots(Resources::Instance().roots()) {
    static int sandboxes = 0;
    _root = std::filesystem::temp_directory_path() /
            ("sky-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++sandboxes));
    std::filesystem::create_directories(_root / "Audio");
    Resources::Instance().SetRoots({_root.string()});
    auto probe = std::make_unique<ProbeDevice>();
    _probe = probe.get();
    AudioDevice::Install(std::move(probe));
    Log::Capture(&_log);
    Log::SetQuiet(true);
  }
  ~AudioFixture() override {
    Log::Capture(nullptr);
    Log::SetQuiet(false);
    AudioDevice::Install(nullptr);
    Resources::Instance().SetRoots(_oldRoots);
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
  }

  /// A resource path no other test has used: clips are cached for the whole run by path.
  static std::string UniquePath(const std::string& p_stem) {
    static int made = 0;
    return "Audio/" + p_stem + "_" + std::to_string(++made);
  }

  /// Writes a silent WAV clip of p_seconds at p_path (".wav" added) and returns the path.
  std::string WriteClip(const std::string& p_path, double p_seconds) {
    const std::vector<float> samples(static_cast<size_t>(p_seconds * 44100.0 + 0.5), 0.0f);
    EXPECT_TRUE(Files::WriteAtomic((_root / (p_path + ".wav")).string(), WaveFile::Encode(samples, 44100)));
    return p_path;
  }

  void Step(int p_frames) {
    for (int i = 0; i < p_frames; ++i) _scene.Step(kFrame);
  }

  /// Lines of the log that contain p_text.
  int LogLines(const std::string& p_text) const {
    int count = 0;
    for (size_t at = _log.find(p_text); at != std::string::npos; at = _log.find(p_text, at + 1)) ++count;
    return count;
  }

  std::vector<std::string> _oldRoots;
  std::filesystem::path _root;
  ProbeDevice* _probe = nullptr;
  std::string _log;
  Scene _scene;
};

inline std::string AudioFixture::OggBytes(bool p_opus, uint32_t p_rate, uint64_t p_granule) {
  auto number = [](std::string& p_out, uint64_t p_value, int p_bytes) {
    for (int i = 0; i < p_bytes; ++i, p_value >>= 8) p_out.push_back(static_cast<char>(p_value & 0xff));
  };
  auto page = [&](uint64_t p_position, const std::string& p_packet) {
    std::string out = "OggS";
    out.push_back('\0');  // version
    out.push_back('\2');  // header type
    number(out, p_position, 8);
    out += std::string(12, '\0');  // serial, sequence, checksum
    out.push_back('\1');
    out.push_back(static_cast<char>(p_packet.size()));
    return out + p_packet;
  };
  std::string head;
  if (p_opus) {
    head = "OpusHead";
    head.push_back('\1');
    head.push_back('\2');
    number(head, 312, 2);
    number(head, p_rate, 4);
    head += std::string(3, '\0');
  } else {
    head = "\1vorbis";
    number(head, 0, 4);
    head.push_back('\2');
    number(head, p_rate, 4);
    head += std::string(15, '\0');
  }
  return page(0, head) + page(p_granule, std::string(40, 'x'));
}

}  // namespace sky::test
