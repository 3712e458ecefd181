#pragma once
// The persistent key-value preferences (ints, floats, strings) in the data directory. Every
// change is written through at once, atomically, so nothing set is lost to a crash. A file that
// can't be read as a store is kept aside (renamed ".corrupt") and the store starts empty.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace sky {

class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.txt";

  /// The store. Until Open is called, the first use opens Settings' data directory.
  static Prefs& Instance();

  /// Reads the store of p_directory, dropping what was open before (a new data directory, tests).
  void Open(const std::string& p_directory);
  const std::string& path() const;

  bool HasKey(std::string_view p_key) const;
  /// The stored value, or p_fallback when the key is missing or holds another type.
  int GetInt(std::string_view p_key, int p_fallback = 0) const;
  float GetFloat(std::string_view p_key, float p_fallback = 0.0f) const;
  std::string GetString(std::string_view p_key, std::string_view p_fallback = {}) const;

  void SetInt(std::string_view p_key, int p_value);
  void SetFloat(std::string_view p_key, float p_value);
  void SetString(std::string_view p_key, std::string_view p_value);
  void DeleteKey(std::string_view p_key);
  void DeleteAll();

  /// Writes the store now (each change already does); false, logged, when it can't be written.
  bool Save();

 private:
  using Value = std::variant<int, float, std::string>;

  Prefs() = default;
  /// Opens the data directory's store if nothing is open yet.
  void Ready() const;
  void Put(std::string_view p_key, Value p_value);
  void Load() const;
  void SetAside(const std::string& p_problem) const;
  std::string Serialize() const;
  /// The entries of p_text, or false with p_problem set.
  bool Deserialize(std::string_view p_text, std::string& p_problem) const;

  // Opened lazily, also from the const readers.
  mutable std::map<std::string, Value, std::less<>> _values;
  mutable std::string _path;
};

}  // namespace sky
