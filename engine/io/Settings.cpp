/*
 * Resolves named settings from three sources: an override made with Set, then an environment
 * variable, then the default given to Define. Rules attached with Restrict are not applied when a
 * value is set or read; FirstRefused checks them when asked, and only for values someone gave. The
 * typed readers build on Get and fall back by themselves when the text does not parse. The data
 * directory is worked out from the same settings, with PrepareDataDir reporting problems and
 * DataDir merely logging them. Define, Set and ResetOverrides each raise the _changes count.
 */
#include "engine/io/Settings.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include "engine/io/CharConv.h"
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/io/Log.h"

namespace sky {

Settings& Settings::Instance() {
  static Settings settings;
  return settings;
}

std::string Settings::EnvName(const std::string& p_name) {
  std::string env = "SKYSPLIT_";
  // "data-dir" becomes "SKYSPLIT_DATA_DIR". The cast to unsigned char is needed because toupper is
  // undefined for negative values.
  for (char c : p_name) env.push_back(c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return env;
}

void Settings::Define(const std::string& p_name, const std::string& p_default, const std::string& p_help,
                      bool p_secret) {
  ++_changes;
  // Defining a name again replaces its default, help and secrecy but keeps a rule set earlier.
  Entry& entry = _entries[p_name];
  entry.defaultValue = p_default;
  entry.help = p_help;
  entry.secret = p_secret;
}

// Creates the entry if the name is new, after which IsDefined is true for it.
void Settings::Restrict(const std::string& p_name, SettingRule p_rule) { _entries[p_name].rule = std::move(p_rule); }

// Returns the value and the name of its source as the user would write it, "--data-dir" or
// "SKYSPLIT_DATA_DIR". A default is not "given", but a variable set to an empty text is.
std::optional<std::pair<std::string, std::string>> Settings::Given(const std::string& p_name) const {
  if (auto it = _overrides.find(p_name); it != _overrides.end()) return std::make_pair(it->second, "--" + p_name);
  const std::string env = EnvName(p_name);
  if (const char* value = std::getenv(env.c_str())) return std::make_pair(std::string(value), env);
  return std::nullopt;
}

std::optional<std::string> Settings::FirstRefused() const {
  for (const auto& [name, entry] : _entries) {
    if (!entry.rule) continue;
    const auto given = Given(name);
    // Defaults are not held to the rule, only given values.
    if (!given || entry.rule->accepts(given->first)) continue;
    // A secret's value is never echoed, not even a wrong one.
    const std::string got = entry.secret ? "a value" : "\"" + given->first + "\"";
    return given->second + " got " + got + ", takes " + entry.rule->takes;
  }
  return std::nullopt;
}

SettingRule Settings::OneOf(std::vector<std::string> p_values) {
  // The wording is built before the list moves into the lambda: three values read "a, b or c".
  std::string takes;
  for (size_t i = 0; i < p_values.size(); ++i)
    takes += (i == 0 ? "" : i + 1 == p_values.size() ? " or " : ", ") + p_values[i];
  return {takes, [values = std::move(p_values)](const std::string& p_value) {
            return std::find(values.begin(), values.end(), p_value) != values.end();
          }};
}

// Both bounds are allowed values.
SettingRule Settings::Whole(long long p_min, long long p_max) {
  return {"a whole number " + std::to_string(p_min) + " to " + std::to_string(p_max),
          [p_min, p_max](const std::string& p_value) {
            long long number = 0;
            return ParseWhole(p_value, number) && number >= p_min && number <= p_max;
          }};
}

// The words for true here must stay in step with GetBool, which reads whatever it does not list as
// false. Case matters in both.
SettingRule Settings::Switch() { return OneOf({"true", "false", "1", "0", "yes", "no", "on", "off"}); }

bool Settings::ParseWhole(std::string_view p_text, long long& p_out) {
  if (p_text.empty()) return false;
  const char* end = p_text.data() + p_text.size();
  const auto [stop, error] = std::from_chars(p_text.data(), end, p_out);
  // The whole text must be used up: "12x" stops at the x and fails, though p_out may already hold
  // 12. Callers must use p_out only on true.
  return error == std::errc() && stop == end;
}

void Settings::Set(const std::string& p_name, const std::string& p_value) {
  ++_changes;
  _overrides[p_name] = p_value;
}

bool Settings::IsDefined(const std::string& p_name) const { return _entries.count(p_name) > 0; }

void Settings::ResetOverrides() {
  ++_changes;
  _overrides.clear();
}

std::string Settings::Get(const std::string& p_name) const {
  // Same order as Given, with the default added at the end; change both together. An empty
  // override still wins over the environment, and an unknown name without a value gives an empty
  // text.
  if (auto it = _overrides.find(p_name); it != _overrides.end()) return it->second;
  if (const char* env = std::getenv(EnvName(p_name).c_str())) return env;
  if (auto it = _entries.find(p_name); it != _entries.end()) return it->second.defaultValue;
  return {};
}

int Settings::GetInt(const std::string& p_name, int p_fallback) const {
  const std::string value = Get(p_name);
  // Empty means not set and takes the fallback without a warning.
  if (value.empty()) return p_fallback;
  long long parsed = 0;
  // The range is checked before the cast: 3000000000 parses as a long long but does not fit a
  // 32-bit int, so the fallback is used.
  if (!ParseWhole(value, parsed) || parsed < INT_MIN || parsed > INT_MAX) {
    Log::Warning("setting {} is not a whole number that fits: using {}", p_name, p_fallback);
    return p_fallback;
  }
  return static_cast<int>(parsed);
}

bool Settings::GetBool(const std::string& p_name) const {
  const std::string value = Get(p_name);
  return value == "1" || value == "true" || value == "yes" || value == "on";
}

std::filesystem::path Settings::DataDirPath() const {
  std::filesystem::path dir = Get("data-dir");
  // An empty variable counts as unset at each step. The last resort is relative, so it lands in
  // the working directory.
  if (dir.empty()) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
      dir = std::filesystem::path(xdg) / "skysplit";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
      dir = std::filesystem::path(home) / ".local" / "share" / "skysplit";
    } else {
      dir = "skysplit-data";
    }
  }
  return dir;
}

