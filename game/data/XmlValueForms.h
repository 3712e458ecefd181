#pragma once
// The text forms of the save file's values: XML Schema lexical forms in the invariant culture
// (decimal integers, "true"/"false", floats that read back exactly, escaped text).
#include <optional>
#include <string>
#include <string_view>

namespace sky {

class XmlValueForms {
 public:
  /// The shortest decimal text that reads back to exactly p_value ("0.33", "1E-05", "INF").
  static std::string Float(float p_value);
  static std::optional<float> ParseFloat(std::string_view p_text);
  /// A 32-bit integer; surrounding whitespace allowed, nothing else.
  static std::optional<int> ParseInt(std::string_view p_text);
  /// "true", "false", "1" or "0".
  static std::optional<bool> ParseBool(std::string_view p_text);
  /// Appends p_text with "&", "<" and ">" escaped (and carriage returns, which a reader would
  /// otherwise turn into line feeds).
  static void AppendEscaped(std::string& p_out, std::string_view p_text);
  /// A stored large amount: one or more decimal digits, no sign, separators or unit.
  static bool IsAmount(std::string_view p_text);

  static std::string_view Trim(std::string_view p_text);
};

}  // namespace sky
