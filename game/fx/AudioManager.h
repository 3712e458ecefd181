#pragma once
// Plays the background music and every sound by name. Clips load on first use from "Audio/";
// each playing sound lives on an object of its own that returns to a pool of its name when
// done, at most five of a name sound at once. The sound and music switches persist in the
// preferences ("audioSwitch", "ausicSwitch": 0 on, anything else off). One instance, on the God
// node, attached first of the managers.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/Scene.h"

namespace sky {

class AudioClip;
class AudioSource;
class Sound;

class AudioManager : public Component {
 public:
  static AudioManager* Instance() { return Scene::Current() ? Scene::Current()->FindService<AudioManager>() : nullptr; }

  /// More playing sounds of one name than this and the oldest makes room.
  static constexpr int kMaxPlayingPerName = 4;
  static constexpr float kMaxDistance = 20.0f;

  void Play(std::string_view p_fileName) { Play(p_fileName, nullptr, 1.0f); }
  void Play(std::string_view p_fileName, Node* p_emitter) { Play(p_fileName, p_emitter, 1.0f); }
  void Play(std::string_view p_fileName, float p_volume) { Play(p_fileName, nullptr, p_volume); }
  /// A sound reused from the pool keeps the volume and parent it was built with.
  void Play(std::string_view p_fileName, Node* p_emitter, float p_volume);

  /// Puts the clip on the music player and plays it (if music is on); the clip already there
  /// goes on without restarting. Music whose file is still on its way plays once it arrives.
  void PlayBG(std::string_view p_fileName);
  void StopBG();

  int AudioSwitch() const;
  /// Later requests follow the new value; sounds already playing go on.
  void SetAudioSwitch(int p_value);
  int MusicSwitch() const;
  /// Stops the music (not 0) or plays it from the start (0).
  void SetMusicSwitch(int p_value);
  /// The player's volumes in percent (0-100), kept in the preferences; the music's is heard at
  /// once, the effects' from the next sound on.
  int MusicVolume() const;
  void SetMusicVolume(int p_percent);
  int EffectVolume() const;
  void SetEffectVolume(int p_percent);
  /// Mutes the music player (while a video shows); not kept across runs.
  void Setmute(bool p_mute);

  /// A sound that has finished: from the playing list of its name to the pool.
  void Recycle(Sound* p_source);
  /// A sound object going away (its emitter was destroyed): dropped from both lists.
  void Forget(Sound* p_source);

  // State, for dumps and tests.
  AudioSource* musicSource() const { return _mSource; }
  /// The playing sounds of a name (null before the name was first played).
  const std::vector<Sound*>* playing(std::string_view p_fileName) const;
  /// The finished sounds of a name waiting for reuse.
  std::vector<Sound*> pooled(std::string_view p_fileName) const;

  void Awake() override;
  void Update() override;
  void Bind(Fields& p_fields) override;

 private:
  /// Plays the music that was on its way once it has arrived.
  void StartWaitingMusic();
  using SoundLists = std::map<std::string, std::vector<Sound*>, std::less<>>;
  static std::vector<Sound*>& ListOf(SoundLists& p_lists, std::string_view p_name);
  static const std::vector<Sound*>* Find(const SoundLists& p_lists, std::string_view p_name);
  Sound* Build(std::string_view p_fileName, Node* p_emitter, float p_volume);
  void ApplyVolumes();


  std::string _audioPath = "Audio/";
  std::string _audioSwitchKey = "audioSwitch";
  std::string _musicSwitchKey = "ausicSwitch";
  AudioSource* _mSource = nullptr;
  bool _musicWaiting = false;  // the music player's clip is on its way
  Node* _transform = nullptr;
  SoundLists _audioCount;
  NodePool _audioPool;
  std::string _pathScratch;  // "Audio/" + name, reused so lookups don't allocate
  AudioClip* _tempAudioClip = nullptr;
  Node* _tempAudioObject = nullptr;
  AudioSource* _tempAudioSource = nullptr;
  Sound* _tempSound = nullptr;
};

}  // namespace sky
