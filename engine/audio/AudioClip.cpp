/*
 * Turns a resource path into one shared clip, owned by a cache that hands out plain pointers. A
 * file that is present is loaded on the current device at once. One still on its way gets a silent
 * clip that looks for its file when asked for its state or its device id. Ids hold for one device
 * generation, so DeviceClip compares generations and loads again after a change.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace sky {
namespace {

// Every path asked for, with its clip or null when it failed, so a failure is logged only once.
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
  return clips;
}

const std::vector<std::string>& Extensions() {
  static const std::vector<std::string> extensions = {".ogg", ".wav"};
  return extensions;
}

}  // namespace

AudioClip::AudioClip(std::string p_path, std::string p_file) : _path(std::move(p_path)), _file(std::move(p_file)) {
  const size_t slash = _path.rfind('/');
  // "Audio/Sound_money" has its slash at 5, so the name starts at 6: "Sound_money".
  _name = slash == std::string::npos ? _path : _path.substr(slash + 1);
}

AudioClip* AudioClip::Load(std::string_view p_path) {
  auto& cache = Cache();
  if (auto it = cache.find(p_path); it != cache.end()) return it->second.get();
  std::unique_ptr<AudioClip> clip;
  Resources& resources = Resources::Instance();
  if (!Resources::IsSafePath(p_path)) {
    Log::Error("audio clip \"{}\": refused, the path leaves the assets folder", p_path);
  } else if (auto file = resources.FindFile(p_path, Extensions()); !file) {
    if (resources.IsComing(p_path, Extensions())) {
      // The constructor is private, so std::make_unique can't reach it.
      clip.reset(new AudioClip(std::string(p_path), std::string()));
      clip->_coming = true;
      clip->_arrivals = resources.arrivals();
    } else {
      Log::Error("audio clip \"{}\": no .ogg or .wav file of that name (the build cooks them: cook_sounds)", p_path);
    }
  } else {
    clip.reset(new AudioClip(std::string(p_path), *file));
    std::string error;
    if (!clip->LoadOnDevice(&error)) {
      Log::Error("audio clip \"{}\": {}", p_path, error);
      clip.reset();
    }
  }
  // Taken before the move empties clip; the object itself stays where it is.
  AudioClip* result = clip.get();
  cache.emplace(std::string(p_path), std::move(clip));
  return result;
}

bool AudioClip::pending() {
  if (_coming) LookForArrival();
  return _coming;
}

// Looks for the file again only when something has arrived since it last looked.
void AudioClip::LookForArrival() {
  Resources& resources = Resources::Instance();
  if (_arrivals == resources.arrivals()) return;
  _arrivals = resources.arrivals();
  if (resources.IsComing(_path, Extensions())) return;
  // Cleared before the search, so a file that isn't found is final: _file stays empty and
  // DeviceClip keeps giving kNoClip.
  _coming = false;
  if (auto file = resources.FindFile(_path, Extensions())) _file = std::move(*file);
  else Log::Error("audio clip \"{}\": said to have arrived, yet no .ogg or .wav file of that name is there", _path);
}

AudioDevice::ClipId AudioClip::DeviceClip() {
  // pending() comes first because it may fill in _file, letting the clip load in this same call.
  if (pending() || _file.empty()) return AudioDevice::kNoClip;
  if (_device == AudioDevice::generation()) return _clip;
  std::string error;
  if (!LoadOnDevice(&error) && !_reloadFailed) {
    _reloadFailed = true;
    Log::Error("audio clip \"{}\": {} on the {} device", _path, error, AudioDevice::Current().name());
  }
  return _clip;
}

bool AudioClip::LoadOnDevice(std::string* p_error) {
  AudioDevice& device = AudioDevice::Current();
  // Noted before the attempt, so a failed load isn't tried again until the device changes.
  _device = AudioDevice::generation();
  float length = 0.0f;
  _clip = device.LoadClip(_file, length, *p_error);
  if (_clip == AudioDevice::kNoClip) return false;
  _length = length;
  return true;
}

}  // namespace sky
