/*
 * Keeps typed values in a map and mirrors them in a text file: a header line, then rows of type,
 * key and value split by tabs. Readers and writers call Ready first, which loads the file on first
 * use unless Open has already picked a directory. A changed value goes through Put into the map,
 * and Save then serializes the whole map and replaces the file. Loading runs the other way through
 * Deserialize, and a file that fails there is renamed aside and leaves the map empty.
 */
#include "engine/io/Prefs.h"

#include "engine/io/CharConv.h"
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"

namespace sky {
namespace {

// First line of every store; a later format would change the number.
constexpr std::string_view kHeader = "skysplit-prefs 1";

// Keys and strings are data: tabs and line breaks inside them would break the line format, so
// they are written as escapes.
void AppendEscaped(std::string& p_out, std::string_view p_text) {
  for (char c : p_text) {
    switch (c) {
      case '\\': p_out += "\\\\"; break;
      case '\t': p_out += "\\t"; break;
      case '\n': p_out += "\\n"; break;
      case '\r': p_out += "\\r"; break;
      case '\0': p_out += "\\0"; break;
      default: p_out += c;
    }
  }
}

// Reverses AppendEscaped. After a false return p_out holds the part decoded so far and must not be
// used.
bool Unescape(std::string_view p_text, std::string& p_out) {
  p_out.clear();
  for (size_t i = 0; i < p_text.size(); ++i) {
    const char c = p_text[i];
    if (c == '\r') return false;  // only ever written escaped
    if (c != '\\') {
      p_out += c;
      continue;
    }
    // Steps onto the character after the backslash; a backslash that ends the text has none and is
    // refused.
    if (++i == p_text.size()) return false;
    switch (p_text[i]) {
      case '\\': p_out += '\\'; break;
      case 't': p_out += '\t'; break;
      case 'n': p_out += '\n'; break;
      case 'r': p_out += '\r'; break;
      case '0': p_out += '\0'; break;
      default: return false;
    }
  }
  return true;
}

template <typename T> bool ParseNumber(std::string_view p_text, T& p_out) {
  const char* end = p_text.data() + p_text.size();
  const auto [stop, error] = std::from_chars(p_text.data(), end, p_out);
  // The number must fill the whole text: "12x" parses as 12 but stops at the x, so it is refused.
  return error == std::errc() && stop == end && !p_text.empty();
}

std::string FormatFloat(float p_value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), p_value);  // shortest exact form
  return std::string(buffer, result.ptr);
}

/// The first name beside p_path that is free for a set-aside copy.
std::string AsideName(const std::string& p_path) {
  std::string name = p_path + ".corrupt";
  // If "prefs.txt.corrupt" is taken, this tries "prefs.txt.corrupt.1", then ".2" and so on, so
  // copies set aside earlier are kept.
  for (int n = 1; Files::Exists(name); ++n) name = p_path + ".corrupt." + std::to_string(n);
  return name;
}

}  // namespace

Prefs& Prefs::Instance() {
  static Prefs prefs;
  return prefs;
}

void Prefs::Open(const std::string& p_directory) {
  _path = (std::filesystem::path(p_directory) / kFileName).string();
  // Load leaves the map alone when the file doesn't exist, so the old store's values have to go
  // first.
  _values.clear();
  Load();
}

void Prefs::Ready() const {
  // A non-empty path is the mark that the store is open. It is set before Load and stays set
  // whatever Load finds, so a bad file isn't read again on each call.
  if (!_path.empty()) return;
  _path = (std::filesystem::path(Settings::Instance().DataDir()) / kFileName).string();
  Load();
}

const std::string& Prefs::path() const {
  Ready();
  return _path;
}

void Prefs::Load() const {
  // No file is the normal first start: the store is empty and nothing is logged.
  if (!Files::Exists(_path)) return;
  std::string problem;
  const std::optional<std::string> text = Files::Read(_path, &problem);
  // A file that can't be read is moved aside like a damaged one: the next write would replace
  // it otherwise, and whatever it holds would be gone.
  if (text && Deserialize(*text, problem)) return;
  // Deserialize fills the map row by row, so the rows before the bad one are dropped here.
  _values.clear();
  SetAside(problem);
}

void Prefs::SetAside(const std::string& p_problem) const {
  const std::string aside = AsideName(_path);
  std::error_code error;
  std::filesystem::rename(_path, aside, error);
  if (error)
    Log::Error("preferences file {} is unreadable ({}); starting empty, and it could not be moved aside: {}", _path,
               p_problem, error.message());
  else
    Log::Error("preferences file {} is unreadable ({}); starting empty, the old file is kept as {}", _path, p_problem,
               aside);
}

