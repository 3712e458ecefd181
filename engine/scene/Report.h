#pragma once
// What a node's components choose to show in a state dump, as named fields.
#include <string>
#include <vector>

namespace sky {

class Report {
 public:
  enum class Kind { String, Number, Bool };
  struct Field {
    std::string key;
    std::string text;
    Kind kind;
  };

  void Add(std::string p_key, std::string p_value) { Put(std::move(p_key), std::move(p_value), Kind::String); }
  void Add(std::string p_key, const char* p_value) { Put(std::move(p_key), p_value, Kind::String); }
  void Add(std::string p_key, double p_value);
  void Add(std::string p_key, int p_value) { Add(std::move(p_key), static_cast<double>(p_value)); }
  void Add(std::string p_key, bool p_value) { Put(std::move(p_key), p_value ? "true" : "false", Kind::Bool); }

  const std::vector<Field>& fields() const { return _fields; }
  const Field* Get(const std::string& p_key) const;

  /// A number as dumps write it: up to four decimals, no trailing zeros.
  static std::string FormatNumber(double p_value);

 private:
  void Put(std::string p_key, std::string p_text, Kind p_kind);
  std::vector<Field> _fields;
};

}  // namespace sky
