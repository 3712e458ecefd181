#pragma once
// The camera component: the game's view on the world, taken from its node's position. The first
// enabled camera of the running scene is the main one; without any, the default view (centred on
// the origin, 19.2 units high, 9:16) is used, so headless runs and tests need none.
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace sky {

class Camera : public Component {
 public:
  /// The main camera of the running scene, or null.
  static Camera* main();
  /// The main camera's view, or the default view.
  static CameraView MainView();
  /// What the main camera clears the picture to (the default without one).
  static Color MainBackground();
  static constexpr Color kDefaultBackground{0.05f, 0.06f, 0.13f, 1};

  /// The window the game is shown in, in pixels, as the backend last reported it; screen
  /// conversions letterbox into it. Headless runs keep the configured window size.
  static void SetScreenSize(int p_width, int p_height);
  static int screenWidth() { return _screenWidth; }
  static int screenHeight() { return _screenHeight; }
  static ScreenRect ScreenPicture();

  float orthographicSize() const { return _size; }
  void SetOrthographicSize(float p_size) { _size = p_size > 0 ? p_size : _size; }
  CameraView view() const;
  Color backgroundColor() const { return _background; }
  void SetBackgroundColor(const Color& p_color) { _background = p_color; }

  Vec2 ViewportToWorldPoint(Vec2 p_viewport) const { return view().ViewportToWorld(p_viewport); }
  Vec2 WorldToViewportPoint(Vec2 p_world) const { return view().WorldToViewport(p_world); }
  Vec2 WorldToScreenPoint(Vec2 p_world) const { return view().WorldToScreen(p_world, ScreenPicture()); }
  Vec2 ScreenToWorldPoint(Vec2 p_screen) const { return view().ScreenToWorld(p_screen, ScreenPicture()); }

  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  static inline std::vector<Camera*> _enabled;
  static inline int _screenWidth = 540;
  static inline int _screenHeight = 960;
  float _size = CameraView::kDefaultSize;
  Color _background = kDefaultBackground;
};

}  // namespace sky
