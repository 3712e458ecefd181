#pragma once
// A picture of the scene's current frame: drawn offscreen on the CPU (OffscreenView) at the
// game's screen size and written as a PNG. Works with or without a display.
#include <string>

namespace sky {

class Scene;

/// False with p_error set when the picture could not be made or written.
bool SaveScreenshot(Scene& p_scene, const std::string& p_pngPath, std::string* p_error);

}  // namespace sky
