#pragma once
// Plays one clip at a time on its node: from the start each time it is played, once or looping,
// at its volume, silenced (but still running) while muted. A source that is hidden or removed
// stops. The game's music player is one of these with looping on. Each source belongs to a group
// (effects or music) whose volume, set by the player, scales what it plays.
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace sky {

class AudioClip;

class AudioSource : public Component {
 public:
  enum class Group { Effects, Music };

  /// The player's volume of a group, 0 to 1; sounds started afterwards and the sources that
  /// refresh their volume hear it.
  static void SetGroupVolume(Group p_group, float p_volume);
  static float GroupVolume(Group p_group);

  Group group() const { return _group; }
  void SetGroup(Group p_group);

  AudioClip* clip() const { return _clip; }
  /// A new clip stops what was playing.
  void SetClip(AudioClip* p_clip);
  float volume() const { return _volume; }
  /// 0 to 1; heard at once if playing.
  void SetVolume(float p_volume);
  bool loop() const { return _loop; }
  /// Takes effect at the next Play.
  void SetLoop(bool p_loop) { _loop = p_loop; }
  bool mute() const { return _mute; }
  void SetMute(bool p_mute);
  /// Whether the source plays its clip each time it goes live (templates and nodes shown again).
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool p_play) { _playOnAwake = p_play; }

  /// Plays the clip from its beginning, cutting off what was playing.
  void Play();
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }
  void Bind(Fields& p_fields) override;

 private:
  float HeardVolume() const { return _mute ? 0.0f : _volume * GroupVolume(_group); }

  static inline float _groupVolumes[2] = {1.0f, 1.0f};
  bool VoiceIsCurrent() const;

  AudioClip* _clip = nullptr;
  float _volume = 1.0f;
  Group _group = Group::Effects;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = true;
  bool _warnedHidden = false;
  AudioDevice::VoiceId _voice = AudioDevice::kNoVoice;
  uint32_t _voiceDevice = 0;  // the device generation _voice belongs to
};

}  // namespace sky
