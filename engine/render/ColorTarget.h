#pragma once
// Anything with a colour that animators and tweens may drive (sprites, UI graphics).
#include "engine/render/Color.h"

namespace sky {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color color() const = 0;
  virtual void SetColor(const Color& p_color) = 0;
};

}  // namespace sky
