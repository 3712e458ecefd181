#pragma once
// The bytes of a mono 16-bit PCM WAV file, the form the cooked clips ship in.
#include <string>
#include <vector>

namespace sky {

class WaveFile {
 public:
  /// p_samples in [-1, 1] (clipped beyond) at p_rate samples per second.
  static std::string Encode(const std::vector<float>& p_samples, int p_rate);
};

}  // namespace sky
