#pragma once
// Reads how long a sound file plays from its headers alone (WAV, Ogg Vorbis, Ogg Opus), for the
// null device, which must know a clip's length without decoding it.
#include <optional>
#include <string>
#include <string_view>

namespace sky {

class AudioFileInfo {
 public:
  /// Seconds of sound in p_bytes, or nothing with p_error saying why.
  static std::optional<float> Length(std::string_view p_bytes, std::string* p_error = nullptr);

 private:
  static std::optional<float> WaveLength(std::string_view p_bytes, std::string* p_error);
  static std::optional<float> OggLength(std::string_view p_bytes, std::string* p_error);
};

}  // namespace sky
