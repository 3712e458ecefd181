#pragma once
// A picture the renderers draw: a PNG found by resource path ("Demo/ship" -> <root>/Demo/ship.png,
// cooked from SVG at build time), or its place on an atlas page the build packed it into. Only its
// size is read here; the backend loads the pixels. A picture whose file is missing keeps a
// placeholder size and draws as a flat rectangle.
#include <string>

#include "engine/scene/Vec2.h"

namespace sky {

class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  /// Where the picture sits in its file, in pixels.
  struct Area {
    int x = 0, y = 0;
    int fileWidth = 0, fileHeight = 0;  // the whole file: a page, or just the picture
  };

  Sprite(int p_id, std::string p_path, std::string p_file, int p_width, int p_height, Area p_area)
      : _id(p_id), _path(std::move(p_path)), _file(std::move(p_file)), _width(p_width), _height(p_height), _area(p_area) {}

  /// Index of the picture in the library: how draw lists name it.
  int id() const { return _id; }
  const std::string& path() const { return _path; }
  /// The PNG on disk (an atlas page, or the picture's own); empty when missing.
  const std::string& file() const { return _file; }
  bool missing() const { return _file.empty(); }
  int width() const { return _width; }
  int height() const { return _height; }
  /// Size in world units (100 pixels a unit), which is also its native size in UI units.
  Vec2 worldSize() const { return {_width / kPixelsPerUnit, _height / kPixelsPerUnit}; }
  Vec2 pixelSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
  const Area& area() const { return _area; }
  /// A point of the picture (0..1, v down) as a point of its file.
  Vec2 FileUv(Vec2 p_uv) const {
    return {(_area.x + p_uv.x * _width) / _area.fileWidth, (_area.y + p_uv.y * _height) / _area.fileHeight};
  }

 private:
  int _id;
  std::string _path;
  std::string _file;
  int _width;
  int _height;
  Area _area;
};

}  // namespace sky
