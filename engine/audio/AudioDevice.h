#pragma once
// What the audio layer asks of a sound device: load a clip file, start voices of it, stop them,
// change their volume and ask whether they still sound. The SDL_mixer device and the silent
// null device both answer it; exactly one device is current at a time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace sky {

class AudioDevice {
 public:
  using ClipId = int32_t;    // kNoClip when none
  using VoiceId = uint64_t;  // kNoVoice when none
  static constexpr ClipId kNoClip = -1;
  static constexpr VoiceId kNoVoice = 0;

  virtual ~AudioDevice() = default;

  virtual const char* name() const = 0;
  /// Loads a WAV or OGG file. Its length in seconds goes to p_length; kNoClip and p_error on failure.
  virtual ClipId LoadClip(const std::string& p_file, float& p_length, std::string& p_error) = 0;
  /// Starts p_clip from its beginning; kNoVoice when it can't sound.
  virtual VoiceId Play(ClipId p_clip, float p_volume, bool p_loop) = 0;
  virtual void Stop(VoiceId p_voice) = 0;
  virtual void SetVolume(VoiceId p_voice, float p_volume) = 0;
  /// False for a voice that ended, was stopped, or belongs to nobody.
  virtual bool IsPlaying(VoiceId p_voice) const = 0;

  /// The device in use; a null device until another is installed.
  static AudioDevice& Current();
  /// Replaces the current device (null: back to a null device). Clips and voices of the old
  /// device become stale: clips reload on the new one when next played, voices read as stopped.
  static void Install(std::unique_ptr<AudioDevice> p_device);
  /// Changes each time a device is installed, so holders of ids can tell theirs are stale.
  static uint32_t generation();

 protected:
  // A voice id carries its slot (low half, from 1) and the slot's use count (high half), so an id
  // kept after its voice ended never names the voice that took the slot later.
  static VoiceId MakeVoiceId(size_t p_slot, uint32_t p_uses) {
    return (static_cast<uint64_t>(p_uses) << 32) | static_cast<uint64_t>(p_slot + 1);
  }
  /// The slot in p_voice if it is below p_slots and still at p_usesOf(slot) uses, else -1.
  template <typename UsesOf> static long SlotOf(VoiceId p_voice, size_t p_slots, UsesOf p_usesOf) {
    const uint64_t slot = p_voice & 0xffffffffu;
    if (slot == 0 || slot > p_slots) return -1;
    const bool current = p_usesOf(static_cast<size_t>(slot - 1)) == static_cast<uint32_t>(p_voice >> 32);
    return current ? static_cast<long>(slot - 1) : -1;
  }
};

}  // namespace sky
