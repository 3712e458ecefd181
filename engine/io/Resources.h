#pragma once
// Resources by path under the assets roots ("Enemy/Enemy001", "Config/LevelConfig"): templates
// parsed once and cached, text and files found by extension. Paths that would leave a root
// (absolute, "..", odd characters) are refused.
#include <map>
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

  static bool IsSafePath(std::string_view p_path);
  /// Where an installed game or a build finds its assets, in that order.
  static std::vector<std::string> DefaultRoots();
  /// Forgets parsed templates (tests that write their own).
  void ClearCache();

 private:
  Resources();
  std::vector<std::string> _roots;
  std::map<std::string, std::unique_ptr<Template>, std::less<>> _templates;  // null: failed, logged once
};

}  // namespace sky
