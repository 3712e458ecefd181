#pragma once
// The SDL libraries the drawing needs, started once on first use: SDL_ttf for labels, SDL_image
// for pictures, SDL's video for the window. Offscreen drawing needs no video, so screenshots work
// without a display.
#include <string>

namespace sky {

class SdlLibraries {
 public:
  static bool EnsureText(std::string* p_error);
  static bool EnsureImages(std::string* p_error);
  static bool EnsureVideo(std::string* p_error);
  static void ReleaseVideo();
};

}  // namespace sky
