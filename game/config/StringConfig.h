#pragma once
// One text of the screens in the three languages; texts may hold placeholders such as {0}.
#include <span>
#include <string>
#include <string_view>

#include "game/config/ConfigField.h"
#include "game/config/ConfigTable.h"

namespace sky {

struct StringConfig {
  static constexpr std::string_view kTableName = "StringConfig";
  static std::span<const ConfigField<StringConfig>> Fields();

  int id = 0;
  std::string chinese_text;             // Simplified Chinese
  std::string english_text;             // English, also every language other than Chinese
  std::string traditionalchinese_text;  // Traditional Chinese
};

using StringConfigManager = ConfigTable<StringConfig>;

}  // namespace sky
