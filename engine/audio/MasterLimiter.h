#pragma once
// The last stage of every mix: each voice is sent at kHeadroom of its volume so a handful of loud
// sounds at once still sum below full scale, and what still climbs past kCeiling is turned down at
// once and let back up slowly, so a busy moment never clips and never pumps audibly.
#include <cstddef>

namespace sky {

class MasterLimiter {
 public:
  static constexpr float kHeadroom = 0.5f;
  /// About -1 dB: the loudest a sample leaves the limiter.
  static constexpr float kCeiling = 0.89f;
  static constexpr float kReleaseSeconds = 0.25f;

  explicit MasterLimiter(int p_rate);

  /// Limits p_frames frames of p_channels interleaved samples in place.
  void Process(float* p_samples, size_t p_frames, int p_channels);

  /// The loudest sample that came in and that went out, since the start.
  float peakIn() const { return _peakIn; }
  float peakOut() const { return _peakOut; }

 private:
  float _gain = 1.0f;
  float _release = 0.0f;  // share of the way back to gain 1 per frame
  float _peakIn = 0.0f;
  float _peakOut = 0.0f;
};

}  // namespace sky
