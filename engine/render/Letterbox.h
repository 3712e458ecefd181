#pragma once
// Where the game's fixed 9:16 picture sits inside a window of any shape: the largest rectangle of
// the game's aspect, centred, with bars on the other two sides.
namespace sky {

/// A rectangle in window pixels, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float p_x, float p_y) const { return p_x >= x && p_y >= y && p_x < x + w && p_y < y + h; }
};

/// The picture's rectangle for a p_width x p_height window and a picture of p_aspect (width / height).
ScreenRect Letterbox(int p_width, int p_height, float p_aspect);

}  // namespace sky
