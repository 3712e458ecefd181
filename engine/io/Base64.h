#pragma once
// Base64 with the standard alphabet and "=" padding, as files and tools exchange binary data.
#include <optional>
#include <string>
#include <string_view>

namespace sky {

class Base64 {
 public:
  /// One line, padded, without line breaks.
  static std::string Encode(std::string_view p_bytes);
  /// The bytes, or nothing when the text is not padded Base64. Whitespace (line breaks that
  /// tools add when they wrap or end their output) is skipped.
  static std::optional<std::string> Decode(std::string_view p_text);
};

}  // namespace sky
