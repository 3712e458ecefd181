#pragma once
// The silent device: used headless and whenever no sound device opens. It plays nothing but
// keeps the books a real device would, so a voice reads as playing for its clip's length (in
// real time, as sound runs whatever the game's time scale) or until stopped.
#include <functional>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace sky {

class NullAudioDevice : public AudioDevice {
 public:
  /// p_clock gives seconds; by default the frame clock's real time.
  explicit NullAudioDevice(std::function<double()> p_clock = {});

  const char* name() const override { return "null"; }
  ClipId LoadClip(const std::string& p_file, float& p_length, std::string& p_error) override;
  VoiceId Play(ClipId p_clip, float p_volume, bool p_loop) override;
  void Stop(VoiceId p_voice) override;
  void SetVolume(VoiceId /*p_voice*/, float /*p_volume*/) override {}  // nothing is heard anyway
  bool IsPlaying(VoiceId p_voice) const override;

 private:
  struct Voice {
    ClipId clip = kNoClip;
    double start = 0.0;
    uint32_t generation = 0;
    bool loop = false;
    bool stopped = true;
  };

  const Voice* Find(VoiceId p_voice) const;
  Voice* Find(VoiceId p_voice);
  bool Sounding(const Voice& p_voice) const;

  std::function<double()> _clock;
  std::vector<float> _lengths;  // by clip id
  std::vector<Voice> _voices;   // slots reused once their voice is over
};

}  // namespace sky
