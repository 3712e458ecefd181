#include "engine/io/Resources.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Template.h"

namespace sky {

Resources& Resources::Instance() {
  static Resources resources;
  return resources;
}

Resources::Resources() : _roots{SKYSPLIT_DEFAULT_ASSETS, SKYSPLIT_DEFAULT_COOKED} {}

void Resources::SetRoots(std::vector<std::string> p_roots) {
  _roots = std::move(p_roots);
  ClearCache();
}

void Resources::ClearCache() { _templates.clear(); }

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
  for (const std::string& root : _roots)
    for (const std::string& extension : p_extensions) {
      std::string candidate = root + "/" + std::string(p_path) + extension;
      if (Files::Exists(candidate)) return candidate;
    }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view p_path, std::string_view p_extension) {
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
  if (auto it = _templates.find(p_path); it != _templates.end()) return it->second.get();
  std::unique_ptr<Template> parsed;
  if (auto text = LoadText(p_path)) {
    std::string error;
    parsed = Template::Parse(*text, std::string(p_path), &error);
    if (!parsed) Log::Error("template \"{}\": {}", p_path, error);
  }
  const Template* result = parsed.get();
  _templates.emplace(std::string(p_path), std::move(parsed));
  return result;
}

}  // namespace sky
