#pragma once
// One column of a table row type: the attribute name and the row member it fills. Each row type
// lists its columns once in a field table, in column order; the loader fills rows through it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/config/ConfigValue.h"

namespace sky {

template <typename Row>
struct ConfigField {
  const char* name;
  std::variant<int Row::*, int64_t Row::*, float Row::*, std::string Row::*> member;

  /// Stores the converted text in p_row; the reason when it does not convert.
  std::optional<std::string> Assign(Row& p_row, std::string_view p_text) const {
    std::string error;
    if (auto* m = std::get_if<std::string Row::*>(&member)) {
      p_row.*(*m) = std::string(p_text);
    } else if (auto* m = std::get_if<int Row::*>(&member)) {
      auto value = ConfigValue::ParseInt(p_text, &error);
      if (!value) return error;
      p_row.*(*m) = *value;
    } else if (auto* m = std::get_if<int64_t Row::*>(&member)) {
      auto value = ConfigValue::ParseInt64(p_text, &error);
      if (!value) return error;
      p_row.*(*m) = *value;
    } else if (auto* m = std::get_if<float Row::*>(&member)) {
      auto value = ConfigValue::ParseFloat(p_text, &error);
      if (!value) return error;
      p_row.*(*m) = *value;
    }
    return std::nullopt;
  }
};

}  // namespace sky
