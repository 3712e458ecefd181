#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/io/Log.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"

namespace sky {

void AudioSource::SetClip(AudioClip* p_clip) {
  if (p_clip == _clip) return;
  Stop();
  _clip = p_clip;
}

void AudioSource::SetVolume(float p_volume) {
  _volume = std::clamp(p_volume, 0.0f, 1.0f);
  if (VoiceIsCurrent()) AudioDevice::Current().SetVolume(_voice, HeardVolume());
}

void AudioSource::SetMute(bool p_mute) {
  _mute = p_mute;
  if (VoiceIsCurrent()) AudioDevice::Current().SetVolume(_voice, HeardVolume());
}

void AudioSource::Play() {
  Stop();
  if (!_clip) return;
  if (!isActiveAndEnabled()) {
    // A hidden source stays silent, as it would stop the moment it was hidden anyway.
    if (!_warnedHidden) Log::Warning("audio source on \"{}\": asked to play while hidden", node()->Path());
    _warnedHidden = true;
    return;
  }
  const AudioDevice::ClipId clip = _clip->DeviceClip();
  if (clip == AudioDevice::kNoClip) return;
  _voice = AudioDevice::Current().Play(clip, HeardVolume(), _loop);
  _voiceDevice = AudioDevice::generation();
}

void AudioSource::Stop() {
  if (VoiceIsCurrent()) AudioDevice::Current().Stop(_voice);
  _voice = AudioDevice::kNoVoice;
}

bool AudioSource::isPlaying() const { return VoiceIsCurrent() && AudioDevice::Current().IsPlaying(_voice); }

bool AudioSource::VoiceIsCurrent() const {
  return _voice != AudioDevice::kNoVoice && _voiceDevice == AudioDevice::generation();
}

void AudioSource::OnEnable() {
  if (_playOnAwake && _clip) Play();
}

void AudioSource::Load(const Props& p_props) {
  if (p_props.Has("clip")) SetClip(AudioClip::Load(p_props.String("clip")));
  SetVolume(p_props.Float("volume", _volume));
  _loop = p_props.Bool("loop", _loop);
  _mute = p_props.Bool("mute", _mute);
  _playOnAwake = p_props.Bool("playOnAwake", _playOnAwake);
}

void AudioSource::Describe(Report& p_report) const {
  p_report.Add("clip", _clip ? _clip->name() : std::string());
  p_report.Add("isPlaying", isPlaying());
  p_report.Add("volume", static_cast<double>(_volume));
  p_report.Add("loop", _loop);
  p_report.Add("mute", _mute);
}

}  // namespace sky