bool Prefs::Deserialize(std::string_view p_text, std::string& p_problem) const {
  // The header must be the whole first line: "skysplit-prefs 12" starts with it too, but is
  // refused because the next character isn't a line break.
  if (!p_text.starts_with(kHeader) || (p_text.size() > kHeader.size() && p_text[kHeader.size()] != '\n')) {
    p_problem = "not a preferences file";
    return false;
  }
  // Serialize ends every row with a line break, so a missing last one means the end was lost. The
  // check also guarantees that the search for '\n' below finds one for each row.
  if (!p_text.ends_with('\n')) {
    p_problem = "cut off";
    return false;
  }
  std::string key, text;
  size_t start = kHeader.size() + 1;
  for (int line = 2; start < p_text.size(); ++line) {
    const size_t end = p_text.find('\n', start);
    const std::string_view row = p_text.substr(start, end - start);
    start = end + 1;
    const size_t tab1 = row.find('\t');
    // A row has exactly two tabs, as those inside keys and strings are escaped. In "int\tlives\t3"
    // they sit at 3 and 9, giving the type "int", the key "lives" and the value "3". Without a
    // first tab the second search is skipped, since npos + 1 would wrap to 0.
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : row.find('\t', tab1 + 1);
    // Set before the checks so that every early return below carries the line number; it is
    // cleared once all rows have passed.
    p_problem = "line " + std::to_string(line) + " is not a preference";
    if (tab2 == std::string_view::npos || row.find('\t', tab2 + 1) != std::string_view::npos) return false;
    const std::string_view type = row.substr(0, tab1);
    if (!Unescape(row.substr(tab1 + 1, tab2 - tab1 - 1), key)) return false;
    const std::string_view value = row.substr(tab2 + 1);
    if (type == "int") {
      int number = 0;
      if (!ParseNumber(value, number)) return false;
      _values[key] = number;
    } else if (type == "float") {
      float number = 0.0f;
      if (!ParseNumber(value, number)) return false;
      _values[key] = number;
    } else if (type == "string") {
      if (!Unescape(value, text)) return false;
      _values[key] = text;
    } else {
      return false;
    }
  }
  p_problem.clear();
  return true;
}

std::string Prefs::Serialize() const {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : _values) {
    out += std::holds_alternative<int>(value) ? "int\t" : std::holds_alternative<float>(value) ? "float\t" : "string\t";
    AppendEscaped(out, key);
    out += '\t';
    if (const int* number = std::get_if<int>(&value)) out += std::to_string(*number);
    else if (const float* real = std::get_if<float>(&value)) out += FormatFloat(*real);
    else AppendEscaped(out, std::get<std::string>(value));
    out += '\n';
  }
  return out;
}

bool Prefs::Save() {
  Ready();
  std::string error;
  if (Files::WriteAtomic(_path, Serialize(), &error)) return true;
  Log::Error("cannot write the preferences: {}", error);
  return false;
}

bool Prefs::HasKey(std::string_view p_key) const {
  Ready();
  return _values.find(p_key) != _values.end();
}

int Prefs::GetInt(std::string_view p_key, int p_fallback) const {
  Ready();
  const auto it = _values.find(p_key);
  const int* value = it == _values.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : p_fallback;
}

float Prefs::GetFloat(std::string_view p_key, float p_fallback) const {
  Ready();
  const auto it = _values.find(p_key);
  const float* value = it == _values.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : p_fallback;
}

std::string Prefs::GetString(std::string_view p_key, std::string_view p_fallback) const {
  Ready();
  const auto it = _values.find(p_key);
  const std::string* value = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(p_fallback);
}

void Prefs::SetInt(std::string_view p_key, int p_value) { Put(p_key, p_value); }
void Prefs::SetFloat(std::string_view p_key, float p_value) { Put(p_key, p_value); }
void Prefs::SetString(std::string_view p_key, std::string_view p_value) { Put(p_key, std::string(p_value)); }

void Prefs::Put(std::string_view p_key, Value p_value) {
  Ready();
  auto it = _values.find(p_key);
  // Variants compare by type as well as value, so storing the float 1 over the int 1 counts as a
  // change and is written.
  if (it != _values.end() && it->second == p_value) return;  // nothing new to write
  if (it == _values.end()) _values.emplace(std::string(p_key), std::move(p_value));
  else it->second = std::move(p_value);
  // If the write fails, Save logs it and the new value still holds in memory for this run.
  Save();
}

void Prefs::DeleteKey(std::string_view p_key) {
  Ready();
  auto it = _values.find(p_key);
  if (it == _values.end()) return;
  _values.erase(it);
  Save();
}

void Prefs::DeleteAll() {
  Ready();
  if (_values.empty()) return;
  _values.clear();
  Save();
}

}  // namespace sky
