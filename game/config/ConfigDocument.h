#pragma once
// One table file ("Config/" + table name) read as XML: walks the root's child elements named
// after the table, in document order, and lets the caller read their attributes by name.
#include <functional>
#include <optional>
#include <string_view>

#include <pugixml.hpp>

namespace sky {

class ConfigDocument {
 public:
  /// The attributes of one row element.
  class Row {
   public:
    explicit Row(pugi::xml_node p_element) : _element(p_element) {}
    std::optional<std::string_view> Attribute(const char* p_name) const;

   private:
    pugi::xml_node _element;
  };

  /// Runs p_visit for each row of the table p_table. False, with the table's read error logged,
  /// when its file is missing, is not text or is not well-formed XML.
  static bool ForEachRow(std::string_view p_table, const std::function<void(const Row&)>& p_visit);
};

}  // namespace sky
