#include "engine/io/Settings.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/io/Log.h"

namespace sky {

Settings& Settings::Instance() {
  static Settings settings;
  return settings;
}

std::string Settings::EnvName(const std::string& p_name) {
  std::string env = "SKYSPLIT_";
  for (char c : p_name) env.push_back(c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return env;
}

void Settings::Define(const std::string& p_name, const std::string& p_default, const std::string& p_help,
                      bool p_secret) {
  _entries[p_name] = Entry{p_default, p_help, p_secret};
}

void Settings::Set(const std::string& p_name, const std::string& p_value) { _overrides[p_name] = p_value; }

bool Settings::IsDefined(const std::string& p_name) const { return _entries.count(p_name) > 0; }

void Settings::ResetOverrides() { _overrides.clear(); }

std::string Settings::Get(const std::string& p_name) const {
  if (auto it = _overrides.find(p_name); it != _overrides.end()) return it->second;
  if (const char* env = std::getenv(EnvName(p_name).c_str())) return env;
  if (auto it = _entries.find(p_name); it != _entries.end()) return it->second.defaultValue;
  return {};
}

int Settings::GetInt(const std::string& p_name, int p_fallback) const {
  const std::string value = Get(p_name);
  if (value.empty()) return p_fallback;
  char* end = nullptr;
  const long parsed = std::strtol(value.c_str(), &end, 10);
  if (*end != '\0') {
    Log::Warning("setting {} is not a number: using {}", p_name, p_fallback);
    return p_fallback;
  }
  return static_cast<int>(parsed);
}

bool Settings::GetBool(const std::string& p_name) const {
  const std::string value = Get(p_name);
  return value == "1" || value == "true" || value == "yes" || value == "on";
}

std::string Settings::DataDir() const {
  std::filesystem::path dir = Get("data-dir");
  if (dir.empty()) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
      dir = std::filesystem::path(xdg) / "skysplit";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
      dir = std::filesystem::path(home) / ".local" / "share" / "skysplit";
    } else {
      dir = "skysplit-data";
    }
  }
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) Log::Error("cannot create data directory {}: {}", dir.string(), error.message());
  return dir.string();
}

std::string Settings::Help() const {
  std::string text;
  for (const auto& [name, entry] : _entries) {
    text += "  --" + name;
    text.append(name.size() < 18 ? 18 - name.size() : 1, ' ');
    text += entry.help;
    if (entry.secret) text += " (default built in)";
    else if (!entry.defaultValue.empty()) text += " (default " + entry.defaultValue + ")";
    text += "  [" + EnvName(name) + "]\n";
  }
  return text;
}

}  // namespace sky
