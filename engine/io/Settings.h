#pragma once
// Settings by name: a value given on the command line wins over the environment
// (SKYSPLIT_<NAME>, dashes as underscores), which wins over the default. A setting may carry a
// rule for the values it takes; every given value is checked against it before anything starts.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sky {

/// What a setting takes: a phrase for the message ("a whole number 0 to 6") and the check.
struct SettingRule {
  std::string takes;
  std::function<bool(const std::string& p_value)> accepts;
};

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

  /// Values given for p_name (command line or environment) must pass p_rule.
  void Restrict(const std::string& p_name, SettingRule p_rule);
  /// One line naming the first given value a rule refuses (where it came from, what it got,
  /// what it takes), or nothing when every value is fine.
  std::optional<std::string> FirstRefused() const;

  static SettingRule OneOf(std::vector<std::string> p_values);
  static SettingRule Whole(long long p_min, long long p_max);
  static SettingRule Switch();
  /// A decimal integer written whole: no blanks, no trailing text, no overflow.
  static bool ParseWhole(std::string_view p_text, long long& p_out);

  std::string Get(const std::string& p_name) const;
  int GetInt(const std::string& p_name, int p_fallback) const;
  bool GetBool(const std::string& p_name) const;

  /// The game's data directory: the setting "data-dir", else $XDG_DATA_HOME/skysplit, else
  /// ~/.local/share/skysplit. Created on first use.
  std::string DataDir() const;
  /// Makes the data directory and checks the game may write in it; false with p_error if not.
  bool PrepareDataDir(std::string* p_error) const;

  /// The settings given a value (command line or environment) with that value; secrets left out.
  std::vector<std::pair<std::string, std::string>> GivenValues() const;

  /// One line per setting for the usage text.
  std::string Help() const;

  /// Forgets the command-line values (tests).
  void ResetOverrides();
  /// Counts the defaults and values set through here (the environment is read as it was at
  /// start): what a reader worked out from the settings holds until this moves.
  uint64_t changes() const { return _changes; }

  static std::string EnvName(const std::string& p_name);

 private:
  struct Entry {
    std::string defaultValue;
    std::string help;
    bool secret = false;
    std::optional<SettingRule> rule;
  };
  /// The given value of p_name and where it came from ("--name" or the variable), if given.
  std::optional<std::pair<std::string, std::string>> Given(const std::string& p_name) const;
  std::filesystem::path DataDirPath() const;
  std::map<std::string, Entry> _entries;
  std::map<std::string, std::string> _overrides;
  uint64_t _changes = 0;
};

}  // namespace sky
