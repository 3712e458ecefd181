#pragma once
// The sound device on SDL_mixer: clips decoded whole into memory (WAV and OGG), each voice on a
// mixer channel of its own, more channels made when all are busy.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace sky {

class MasterLimiter;

class SdlAudio : public AudioDevice {
 public:
  /// Opens the system's sound device; null with p_error saying why when there is none. SDL_mixer
  /// serves one device per process, so at most one of these is open at a time.
  static std::unique_ptr<SdlAudio> Open(std::string& p_error);
  /// Makes current the device the "audio" setting asks for: "sdl", "null", or "auto" (the sound
  /// device when windowed, the null device headless so runs repeat exactly). A sound device
  /// that won't open leaves the null device current, said once in the log; never fails.
  static void InstallFromSettings(bool p_headless);
  /// The values the "audio" setting takes: auto, sdl, null, or record:FILE (the mix a headless
  /// run would sound, written to FILE when the device goes).
  static bool AcceptsMode(const std::string& p_mode);

  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  const char* name() const override { return "SDL"; }
  ClipId LoadClip(const std::string& p_file, float& p_length, std::string& p_error) override;
  VoiceId Play(ClipId p_clip, float p_volume, bool p_loop) override;
  void Stop(VoiceId p_voice) override;
  void SetVolume(VoiceId p_voice, float p_volume) override;
  bool IsPlaying(VoiceId p_voice) const override;

  /// What is missing of a WAV file cut off before the end its header gives, or nothing.
  static std::optional<std::string> WavCutOff(const std::string& p_file);

 private:
  SdlAudio(double p_bytesPerSecond, int p_rate);
  /// SDL's audio and the mixer opened with the libraries' own probing kept off the terminal.
  static bool OpenMixer(std::string& p_error);
  /// The channel that p_voice still owns, or -1.
  int ChannelOf(VoiceId p_voice) const;
  int FreeChannel();

  double _bytesPerSecond;
  std::vector<Mix_Chunk*> _chunks;     // by clip id
  std::vector<std::string> _files;     // by clip id, for the messages
  std::vector<uint32_t> _generations;  // by channel: bumped at each Play on it
  bool _warnedFull = false;
  std::unique_ptr<MasterLimiter> _limiter;  // the mixer's thread runs it after each mix
};

}  // namespace sky
