#pragma once
// A device with no speaker that mixes what it is asked to play, through the master limiter, into a
// WAV file, in step with the frame clock. It makes the loudness of a real run something to measure:
// `--audio record:FILE` plays a level headless and keeps the mix a player would have heard.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MasterLimiter.h"

namespace sky {

class RecordingAudioDevice : public AudioDevice {
 public:
  static constexpr int kRate = 44100;

  /// Writes to p_file when it goes; p_clock gives seconds, by default the frame clock's real time.
  explicit RecordingAudioDevice(std::string p_file, std::function<double()> p_clock = {});
  ~RecordingAudioDevice() override;

  const char* name() const override { return "record"; }
  ClipId LoadClip(const std::string& p_file, float& p_length, std::string& p_error) override;
  VoiceId Play(ClipId p_clip, float p_volume, bool p_loop) override;
  void Stop(VoiceId p_voice) override;
  void SetVolume(VoiceId p_voice, float p_volume) override;
  bool IsPlaying(VoiceId p_voice) const override;

  /// Mixes everything up to the clock's now; called by every other step and when it goes.
  void CatchUp();
  /// Writes what was mixed so far; false with p_error when the file can't be written.
  bool Save(std::string* p_error = nullptr);
  const MasterLimiter& limiter() const { return _limiter; }
  const std::vector<float>& mixed() const { return _mixed; }

 private:
  struct Voice {
    ClipId clip = kNoClip;
    size_t start = 0;   // the mix's frame where it began
    float volume = 1.0f;
    uint32_t generation = 0;
    bool loop = false;
    bool stopped = true;
  };

  size_t Now() const;
  const Voice* Find(VoiceId p_voice) const;
  bool Sounding(const Voice& p_voice, size_t p_frame) const;

  std::string _file;
  std::function<double()> _clock;
  double _startedAt = 0.0;
  mutable double _lastClock = 0.0;
  mutable double _clockOffset = 0.0;
  std::vector<std::vector<float>> _clips;  // by clip id, resampled to kRate
  std::vector<Voice> _voices;
  std::vector<float> _mixed;
  MasterLimiter _limiter{kRate};
};

}  // namespace sky
