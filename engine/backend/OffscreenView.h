#pragma once
// Draws a scene into a picture in memory on the CPU (SoftRenderDevice): no window and no display
// needed. Screenshots and the drawing benchmark use it; it keeps its textures and labels between
// frames like a window does.
#include <memory>
#include <string>

#include "engine/backend/Painter.h"
#include "engine/backend/SoftRenderDevice.h"
#include "engine/render/Color.h"

namespace sky {

class Scene;

class OffscreenView {
 public:
  OffscreenView(int p_width, int p_height);
  ~OffscreenView();
  OffscreenView(const OffscreenView&) = delete;
  OffscreenView& operator=(const OffscreenView&) = delete;

  /// False when the picture could not be made; error() says why.
  bool ok() const { return _painter != nullptr; }
  const std::string& error() const { return _error; }
  int width() const { return _width; }
  int height() const { return _height; }

  /// Builds the scene's draw list as it is now and paints it through the main camera.
  void Render(Scene& p_scene);
  /// The colour of one pixel of the last picture.
  Color32 PixelAt(int p_x, int p_y) const;
  /// Writes the picture as a PNG (to a temporary file, then renamed).
  bool SavePng(const std::string& p_path, std::string* p_error) const;

  Painter& painter() { return *_painter; }

 private:
  int _width;
  int _height;
  std::unique_ptr<SoftRenderDevice> _device;
  std::unique_ptr<Painter> _painter;
  std::string _error;
};

}  // namespace sky
