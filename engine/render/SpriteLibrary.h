#pragma once
// Every picture loaded so far, by resource path, for the whole run: a path is looked up once, and
// a missing one is logged once and kept as a placeholder. Pictures the build packed into atlas
// pages (listed in Atlas/Index.txt under a resource root) come from their page.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace sky {

class SpriteLibrary {
 public:
  static SpriteLibrary& Instance();

  /// The picture at p_path; never null for a safe, non-empty path (a missing file gives a
  /// placeholder). Null for an empty path, and for an unsafe one (logged).
  const Sprite* Load(std::string_view p_path);
  /// By id, as a draw list names it; null when out of range.
  const Sprite* Get(int p_id) const;
  int count() const { return static_cast<int>(_sprites.size()); }

  /// Width and height from a PNG's header; false when the file is not a readable PNG.
  static bool ReadPngSize(const std::string& p_file, int& p_width, int& p_height);

 private:
  struct Placed {
    int page, x, y, width, height;
  };
  SpriteLibrary() = default;
  /// Reads the atlas index once; without one every picture comes from its own file.
  void LoadAtlas();
  const Sprite* FromPage(std::string_view p_path, const Placed& p_at);
  const Sprite* Add(std::string_view p_path, std::string p_file, int p_width, int p_height, Sprite::Area p_area);

  bool _atlasRead = false;
  std::map<std::string, Placed, std::less<>> _atlas;
  std::vector<std::string> _pageFiles;
  std::vector<Sprite::Area> _pageSizes;  // only the file size is set
  std::vector<std::unique_ptr<Sprite>> _sprites;
  std::map<std::string, const Sprite*, std::less<>> _byPath;
};

}  // namespace sky
