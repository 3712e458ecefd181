#pragma once
// A sound loaded by resource path ("Audio/Sound_money"): the first of an .ogg or a .wav file
// under the resource roots. Clips are loaded once and live for the whole run, so sources and
// pools may keep pointers to them. A clip whose file is still on its way (Resources::IsComing)
// is silent until the file arrives, then loads.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace sky {

class AudioClip {
 public:
  /// The clip at p_path, or null when it is missing (and not on its way) or unreadable (logged
  /// once per path).
  static AudioClip* Load(std::string_view p_path);

  /// The last part of the path ("Sound_money"), as sounds are named after their clips.
  const std::string& name() const { return _name; }
  const std::string& path() const { return _path; }
  /// Seconds the clip plays once through.
  float length() const { return _length; }
  /// Whether the file is still on its way: the clip plays nothing yet.
  bool pending();

  /// The clip on the current device, loaded there again if the device changed since; kNoClip
  /// when that fails (logged once) or while the file is on its way.
  AudioDevice::ClipId DeviceClip();

 private:
  AudioClip(std::string p_path, std::string p_file);
  bool LoadOnDevice(std::string* p_error);
  void LookForArrival();

  std::string _path;
  std::string _name;
  std::string _file;  // empty while on its way, or when it never came
  bool _coming = false;
  uint32_t _arrivals = 0;  // the resources' arrival count when the file was last looked for
  float _length = 0.0f;
  AudioDevice::ClipId _clip = AudioDevice::kNoClip;
  uint32_t _device = 0;  // the device generation _clip belongs to
  bool _reloadFailed = false;
};

}  // namespace sky
