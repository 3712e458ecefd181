#pragma once
// Every picture loaded so far, by resource path, for the whole run: a path is looked up once, and
// a missing one is logged once and kept as a placeholder.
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
  SpriteLibrary() = default;
  std::vector<std::unique_ptr<Sprite>> _sprites;
  std::map<std::string, const Sprite*, std::less<>> _byPath;
};

}  // namespace sky
