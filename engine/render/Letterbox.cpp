#include "engine/render/Letterbox.h"

namespace sky {

ScreenRect Letterbox(int p_width, int p_height, float p_aspect) {
  if (p_width <= 0 || p_height <= 0 || p_aspect <= 0) return {};
  const float width = static_cast<float>(p_width), height = static_cast<float>(p_height);
  if (width / height > p_aspect) {
    const float w = height * p_aspect;  // too wide: bars left and right
    return {(width - w) * 0.5f, 0.0f, w, height};
  }
  const float h = width / p_aspect;  // too tall: bars above and below
  return {0.0f, (height - h) * 0.5f, width, h};
}

}  // namespace sky
