/*
 * Scales every channel of a frame by one gain, which drops at once when the loudest would pass
 * kCeiling, creeps back towards 1 and carries over between calls.
 */
#include "engine/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

namespace sky {

MasterLimiter::MasterLimiter(int p_rate)
    : _release(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(p_rate, 1))))) {}

void MasterLimiter::Process(float* p_samples, size_t p_frames, int p_channels) {
  const size_t channels = static_cast<size_t>(std::max(p_channels, 1));
  for (size_t frame = 0; frame < p_frames; ++frame) {
    float* at = p_samples + frame * channels;
    float loudest = 0.0f;
    for (size_t c = 0; c < channels; ++c) loudest = std::max(loudest, std::fabs(at[c]));
    _peakIn = std::max(_peakIn, loudest);
    _gain += (1.0f - _gain) * _release;
    // Tested after the release step, so the rise can't lift this frame past the ceiling: at gain 1
    // a peak of 1.78 sets 0.5.
    if (loudest * _gain > kCeiling) _gain = kCeiling / loudest;
    for (size_t c = 0; c < channels; ++c) at[c] *= _gain;
    _peakOut = std::max(_peakOut, loudest * _gain);
  }
}

}  // namespace sky
