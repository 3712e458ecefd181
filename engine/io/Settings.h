#pragma once
// Settings by name: a value given on the command line wins over the environment
// (SKYSPLIT_<NAME>, dashes as underscores), which wins over the default.
#include <map>
#include <optional>
#include <string>

namespace sky {

class Settings {
 public:
  static Settings& Instance();

  /// Declares a setting and its default; declaring again replaces the default only. A secret's
  /// default is never shown in the usage text.
  void Define(const std::string& p_name, const std::string& p_default, const std::string& p_help,
              bool p_secret = false);
  /// A value from the command line.
  void Set(const std::string& p_name, const std::string& p_value);
  bool IsDefined(const std::string& p_name) const;

  std::string Get(const std::string& p_name) const;
  int GetInt(const std::string& p_name, int p_fallback) const;
  bool GetBool(const std::string& p_name) const;

  /// The game's data directory: the setting "data-dir", else $XDG_DATA_HOME/skysplit, else
  /// ~/.local/share/skysplit. Created on first use.
  std::string DataDir() const;

  /// One line per setting for the usage text.
  std::string Help() const;

  /// Forgets the command-line values (tests).
  void ResetOverrides();

  static std::string EnvName(const std::string& p_name);

 private:
  struct Entry {
    std::string defaultValue;
    std::string help;
    bool secret = false;
  };
  std::map<std::string, Entry> _entries;
  std::map<std::string, std::string> _overrides;
};

}  // namespace sky
