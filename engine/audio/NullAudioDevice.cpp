/*
 * Keeps only the length of each clip and the start time of each voice, and works out from the
 * clock, when asked, whether a voice still sounds; there is no update step. LoadClip's index into
 * the lengths is the clip id that Play checks and Sounding looks up. Stop and IsPlaying reach a
 * voice through Find, which checks the id against the slot's generation.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/AudioFileInfo.h"
#include "engine/io/Files.h"
#include "engine/time/Time.h"

namespace sky {
NullAudioDevice::NullAudioDevice(std::function<double()> p_clock) : _clock(std::move(p_clock)) {
  if (!_clock) _clock = [] { return Time::unscaledTime(); };
}

AudioDevice::ClipId NullAudioDevice::LoadClip(const std::string& p_file, float& p_length, std::string& p_error) {
  const auto bytes = Files::Read(p_file, &p_error);
  if (!bytes) return kNoClip;
  const auto length = AudioFileInfo::Length(*bytes, &p_error);
  if (!length) return kNoClip;
  p_length = *length;
  _lengths.push_back(*length);
  return static_cast<ClipId>(_lengths.size() - 1);
}

AudioDevice::VoiceId NullAudioDevice::Play(ClipId p_clip, float /*p_volume*/, bool p_loop) {
  if (p_clip < 0 || static_cast<size_t>(p_clip) >= _lengths.size()) return kNoVoice;
  // Takes the first slot whose voice is over; the list grows only when all of them sound.
  size_t slot = 0;
  while (slot < _voices.size() && Sounding(_voices[slot])) ++slot;
  if (slot == _voices.size()) _voices.emplace_back();
  Voice& voice = _voices[slot];
  voice.clip = p_clip;
  voice.start = _clock();
  voice.loop = p_loop;
  voice.stopped = false;
  // Goes up at each reuse and into the id, to tell this voice from the slot's earlier ones.
  ++voice.generation;
  return MakeVoiceId(slot, voice.generation);
}

void NullAudioDevice::Stop(VoiceId p_voice) {
  if (Voice* voice = Find(p_voice)) voice->stopped = true;
}

bool NullAudioDevice::IsPlaying(VoiceId p_voice) const {
  const Voice* voice = Find(p_voice);
  return voice && Sounding(*voice);
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId p_voice) const {
  const long slot = SlotOf(p_voice, _voices.size(), [this](size_t p_slot) { return _voices[p_slot].generation; });
  return slot < 0 ? nullptr : &_voices[static_cast<size_t>(slot)];
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId p_voice) {
  return const_cast<Voice*>(static_cast<const NullAudioDevice*>(this)->Find(p_voice));
}

bool NullAudioDevice::Sounding(const Voice& p_voice) const {
  if (p_voice.stopped) return false;
  const double elapsed = _clock() - p_voice.start;
  if (elapsed < 0.0) return false;  // the clock went back: a new scene, the old sounds are over
  // A 2 s clip started at 10 sounds at 11.9 and is over at 12; a looping one lasts until stopped.
  return p_voice.loop || elapsed < _lengths[static_cast<size_t>(p_voice.clip)];
}

}  // namespace sky
