#include "game/fx/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Prefs.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/core/DesktopPrefs.h"
#include "game/fx/Sound.h"

namespace sky {

// Registers itself first, as Sound::Init looks the manager up as a scene service. An audio source
// already on the node is reused; one is added only if there is none.
void AudioManager::Awake() {
  scene().Provide(*this);
  _transform = node();
  _mSource = GetComponent<AudioSource>();
  if (!_mSource) {
    _mSource = AddComponent<AudioSource>();
    _mSource->SetLoop(true);
  }
  // The music starts when asked and when the switch allows, never by itself.
  _mSource->SetPlayOnAwake(false);
  _mSource->SetGroup(AudioSource::Group::Music);
  DesktopPrefs::Check();
  ApplyVolumes();
}

// Adds an empty list on the first use of a name. The map compares string_view keys directly, so a
// std::string is built only for a new name, and the returned reference stays valid while other
// names are added.
std::vector<Sound*>& AudioManager::ListOf(SoundLists& p_lists, std::string_view p_name) {
  auto it = p_lists.find(p_name);
  if (it == p_lists.end()) it = p_lists.emplace(std::string(p_name), std::vector<Sound*>{}).first;
  return it->second;
}

// Unlike ListOf this adds no entry, so a caller can tell an unknown name (null) from one with
// nothing playing (empty list).
const std::vector<Sound*>* AudioManager::Find(const SoundLists& p_lists, std::string_view p_name) {
  auto it = p_lists.find(p_name);
  return it == p_lists.end() ? nullptr : &it->second;
}

const std::vector<Sound*>* AudioManager::playing(std::string_view p_fileName) const {
  return Find(_audioCount, p_fileName);
}

std::vector<Sound*> AudioManager::pooled(std::string_view p_fileName) const {
  std::vector<Sound*> sounds;
  for (Component* parked : _audioPool.Parked(p_fileName)) sounds.push_back(static_cast<Sound*>(parked));
  return sounds;
}

void AudioManager::Play(std::string_view p_fileName, Node* p_emitter, float p_volume) {
  // Taken before the switch is checked, so a name requested while sounds are off still gets its
  // empty list.
  std::vector<Sound*>& playingList = ListOf(_audioCount, p_fileName);
  if (AudioSwitch() != 0) return;

  // Checked before the new sound is added: with four playing, 4 > 4 is false and a fifth joins;
  // with five, the oldest leaves and the new one brings the list back to five.
  if (static_cast<int>(playingList.size()) > kMaxPlayingPerName) {
    // The oldest makes room; it is not cut off, it sounds on until it is handed out again.
    Sound* oldest = playingList.front();
    // Sound::Recycle cancels the pending timer and then has the manager erase the sound from this
    // same playingList.
    oldest->Recycle();
  }

  _tempSound = _audioPool.Take<Sound>(p_fileName);
  if (_tempSound) {
    _tempSound->Play();
  } else {
    // Build has already started the sound through Init, so only the pooled branch calls Play.
    _tempSound = Build(p_fileName, p_emitter, p_volume);
  }
  if (_tempSound) playingList.push_back(_tempSound);
  _tempSound = nullptr;
}

Sound* AudioManager::Build(std::string_view p_fileName, Node* p_emitter, float p_volume) {
  _pathScratch.assign(_audioPath).append(p_fileName);
  _tempAudioClip = AudioClip::Load(_pathScratch);
  if (!_tempAudioClip) return nullptr;  // a name without a clip plays nothing (logged once)
  // Named as requested (the clip's own name for every sound of the game), since a finished
  // sound finds its lists by its object's name.
  _tempAudioObject = scene().CreateNode(std::string(p_fileName), p_emitter ? p_emitter : _transform);
  _tempAudioObject->SetLocalPosition({0.0f, 0.0f});
  _tempAudioSource = _tempAudioObject->AddComponent<AudioSource>();
  // The engine's sources are flat: nothing to set for a fully 2D sound or its distance.
  _tempAudioSource->SetPlayOnAwake(false);
  _tempAudioSource->SetClip(_tempAudioClip);
  _tempAudioSource->SetVolume(p_volume);
  _tempAudioSource->SetLoop(false);
  Sound* sound = _tempAudioObject->AddComponent<Sound>();
  // Comes last because Init plays at once and sets its timer from the clip's length, so the clip
  // and volume must be in place.
  sound->Init(_tempAudioSource);
  _tempAudioClip = nullptr;
  _tempAudioObject = nullptr;
  _tempAudioSource = nullptr;
  return sound;
}

void AudioManager::Recycle(Sound* p_source) {
  if (!p_source) return;
  const std::string& name = p_source->node()->name();
  std::vector<Sound*>& playingList = ListOf(_audioCount, name);
  auto it = std::find(playingList.begin(), playingList.end(), p_source);
  if (it != playingList.end()) playingList.erase(it);
  // A sound is in one list at a time, so a second recycle must not pool it twice.
  if (!_audioPool.Holds(name, p_source)) _audioPool.Return(name, p_source);
}

void AudioManager::Forget(Sound* p_source) {
  for (auto& [name, list] : _audioCount) std::erase(list, p_source);
  _audioPool.Forget(p_source);
}

// ---- music --------------------------------------------------------------------------------

void AudioManager::PlayBG(std::string_view p_fileName) {
  if (!_mSource) return;
  if (_mSource->clip() && _mSource->clip()->name() == p_fileName) return;
  _pathScratch.assign(_audioPath).append(p_fileName);
  AudioClip* clip = AudioClip::Load(_pathScratch);
  if (!clip) return;  // logged once by the loader
  _mSource->SetClip(clip);
  _mSource->SetLoop(true);
  // Music still on its way starts when it arrives (Update).
  _musicWaiting = clip->pending();
  if (_musicWaiting) SetResting(false);
  if (MusicSwitch() == 0) _mSource->Play();
}

void AudioManager::Update() {
  if (_musicWaiting) StartWaitingMusic();
  // Nothing on its way: out of the update pass until some music is.
  if (!_musicWaiting) SetResting(true);
}

void AudioManager::StartWaitingMusic() {
  AudioClip* clip = _mSource->clip();
  if (clip && clip->pending()) return;
  _musicWaiting = false;
  if (MusicSwitch() == 0) _mSource->Play();
}

void AudioManager::StopBG() {
  if (_mSource) _mSource->Stop();
}

void AudioManager::Setmute(bool p_mute) {
  if (_mSource) _mSource->SetMute(p_mute);
}

// ---- switches -----------------------------------------------------------------------------

int AudioManager::AudioSwitch() const { return Prefs::Instance().GetInt(_audioSwitchKey, 0); }

void AudioManager::SetAudioSwitch(int p_value) { Prefs::Instance().SetInt(_audioSwitchKey, p_value); }

int AudioManager::MusicSwitch() const { return Prefs::Instance().GetInt(_musicSwitchKey, 0); }

void AudioManager::SetMusicSwitch(int p_value) {
  Prefs::Instance().SetInt(_musicSwitchKey, p_value);
  if (!_mSource) return;
  if (p_value != 0) {
    _mSource->Stop();
  } else {
    _mSource->Play();
  }
}

int AudioManager::MusicVolume() const { return DesktopPrefs::MusicVolume(); }

int AudioManager::EffectVolume() const { return DesktopPrefs::EffectVolume(); }

void AudioManager::SetMusicVolume(int p_percent) {
  DesktopPrefs::SetMusicVolume(p_percent);
  ApplyVolumes();
}

void AudioManager::SetEffectVolume(int p_percent) {
  DesktopPrefs::SetEffectVolume(p_percent);
  ApplyVolumes();
}

// Turns the stored numbers into factors: kMaxVolume gives 1.0, half of it 0.5. The casts come
// before the division, as integer division would drop the fraction.
void AudioManager::ApplyVolumes() {
  const float full = static_cast<float>(DesktopPrefs::kMaxVolume);
  AudioSource::SetGroupVolume(AudioSource::Group::Music, static_cast<float>(MusicVolume()) / full);
  AudioSource::SetGroupVolume(AudioSource::Group::Effects, static_cast<float>(EffectVolume()) / full);
  _mSource->SetGroup(AudioSource::Group::Music);  // the music hears its new volume while it plays
}

void AudioManager::Bind(Fields& p_fields) {
  p_fields.Show("audioSwitch", [this] { return AudioSwitch(); });
  p_fields.Show("musicSwitch", [this] { return MusicSwitch(); });
  p_fields.Show("musicVolume", [this] { return MusicVolume(); });
  p_fields.Show("effectVolume", [this] { return EffectVolume(); });
  p_fields.Show("music", [this] { return _mSource && _mSource->clip() ? _mSource->clip()->name() : std::string(); });
  p_fields.Show("musicPlaying", [this] { return _mSource && _mSource->isPlaying(); });
  p_fields.Show("playing", [this] {
    int playingCount = 0;
    for (const auto& [name, list] : _audioCount) playingCount += static_cast<int>(list.size());
    return playingCount;
  });
}

}  // namespace sky
