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
  if (std::memcmp(head.data(), kSignature, sizeof kSignature) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
    return false;
  const uint32_t width = BigEndian(head.data() + 16), height = BigEndian(head.data() + 20);
  if (width == 0 || height == 0 || width > 16384 || height > 16384) return false;
  p_width = static_cast<int>(width);
  p_height = static_cast<int>(height);
  return true;
}

const Sprite* SpriteLibrary::Load(std::string_view p_path) {
  if (p_path.empty()) return nullptr;
  if (auto it = _byPath.find(p_path); it != _byPath.end()) return it->second;
  if (!Resources::IsSafePath(p_path)) {
    Log::Error("picture \"{}\": refused, not a resource path", p_path);
    return nullptr;
  }
  std::string file = Resources::Instance().FindFile(p_path, {".png"}).value_or("");
  int width = kPlaceholderPixels, height = kPlaceholderPixels;
  if (file.empty()) {
    Log::Warning("picture \"{}\": no such PNG in the assets; drawn as a placeholder", p_path);
  } else if (!ReadPngSize(file, width, height)) {
    Log::Warning("picture \"{}\": {} is not a readable PNG; drawn as a placeholder", p_path, file);
    file.clear();
    width = height = kPlaceholderPixels;
  }
  const int id = static_cast<int>(_sprites.size());
  _sprites.push_back(std::make_unique<Sprite>(id, std::string(p_path), std::move(file), width, height));
  const Sprite* made = _sprites.back().get();
  _byPath.emplace(std::string(p_path), made);
  return made;
}

const Sprite* SpriteLibrary::Get(int p_id) const {
  if (p_id < 0 || p_id >= count()) return nullptr;
  return _sprites[static_cast<size_t>(p_id)].get();
}

}  // namespace sky
