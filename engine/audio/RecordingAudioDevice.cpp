/*
 * Builds the mix lazily: nothing is rendered until a call moves the recording on, and then CatchUp
 * adds every live voice to the frames between the end of _mixed and the clock's now. Play, Stop
 * and SetVolume catch up before they change a voice, so a change is heard only from its own
 * moment. The length of _mixed is thus both the recording and the position reached. The destructor
 * catches up a last time and saves the file.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <cmath>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/WaveFile.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

std::vector<float> AtRate(std::vector<float> p_samples, int p_rate) {
  if (p_rate == RecordingAudioDevice::kRate || p_samples.empty()) return p_samples;
  // Source samples per output sample: 22050 Hz gives 0.5, so 100 samples become 200 and output 3
  // reads source 1. Nothing is interpolated.
  const double step = static_cast<double>(p_rate) / RecordingAudioDevice::kRate;
  std::vector<float> out(static_cast<size_t>(static_cast<double>(p_samples.size()) / step));
  for (size_t i = 0; i < out.size(); ++i) out[i] = p_samples[std::min(p_samples.size() - 1, static_cast<size_t>(i * step))];
  return out;
}

}  // namespace

RecordingAudioDevice::RecordingAudioDevice(std::string p_file, std::function<double()> p_clock)
    : _file(std::move(p_file)), _clock(std::move(p_clock)) {
  if (!_clock) _clock = [] { return Time::unscaledTime(); };
  _startedAt = _clock();
  _lastClock = _startedAt;
}

RecordingAudioDevice::~RecordingAudioDevice() {
  CatchUp();
  std::string error;
  if (!Save(&error)) {
    Log::Error("audio: the recorded mix could not be written to {}: {}", _file, error);
    return;
  }
  Log::Info("audio: recorded {:.1f} s to {}, peak {:.3f} before the limiter and {:.3f} after",
            static_cast<double>(_mixed.size()) / kRate, _file, _limiter.peakIn(), _limiter.peakOut());
}

size_t RecordingAudioDevice::Now() const {
  // A new scene starts the frame clock again at 0; the recording goes on from where it was.
  const double clock = _clock();
  // When the clock drops from 12 to 0 the offset grows by 12, so a later reading of 0.5 counts as
  // 12.5 and the mix never runs backwards.
  if (clock < _lastClock) _clockOffset += _lastClock - clock;
  _lastClock = clock;
  const double seconds = clock + _clockOffset - _startedAt;
  return seconds <= 0.0 ? 0 : static_cast<size_t>(seconds * kRate);
}

void RecordingAudioDevice::CatchUp() {
  const size_t from = _mixed.size();
  const size_t to = Now();
  if (to <= from) return;
  // New frames start as silence, so stretches with no voice keep their length in the file.
  _mixed.resize(to, 0.0f);
  for (const Voice& voice : _voices) {
    if (voice.stopped) continue;
    const std::vector<float>& clip = _clips[static_cast<size_t>(voice.clip)];
    if (clip.empty()) continue;
    const float gain = voice.volume * MasterLimiter::kHeadroom;
    // Starts at whichever is later, the new stretch or the voice's own start, so the subtraction
    // below can't go under zero.
    for (size_t frame = std::max(from, voice.start); frame < to; ++frame) {
      size_t at = frame - voice.start;
      if (at >= clip.size()) {
        if (!voice.loop) break;
        at %= clip.size();
      }
      _mixed[frame] += clip[at] * gain;
    }
  }
  // Only the new frames go through: earlier ones are already limited, and the limiter carries its
  // gain over from the last call.
  _limiter.Process(_mixed.data() + from, to - from, 1);
}

bool RecordingAudioDevice::Save(std::string* p_error) {
  return Files::WriteAtomic(_file, WaveFile::Encode(_mixed, kRate), p_error);
}

AudioDevice::ClipId RecordingAudioDevice::LoadClip(const std::string& p_file, float& p_length, std::string& p_error) {
  const auto bytes = Files::Read(p_file, &p_error);
  if (!bytes) return kNoClip;
  auto sound = WaveFile::Decode(*bytes, &p_error);
  if (!sound) return kNoClip;
  _clips.push_back(AtRate(std::move(sound->samples), sound->rate));
  p_length = static_cast<float>(_clips.back().size()) / kRate;
  return static_cast<ClipId>(_clips.size() - 1);
}

AudioDevice::VoiceId RecordingAudioDevice::Play(ClipId p_clip, float p_volume, bool p_loop) {
  if (p_clip < 0 || static_cast<size_t>(p_clip) >= _clips.size()) return kNoVoice;
  CatchUp();
  // After catching up, this is the first frame not yet mixed, where the new voice begins.
  const size_t now = _mixed.size();
  size_t slot = 0;
  while (slot < _voices.size() && Sounding(_voices[slot], now)) ++slot;
  if (slot == _voices.size()) _voices.emplace_back();
  Voice& voice = _voices[slot];
  voice = {p_clip, now, p_volume, voice.generation + 1, p_loop, false};
  return MakeVoiceId(slot, voice.generation);
}

void RecordingAudioDevice::Stop(VoiceId p_voice) {
  // Mixes the voice up to now first; flagged earlier, it would lose the frames since the last
  // catch-up.
  CatchUp();
  if (const Voice* voice = Find(p_voice)) const_cast<Voice*>(voice)->stopped = true;
}

void RecordingAudioDevice::SetVolume(VoiceId p_voice, float p_volume) {
  // The frames already due are mixed at the old volume before the new one is set.
  CatchUp();
  if (const Voice* voice = Find(p_voice)) const_cast<Voice*>(voice)->volume = p_volume;
}

bool RecordingAudioDevice::IsPlaying(VoiceId p_voice) const {
  const Voice* voice = Find(p_voice);
  // Asks the clock, not the mix, so a voice can read as over before its last frames are mixed.
  return voice && Sounding(*voice, Now());
}

const RecordingAudioDevice::Voice* RecordingAudioDevice::Find(VoiceId p_voice) const {
  const long slot = SlotOf(p_voice, _voices.size(), [this](size_t p_slot) { return _voices[p_slot].generation; });
  return slot < 0 ? nullptr : &_voices[static_cast<size_t>(slot)];
}

bool RecordingAudioDevice::Sounding(const Voice& p_voice, size_t p_frame) const {
  if (p_voice.stopped) return false;
  return p_voice.loop || p_frame < p_voice.start + _clips[static_cast<size_t>(p_voice.clip)].size();
}

}  // namespace sky
