#pragma once
// The real-time loop in a window: SDL events become the game's input (mouse and the first finger
// as the one primary touch, in world units; keys by name), the frame time is measured and clamped
// to 1/20 s, the scene steps and its frame is drawn letterboxed into the window, with vsync.
// F11 toggles fullscreen, F12 saves a screenshot into the pictures folder; gamepads come through
// SDL's game controller API as pad buttons and the left stick; focus and background changes and
// an unplugged pad go to AppLifecycle; closing the window (or the game asking to quit) ends the
// loop.
#include <functional>
#include <string>

namespace sky {

class Scene;

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  std::string title = "Skysplit";
  /// Stop after this many frames (-1: until the window closes); for tests under a virtual display.
  long frames = -1;
  /// Told where an F12 screenshot went (empty path and the reason when it failed).
  std::function<void(const std::string& p_path, const std::string& p_error)> onScreenshot;
  /// Print the median, 99th percentile and worst frame (step, draw and present, without the
  /// pause that paces a frame when there is no vsync) and the time to the first frame at exit.
  bool stats = false;

  /// Reads "WxH" (e.g. "540x960"); false for anything else.
  static bool ParseSize(const std::string& p_text, int& p_width, int& p_height);
};

/// Runs until the window closes. 0 on a clean quit, 1 when no window could be opened (printed).
int RunWindowed(Scene& p_scene, const WindowOptions& p_options);

/// The name of the file an F12 screenshot taken at p_time gets in p_folder.
std::string ScreenshotFileName(const std::string& p_folder, long long p_unixSeconds);

}  // namespace sky
