#pragma once
// Reads one table file into rows of its row type, filling each row's fields by attribute name.
// A missing attribute leaves its field at the default (logged); a value that does not convert
// drops its row (logged) and reading goes on.
#include <string>
#include <string_view>
#include <vector>

#include "game/config/ConfigDocument.h"

namespace sky {

class ConfigLoader {
 public:
  template <typename Row>
  static std::vector<Row> Load() {
    std::vector<Row> rows;
    ConfigDocument::ForEachRow(Row::kTableName, [&](const ConfigDocument::Row& p_element) {
      Row row;
      for (const auto& field : Row::Fields()) {
        auto text = p_element.Attribute(field.name);
        if (!text) {
          LogMissing(field.name);
          continue;
        }
        if (auto error = field.Assign(row, *text)) {
          LogDropped(Row::kTableName, *error);
          return;
        }
      }
      rows.push_back(std::move(row));
    });
    return rows;
  }

 private:
  static void LogMissing(std::string_view p_field);
  static void LogDropped(std::string_view p_table, const std::string& p_error);
};

}  // namespace sky