// p_error must not be null, as each failure writes to it unchecked.
bool Settings::PrepareDataDir(std::string* p_error) const {
  const std::filesystem::path dir = DataDirPath();
  // Lets the message name the option or variable that supplied the path.
  const std::string where = Given("data-dir") ? Given("data-dir")->second : std::string("the data directory");
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    *p_error = where + " " + dir.string() + " cannot be made: " + error.message();
    return false;
  }
  if (!std::filesystem::is_directory(dir, error)) {
    *p_error = where + " " + dir.string() + " is not a directory";
    return false;
  }
  // Creating files in a directory takes both write and search permission.
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    *p_error = where + " " + dir.string() + " cannot be written: " + std::strerror(errno);
    return false;
  }
  return true;
}

std::string Settings::DataDir() const {
  const std::filesystem::path dir = DataDirPath();
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) Log::Error("cannot create data directory {}: {}", dir.string(), error.message());
  // The path is returned even when the directory could not be made, so callers must expect later
  // writes to fail.
  return dir.string();
}

std::vector<std::pair<std::string, std::string>> Settings::GivenValues() const {
  std::vector<std::pair<std::string, std::string>> values;
  for (const auto& [name, entry] : _entries) {
    // Secrets are left out entirely, name included.
    if (entry.secret) continue;
    if (const auto given = Given(name)) values.emplace_back(name, given->first);
  }
  return values;
}

std::string Settings::Help() const {
  std::string text;
  for (const auto& [name, entry] : _entries) {
    text += "  --" + name;
    // Help starts in one column: "data-dir" has 8 characters and gets 10 spaces. A name of 18 or
    // more still gets one.
    text.append(name.size() < 18 ? 18 - name.size() : 1, ' ');
    text += entry.help;
    if (entry.secret) text += " (default built in)";
    else if (!entry.defaultValue.empty()) text += " (default " + entry.defaultValue + ")";
    text += "  [" + EnvName(name) + "]\n";
  }
  return text;
}

}  // namespace sky
