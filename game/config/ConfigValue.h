#pragma once
// Reading table cells: integers in decimal and numbers in the invariant form ("1.5"), whatever
// the machine's locale. Surrounding blanks and a leading sign are accepted; anything else in the
// cell is an error whose message says what was wrong.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sky {

class ConfigValue {
 public:
  /// Each returns the value, or nothing with p_error set to why the text is not one.
  static std::optional<int> ParseInt(std::string_view p_text, std::string* p_error);
  static std::optional<int64_t> ParseInt64(std::string_view p_text, std::string* p_error);
  static std::optional<float> ParseFloat(std::string_view p_text, std::string* p_error);
};

}  // namespace sky
