#pragma once
// One column of a table row type: the attribute name and how its text is stored in the row.
// Each row type lists its columns once in a field table, in column order, as
// {"name", Column<&Row::name>::Assign}; the loader fills rows through it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/config/ConfigValue.h"

namespace sky {

template <typename Row>
struct ConfigField {
  using Assigner = std::optional<std::string> (*)(Row& p_row, std::string_view p_text);

  const char* name;
  Assigner assign;

  /// Stores the converted text in p_row; the reason when it does not convert.
  std::optional<std::string> Assign(Row& p_row, std::string_view p_text) const {
    return assign(p_row, p_text);
  }
};

/// The assigner of one row member, chosen by the member's type (int, 64-bit int, float or text).
template <auto Member>
struct Column;

template <typename Row, typename T, T Row::*Member>
struct Column<Member> {
  static std::optional<std::string> Assign(Row& p_row, std::string_view p_text) {
    if constexpr (std::is_same_v<T, std::string>) {
      p_row.*Member = std::string(p_text);
      return std::nullopt;
    } else {
      std::string error;
      std::optional<T> value;
      if constexpr (std::is_same_v<T, int>) value = ConfigValue::ParseInt(p_text, &error);
      if constexpr (std::is_same_v<T, int64_t>) value = ConfigValue::ParseInt64(p_text, &error);
      if constexpr (std::is_same_v<T, float>) value = ConfigValue::ParseFloat(p_text, &error);
      static_assert(
          std::is_same_v<T, int> || std::is_same_v<T, int64_t> || std::is_same_v<T, float>,
          "table columns are int, 64-bit int, float or string");
      if (!value) return error;
      p_row.*Member = *value;
      return std::nullopt;
    }
  }
};

}  // namespace sky
