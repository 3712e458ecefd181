#pragma once
// The key that enciphers the save file: the setting "save-key" (SKYSPLIT_SAVE_KEY), 32 ASCII
// digits whose bytes are the AES-256 key. Its value is never logged or printed.
#include <optional>
#include <string>
#include <string_view>

namespace sky {

class SaveKey {
 public:
  static constexpr const char* kSetting = "save-key";

  /// Declares the setting with its built-in default (before the command line is read).
  static void Define();
  /// The key to use, or nothing with p_error set to the one message to show when the setting
  /// holds something else than 32 ASCII digits.
  static std::optional<std::string> Read(std::string* p_error = nullptr);
  static bool IsValid(std::string_view p_key);
};

}  // namespace sky
