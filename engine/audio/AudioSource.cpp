/*
 * Plays one clip at a time on the current device and holds the id of its voice. The id is kept
 * with the generation it was started on and checked before use, because another device could give
 * the same number to a different voice. Volume and mute changes reach a voice that is already
 * sounding.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/io/Log.h"
#include "engine/scene/Fields.h"

namespace sky {

void AudioSource::SetGroupVolume(Group p_group, float p_volume) {
  _groupVolumes[static_cast<int>(p_group)] = std::clamp(p_volume, 0.0f, 1.0f);
}

float AudioSource::GroupVolume(Group p_group) { return _groupVolumes[static_cast<int>(p_group)]; }

void AudioSource::SetGroup(Group p_group) {
  _group = p_group;
  // Sends the heard volume again, as a sounding voice keeps its old level until told.
  SetVolume(_volume);
}

void AudioSource::SetClip(AudioClip* p_clip) {
  if (p_clip == _clip) return;
  // Must come before the swap, so the old clip's voice doesn't play on under the new clip; setting
  // the same clip leaves it sounding.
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
  // Comes before the checks, so a repeated call restarts the clip and a refused one still ends the
  // old voice.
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

void AudioSource::Bind(Fields& p_fields) {
  p_fields.Set<std::string>("clip", [this](const std::string& p_name) { SetClip(AudioClip::Load(p_name)); });
  p_fields.Show("clip", [this] { return _clip ? _clip->name() : std::string(); });
  p_fields.Show("isPlaying", [this] { return isPlaying(); });
  // Going back through SetVolume clamps the value, so 1.5 becomes 1.0, and passes it to a current
  // voice.
  if (p_fields.Value("volume", _volume, Fields::Shown)) SetVolume(_volume);
  p_fields.Value("loop", _loop, Fields::Shown);
  p_fields.Value("mute", _mute, Fields::Shown);
  p_fields.Value("playOnAwake", _playOnAwake);
}

}  // namespace sky
