/*
 * Looks files up by relative path under an ordered list of roots and hands them out as a path, as
 * text or as a parsed template. LoadTemplate goes through LoadText, which goes through FindFile,
 * and FindFile tests the path with IsSafePath before it touches the disk. The roots also feed a
 * set of files still to come, which ReadComing fills and Arrived shrinks one name at a time. New
 * roots drop the cached templates and rebuild that set, since both were worked out from the old
 * ones.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <filesystem>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Template.h"

namespace sky {

Resources& Resources::Instance() {
  static Resources resources;
  return resources;
}

namespace {

/// The two roots (source assets, cooked ones) of an installed tree's data folder, if it has them.
bool AddInstalled(std::vector<std::string>& p_roots, const std::filesystem::path& p_share) {
  const std::filesystem::path dir = p_share / "skysplit";
  std::error_code error;
  // Only the assets folder has to exist; the cooked one is listed unchecked. On failure p_roots
  // stays as it was, so the caller can try the next folder with the same vector.
  if (!std::filesystem::is_directory(dir / "assets", error)) return false;
  p_roots = {(dir / "assets").string(), (dir / "cooked").string()};
  return true;
}

}  // namespace

// An installed game finds its data beside the executable (PREFIX/bin/../share/skysplit), so the
// tree can move; a build finds its own source tree (never an installed copy); anything else
// looks in the data folders of XDG_DATA_DIRS.
std::vector<std::string> Resources::DefaultRoots() {
  std::vector<std::string> roots;
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // Two levels up from /opt/game/bin/skysplit is /opt/game, so the folder tried is
  // /opt/game/share/skysplit.
  if (!error && AddInstalled(roots, exe.parent_path().parent_path() / "share")) return roots;
  if (std::filesystem::is_directory(SKYSPLIT_DEFAULT_ASSETS, error)) return {SKYSPLIT_DEFAULT_ASSETS, SKYSPLIT_DEFAULT_COOKED};
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string_view list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  // One folder a pass, empty ones skipped: "/a::/b" tries /a, then /b. The piece without a colon
  // is the last and leaves the list empty, which ends the loop.
  while (!list.empty()) {
    const size_t colon = list.find(':');
    const std::string_view dir = list.substr(0, colon);
    if (!dir.empty() && AddInstalled(roots, std::filesystem::path(dir))) return roots;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return {SKYSPLIT_DEFAULT_ASSETS, SKYSPLIT_DEFAULT_COOKED};  // where the messages will point
}

Resources::Resources() : _roots(DefaultRoots()) { ReadComing(); }

void Resources::SetRoots(std::vector<std::string> p_roots) {
  // The roots must change first, because ReadComing searches them. ClearCache destroys the
  // templates, so a pointer LoadTemplate gave out earlier is dead after this call.
  _roots = std::move(p_roots);
  ClearCache();
  ReadComing();
}

void Resources::ReadComing() {
  _coming.clear();
  for (const std::string& root : _roots) {
    const std::string list = root + "/later.txt";
    if (!Files::Exists(list)) continue;
    std::string error;
    const auto text = Files::Read(list, &error);
    if (!text) {
      Log::Error("resources: {}: {}", list, error);
      // An unreadable list costs only its own names; the other roots are still read.
      continue;
    }
    std::string_view rest = *text;
    while (!rest.empty()) {
      const size_t end = rest.find('\n');
      const std::string_view line = rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      if (line.empty()) continue;
      // A listed file already present under any root is not waited for. Lines carry their own
      // extension, hence the empty one in the search.
      if (!IsSafePath(line)) Log::Error("resources: {} names \"{}\", a path that leaves the assets folder", list, line);
      else if (!FindFile(line, {""})) _coming.emplace(line);
    }
  }
}

bool Resources::IsComing(std::string_view p_path, const std::vector<std::string>& p_extensions) const {
  if (_coming.empty()) return false;
  std::string file;
  for (const std::string& extension : p_extensions) {
    // The set holds names with their extension: "Audio/bgmusic" and ".ogg" are looked up as
    // "Audio/bgmusic.ogg".
    file.assign(p_path).append(extension);
    if (_coming.contains(file)) return true;
  }
  return false;
}

void Resources::Arrived(std::string_view p_file) {
  if (auto it = _coming.find(p_file); it != _coming.end()) _coming.erase(it);
  ++_arrivals;
}

void Resources::ClearCache() { _templates.clear(); }

// Judges the path text alone, part by part between slashes, without asking the disk. "Enemy/../x"
// fails at its second part and "a//b" at its empty one, while "a..b" passes, since dots are only
// refused as a whole part.
bool Resources::IsSafePath(std::string_view p_path) {
  if (p_path.empty() || p_path.front() == '/' || p_path.back() == '/') return false;
  size_t start = 0;
  while (start <= p_path.size()) {
    const size_t slash = p_path.find('/', start);
    const std::string_view part = p_path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.' || c == ' ';
      if (!ok) return false;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::string> Resources::FindFile(std::string_view p_path, const std::vector<std::string>& p_extensions) const {
  if (!IsSafePath(p_path)) return std::nullopt;
  // Roots are the outer loop, so an earlier root wins over an earlier extension: with ".ogg" and
  // ".wav" asked for, a .wav in the first root beats an .ogg in the second.
  for (const std::string& root : _roots)
    for (const std::string& extension : p_extensions) {
      std::string candidate = root + "/" + std::string(p_path) + extension;
      if (Files::Exists(candidate)) return candidate;
    }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view p_path, std::string_view p_extension) {
  // FindFile gives nothing both for a refused path and for a missing file; testing here first lets
  // the log tell the two apart.
  if (!IsSafePath(p_path)) {
    Log::Error("resource \"{}\": refused, the path leaves the assets folder", p_path);
    return std::nullopt;
  }
  const auto file = FindFile(p_path, {std::string(p_extension)});
  if (!file) {
    Log::Error("resource \"{}\": no such file", p_path);
    return std::nullopt;
  }
  std::string error;
  auto text = Files::Read(*file, &error);
  if (!text) Log::Error("resource \"{}\": {}", p_path, error);
  return text;
}

const Template* Resources::LoadTemplate(std::string_view p_path) {
  // A cached null counts as a hit, so a template that failed is neither read nor logged again
  // until ClearCache.
  if (auto it = _templates.find(p_path); it != _templates.end()) return it->second.get();
  std::unique_ptr<Template> parsed;
  if (auto text = LoadText(p_path)) {
    std::string error;
    parsed = Template::Parse(*text, std::string(p_path), &error);
    if (!parsed) Log::Error("template \"{}\": {}", p_path, error);
  }
  // Taken before the move: the cache then owns the template, and the object itself stays at the
  // same address.
  const Template* result = parsed.get();
  _templates.emplace(std::string(p_path), std::move(parsed));
  return result;
}

}  // namespace sky

#ifdef __EMSCRIPTEN__
extern "C" {

/// The page's word that a file it fetched after the start is in place: p_file is the path its
/// list gave ("Audio/bgmusic.ogg"), written under its root.
EMSCRIPTEN_KEEPALIVE void skysplit_arrived(const char* p_file) { sky::Resources::Instance().Arrived(p_file); }
}
#endif
