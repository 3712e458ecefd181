/*
 * Viewport coordinates are the middle step: world to screen passes through them one way, and
 * screen to world the other.
 */
#include "engine/render/CameraView.h"

namespace sky {

Vec2 CameraView::ViewportToWorld(Vec2 p_viewport) const {
  const Vec2 lo = min();
  return {lo.x + p_viewport.x * 2.0f * halfWidth(), lo.y + p_viewport.y * 2.0f * orthographicSize};
}

Vec2 CameraView::WorldToViewport(Vec2 p_world) const {
  const Vec2 lo = min();
  return {(p_world.x - lo.x) / (2.0f * halfWidth()), (p_world.y - lo.y) / (2.0f * orthographicSize)};
}

Vec2 CameraView::WorldToScreen(Vec2 p_world, const ScreenRect& p_picture) const {
  const Vec2 v = WorldToViewport(p_world);
  // Screen y runs down, hence the flip: v.y = 0.75 in a picture 960 high at y 0 gives 240.
  return {p_picture.x + v.x * p_picture.w, p_picture.y + (1.0f - v.y) * p_picture.h};
}

Vec2 CameraView::ScreenToWorld(Vec2 p_screen, const ScreenRect& p_picture) const {
  // An empty picture would divide by zero, so the view's centre is returned.
  if (p_picture.w <= 0 || p_picture.h <= 0) return center;
  const Vec2 v{(p_screen.x - p_picture.x) / p_picture.w, 1.0f - (p_screen.y - p_picture.y) / p_picture.h};
  return ViewportToWorld(v);
}

float CameraView::PixelsPerUnit(const ScreenRect& p_picture) const {
  return orthographicSize > 0 ? p_picture.h / (2.0f * orthographicSize) : 0.0f;
}

}  // namespace sky
