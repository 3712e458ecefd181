// skysplit_atlas COOKED_DIR [FIRST_LIST]: packs every PNG under COOKED_DIR (but its Atlas folder)
// into pages COOKED_DIR/Atlas/Page<N>.png and writes COOKED_DIR/Atlas/Index.txt, one line a
// picture:
//   <resource path> <page> <x> <y> <width> <height>
// Pictures too large to share a page are not listed and stay in their own files. The pictures
// FIRST_LIST names (one resource path a line, # for comments) are packed before all the others.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/cook/AtlasPacker.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPageSide = 2048;

// Writes beside the target and renames, so a reader finds the old file or the complete new one,
// not half of it.
bool WriteFile(const fs::path& p_to, const std::string& p_text) {
  const fs::path part = p_to.string() + ".part";
  {
    // The inner block closes the stream, which flushes the text, before the rename.
    std::ofstream out(part, std::ios::binary);
    if (!(out << p_text)) return false;
  }
  std::error_code failed;
  fs::rename(part, p_to, failed);
  return !failed;
}

/// The resource paths p_list names, or false (said why) when it can't be read.
bool ReadFirst(const fs::path& p_list, std::set<std::string>& p_out) {
  std::ifstream in(p_list);
  if (!in) {
    std::fprintf(stderr, "skysplit_atlas: cannot read %s\n", p_list.c_str());
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (!line.empty() && line.front() != '#') p_out.insert(line);
  }
  return true;
}

}  // namespace

int main(int p_argc, char** p_argv) {
  if (p_argc != 2 && p_argc != 3) {
    std::fprintf(stderr, "usage: skysplit_atlas COOKED_DIR [FIRST_LIST]\n");
    return 2;
  }
  const fs::path cooked = p_argv[1], atlas = cooked / "Atlas";
  std::set<std::string> first;
  if (p_argc == 3 && !ReadFirst(p_argv[2], first)) return 1;
  if (IMG_Init(IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "skysplit_atlas: %s\n", IMG_GetError());
    return 1;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(cooked)) {
    const fs::path relative = fs::relative(entry.path(), cooked);
    if (entry.is_regular_file() && entry.path().extension() == ".png" && *relative.begin() != "Atlas") files.push_back(relative);
  }
  sky::cook::AtlasPacker packer(kPageSide);
  for (const fs::path& relative : files) {
    SDL_Surface* picture = IMG_Load((cooked / relative).c_str());
    if (!picture) {
      std::fprintf(stderr, "skysplit_atlas: cannot read %s: %s\n", (cooked / relative).c_str(), IMG_GetError());
      return 1;
    }
    fs::path path = relative;
    const std::string name = path.replace_extension().generic_string();
    const bool wanted = first.erase(name) > 0;
    packer.Add(name, picture, wanted);
  }
  if (!first.empty()) {
    std::fprintf(stderr, "skysplit_atlas: %s names %s, which is no picture\n", p_argv[2], first.begin()->c_str());
    return 1;
  }
  packer.Pack();
  fs::create_directories(atlas);
  for (size_t i = 0; i < packer.pages().size(); ++i) {
    const fs::path page = atlas / ("Page" + std::to_string(i) + ".png");
    const std::string part = page.string() + ".part";
    if (IMG_SavePNG(packer.pages()[i], part.c_str()) != 0) {
      std::fprintf(stderr, "skysplit_atlas: cannot write %s: %s\n", page.c_str(), IMG_GetError());
      return 1;
    }
    fs::rename(part, page);
  }
  std::string index;
  for (const auto& p : packer.placed())
    index += p.path + " " + std::to_string(p.page) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
             std::to_string(p.w) + " " + std::to_string(p.h) + "\n";
  if (!WriteFile(atlas / "Index.txt", index)) {
    std::fprintf(stderr, "skysplit_atlas: cannot write %s\n", (atlas / "Index.txt").c_str());
    return 1;
  }
  return 0;
}
