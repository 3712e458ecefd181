#pragma once
// 16-bit PCM WAV files: the form the cooked clips ship in, and the form a recorded mix is kept.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

class WaveFile {
 public:
  struct Sound {
    int rate = 0;
    std::vector<float> samples;  // mono, in [-1, 1]
  };

  /// The bytes of a mono file of p_samples in [-1, 1] (clipped beyond) at p_rate per second.
  static std::string Encode(const std::vector<float>& p_samples, int p_rate);
  /// The sound in a 16-bit PCM file, its channels averaged to one; nothing with p_error if the
  /// bytes are not such a file.
  static std::optional<Sound> Decode(std::string_view p_bytes, std::string* p_error = nullptr);
};

}  // namespace sky
