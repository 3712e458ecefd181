#pragma once
// Resources by path under the assets roots ("Enemy/Enemy001", "Config/LevelConfig"): templates
// parsed once and cached, text and files found by extension. Paths that would leave a root
// (absolute, "..", odd characters) are refused. A root may list files that come after the start
// (a browser fetches its music once the game runs): those are missing until they arrive.
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

class Template;

class Resources {
 public:
  static Resources& Instance();

  /// Where resources are looked for, in order (source assets, then cooked ones).
  void SetRoots(std::vector<std::string> p_roots);
  const std::vector<std::string>& roots() const { return _roots; }

  /// The template at p_path (".xml" added), or null with one log line naming the path and why.
  const Template* LoadTemplate(std::string_view p_path);
  /// The text of p_path + p_extension, or nothing (logged).
  std::optional<std::string> LoadText(std::string_view p_path, std::string_view p_extension = ".xml");
  /// The file for p_path with the first of p_extensions found, or nothing (not logged).
  std::optional<std::string> FindFile(std::string_view p_path, const std::vector<std::string>& p_extensions) const;

  /// Whether a file for p_path with one of p_extensions is on its way: named in a root's
  /// later.txt (a resource path with its extension a line, "Audio/bgmusic.ogg") and not arrived.
  bool IsComing(std::string_view p_path, const std::vector<std::string>& p_extensions) const;
  /// The file of the list at p_file ("Audio/bgmusic.ogg") has been written under its root.
  void Arrived(std::string_view p_file);
  /// How many files have arrived, so those waiting look again only when one came.
  uint32_t arrivals() const { return _arrivals; }

  static bool IsSafePath(std::string_view p_path);
  /// Where an installed game or a build finds its assets, in that order.
  static std::vector<std::string> DefaultRoots();
  /// Forgets parsed templates (tests that write their own).
  void ClearCache();

 private:
  Resources();
  void ReadComing();

  std::vector<std::string> _roots;
  std::set<std::string, std::less<>> _coming;
  uint32_t _arrivals = 0;
  std::map<std::string, std::unique_ptr<Template>, std::less<>> _templates;  // null: failed, logged once
};

}  // namespace sky
