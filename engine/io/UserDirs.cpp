/*
 * Finds the pictures folder by trying one source after another, where an empty result means the
 * next is tried. Pictures reads the environment and the config file, and leaves the parsing to
 * FromDirsFile, which works only on the text it is given.
 */
#include "engine/io/UserDirs.h"

#include <cstdlib>

#include "engine/io/Files.h"

namespace sky {
namespace {

std::string Env(const char* p_name) {
  const char* value = std::getenv(p_name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string UserDirs::FromDirsFile(std::string_view p_text, std::string_view p_variable, const std::string& p_home) {
  size_t start = 0;
  while (start < p_text.size()) {
    size_t end = p_text.find('\n', start);
    if (end == std::string_view::npos) end = p_text.size();
    std::string_view line = p_text.substr(start, end - start);
    start = end + 1;
    // The name must start the line and be followed at once by "=", so a longer name with the same
    // beginning is passed over. The size test comes before the index it guards.
    if (line.rfind(p_variable, 0) != 0 || line.size() <= p_variable.size() || line[p_variable.size()] != '=') continue;
    std::string_view value = line.substr(p_variable.size() + 1);
    // Two characters at least, or a lone quote would count as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    std::string path(value);
    if (path.rfind("$HOME", 0) == 0) path.replace(0, 5, p_home);
    return path;
  }
  return {};
}

std::string UserDirs::Pictures() {
  if (std::string dir = Env("XDG_PICTURES_DIR"); !dir.empty()) return dir;
  const std::string home = Env("HOME");
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  if (const auto text = Files::Read(config + "/user-dirs.dirs"))
    if (std::string dir = FromDirsFile(*text, "XDG_PICTURES_DIR", home); !dir.empty()) return dir;
  return home + "/Pictures";
}

}  // namespace sky
