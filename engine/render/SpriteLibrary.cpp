/*
 * Resolves each resource path to one Sprite and returns the same pointer on later loads. Load
 * tries the path cache, then the atlas index, then a PNG of the picture's own, and settles for a
 * placeholder if that fails; both routes store their result through Add. Sprites are held by
 * unique_ptr and not removed here, so pointers handed out survive growth of the vector, and a
 * sprite's id is its index there.
 */
#include "engine/render/SpriteLibrary.h"

#include <array>
#include <cstring>
#include <fstream>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace sky {
namespace {

// A placeholder stands in at one world unit square, so a missing picture still shows where it is.
constexpr int kPlaceholderPixels = 100;

// PNG integers are stored high byte first: 00 00 01 00 gives 256. The shifted bytes are widened to
// unsigned first, so a high byte of 0x80 or more can't run into an int's sign bit.
uint32_t BigEndian(const unsigned char* p_bytes) {
  return (uint32_t{p_bytes[0]} << 24) | (uint32_t{p_bytes[1]} << 16) | (uint32_t{p_bytes[2]} << 8) | p_bytes[3];
}

}  // namespace

SpriteLibrary& SpriteLibrary::Instance() {
  static SpriteLibrary library;
  return library;
}

bool SpriteLibrary::ReadPngSize(const std::string& p_file, int& p_width, int& p_height) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::array<unsigned char, 24> head{};
  std::ifstream in(p_file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  // An 8-byte signature and a 4-byte chunk length come before the chunk type, which puts IHDR at
  // 12, width at 16 and height at 20; 24 bytes are enough.
  if (std::memcmp(head.data(), kSignature, sizeof kSignature) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
    return false;
  const uint32_t width = BigEndian(head.data() + 16), height = BigEndian(head.data() + 20);
  // The bounds also keep the casts to int in range. The outputs are written only after every check
  // has passed.
  if (width == 0 || height == 0 || width > 16384 || height > 16384) return false;
  p_width = static_cast<int>(width);
  p_height = static_cast<int>(height);
  return true;
}

void SpriteLibrary::LoadAtlas() {
  // Set before the search, so an absent index is not looked for again on every load.
  _atlasRead = true;
  const std::string index = Resources::Instance().FindFile("Atlas/Index", {".txt"}).value_or("");
  if (index.empty()) return;
  std::ifstream in(index);
  std::string path;
  Placed placed{};
  while (in >> path >> placed.page >> placed.x >> placed.y >> placed.width >> placed.height) {
    if (placed.page < 0 || placed.width <= 0 || placed.height <= 0) break;
    // emplace keeps the first entry when a path is listed twice.
    _atlas.emplace(path, placed);
  }
  // Stopping with input left means a line could not be used. The entries read before it are
  // dropped too, and Load then goes to the separate files.
  if (!in.eof()) {
    Log::Warning("atlas index {}: unreadable line after \"{}\"; its pictures come from their own files", index, path);
    _atlas.clear();
  }
}

const Sprite* SpriteLibrary::Add(std::string_view p_path, std::string p_file, int p_width, int p_height, Sprite::Area p_area) {
  // The size before the push is the index the new sprite gets, which Get relies on.
  const int id = static_cast<int>(_sprites.size());
  _sprites.push_back(std::make_unique<Sprite>(id, std::string(p_path), std::move(p_file), p_width, p_height, p_area));
  const Sprite* made = _sprites.back().get();
  _byPath.emplace(std::string(p_path), made);
  return made;
}

const Sprite* SpriteLibrary::Load(std::string_view p_path) {
  if (p_path.empty()) return nullptr;
  if (auto it = _byPath.find(p_path); it != _byPath.end()) return it->second;
  if (!Resources::IsSafePath(p_path)) {
    Log::Error("picture \"{}\": refused, not a resource path", p_path);
    return nullptr;
  }
  if (!_atlasRead) LoadAtlas();
  if (auto placed = _atlas.find(p_path); placed != _atlas.end()) {
    const Placed& at = placed->second;
    // Null means the page can't supply this picture, so the search goes on below.
    if (const Sprite* paged = FromPage(p_path, at)) return paged;
  }
  std::string file = Resources::Instance().FindFile(p_path, {".png"}).value_or("");
  int width = kPlaceholderPixels, height = kPlaceholderPixels;
  if (file.empty()) {
    Log::Warning("picture \"{}\": no such PNG in the assets; drawn as a placeholder", p_path);
  } else if (!ReadPngSize(file, width, height)) {
    Log::Warning("picture \"{}\": {} is not a readable PNG; drawn as a placeholder", p_path, file);
    // An empty file name is what Sprite::missing tests, so an unreadable PNG ends up treated like
    // an absent one.
    file.clear();
    width = height = kPlaceholderPixels;
  }
  // The area spans the whole file, so FileUv returns its input: at width 200, u 0.5 becomes 100 /
  // 200.
  return Add(p_path, std::move(file), width, height, {0, 0, width, height});
}

// Finds the picture on its atlas page, reading the page's header at most once. An empty entry in
// _pageFiles means the page has not been opened yet, and a fileWidth of -1 records a failure, so
// later pictures of that page return at once without another warning.
const Sprite* SpriteLibrary::FromPage(std::string_view p_path, const Placed& p_at) {
  const auto page = static_cast<size_t>(p_at.page);
  if (page >= _pageFiles.size()) {
    _pageFiles.resize(page + 1);
    _pageSizes.resize(page + 1);
  }
  Sprite::Area& size = _pageSizes[page];
  if (size.fileWidth < 0) return nullptr;  // already found wanting
  if (_pageFiles[page].empty()) {
    const std::string name = "Atlas/Page" + std::to_string(p_at.page);
    std::string file = Resources::Instance().FindFile(name, {".png"}).value_or("");
    if (file.empty() || !ReadPngSize(file, size.fileWidth, size.fileHeight)) {
      size.fileWidth = -1;
      Log::Warning("atlas page \"{}\": missing or unreadable; its pictures come from their own files", name);
      return nullptr;
    }
    _pageFiles[page] = std::move(file);
  }
  // On a page 1024 wide, x 1000 with width 64 ends at 1064 and is refused. Only this picture is
  // affected; the page stays usable for others.
  if (p_at.x + p_at.width > size.fileWidth || p_at.y + p_at.height > size.fileHeight) {
    Log::Warning("picture \"{}\": outside its atlas page; taken from its own file", p_path);
    return nullptr;
  }
  return Add(p_path, _pageFiles[page], p_at.width, p_at.height, {p_at.x, p_at.y, size.fileWidth, size.fileHeight});
}

const Sprite* SpriteLibrary::Get(int p_id) const {
  if (p_id < 0 || p_id >= count()) return nullptr;
  return _sprites[static_cast<size_t>(p_id)].get();
}

}  // namespace sky
