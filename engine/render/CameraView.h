#pragma once
// What the camera sees: an orthographic window on the world given by its centre, its half height
// (the orthographic size) and its aspect. Converts between world, viewport (0..1, y up) and screen
// pixels (y down, inside the letterboxed picture of a window).
#include "engine/render/Letterbox.h"
#include "engine/scene/Vec2.h"

namespace sky {

struct CameraView {
  static constexpr float kDefaultSize = 9.6f;           // 19.2 units high
  static constexpr float kDefaultAspect = 9.0f / 16.0f;  // portrait

  Vec2 center{};
  float orthographicSize = kDefaultSize;
  float aspect = kDefaultAspect;

  float halfWidth() const { return orthographicSize * aspect; }
  Vec2 min() const { return {center.x - halfWidth(), center.y - orthographicSize}; }
  Vec2 max() const { return {center.x + halfWidth(), center.y + orthographicSize}; }

  Vec2 ViewportToWorld(Vec2 p_viewport) const;
  Vec2 WorldToViewport(Vec2 p_world) const;
  /// Pixels of a window whose picture is p_picture (see Letterbox).
  Vec2 WorldToScreen(Vec2 p_world, const ScreenRect& p_picture) const;
  Vec2 ScreenToWorld(Vec2 p_screen, const ScreenRect& p_picture) const;
  /// Window pixels per world unit in p_picture.
  float PixelsPerUnit(const ScreenRect& p_picture) const;
};

}  // namespace sky
