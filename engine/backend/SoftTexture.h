#pragma once
// A picture of the CPU render device: ARGB8888 pixels with straight alpha, row after row, and how
// it is drawn (blended or copied, smoothly scaled or not, the shade its copies take). Wide rows
// are held a little apart: rows a power of two of bytes apart would all fall on the same few
// cache sets, and a picture taken from a tall part of an atlas page would keep missing the cache.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/backend/RenderDevice.h"

namespace sky {

class SoftTexture : public DeviceTexture {
 public:
  SoftTexture(int p_width, int p_height, unsigned p_look)
      : DeviceTexture(p_width, p_height),
        _pitch(p_width >= kSpreadFrom ? p_width + kSpread : p_width),
        _pixels(static_cast<size_t>(_pitch) * static_cast<size_t>(p_height), 0),
        _blend((p_look & kTextureBlend) != 0),
        _smooth((p_look & kTextureSmooth) != 0) {}

  uint32_t* Row(int p_y) { return _pixels.data() + static_cast<size_t>(p_y) * static_cast<size_t>(_pitch); }
  const uint32_t* Row(int p_y) const { return _pixels.data() + static_cast<size_t>(p_y) * static_cast<size_t>(_pitch); }
  /// Pixels from one row to the next (at least the width).
  int pitch() const { return _pitch; }
  /// Every pixel, rows pitch() apart.
  std::vector<uint32_t>& pixels() { return _pixels; }
  const std::vector<uint32_t>& pixels() const { return _pixels; }

  bool blend() const { return _blend; }
  bool smooth() const { return _smooth; }
  Color32 shade() const { return _shade; }
  void SetShade(Color32 p_shade) { _shade = p_shade; }
  /// The device's batch of drawing that last took texels from it (0: none).
  uint64_t batch() const { return _batch; }
  void SetBatch(uint64_t p_batch) { _batch = p_batch; }

 private:
  static constexpr int kSpreadFrom = 256, kSpread = 16;  // pixels: a cache line apart

  int _pitch;
  std::vector<uint32_t> _pixels;
  bool _blend, _smooth;
  Color32 _shade{255, 255, 255, 255};
  uint64_t _batch = 0;
};

}  // namespace sky
