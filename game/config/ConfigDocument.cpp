/*
 * Loads a table's text, parses it as XML and hands matching child elements to the visitor one at a
 * time. Every check comes before the first visit, so a failed read delivers no rows. A well-formed
 * table without matching rows still returns true.
 */
#include "game/config/ConfigDocument.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace sky {

std::optional<std::string_view> ConfigDocument::Row::Attribute(const char* p_name) const {
  pugi::xml_attribute attribute = _element.attribute(p_name);
  if (!attribute) return std::nullopt;
  // Views text owned by the parsed document, which dies when ForEachRow returns, so a visitor must
  // copy what it keeps.
  return std::string_view(attribute.value());
}

bool ConfigDocument::ForEachRow(std::string_view p_table,
                                const std::function<void(const Row&)>& p_visit) {
  auto fail = [&](std::string_view p_why) {
    Log::Error("------读取{}配置文件错误------>", p_table);
    Log::Warning("table {}: {}", p_table, p_why);
    return false;
  };
  std::optional<std::string> text =
      Resources::Instance().LoadText("Config/" + std::string(p_table));
  if (!text) return fail("no such resource");
  if (text->find('\0') != std::string::npos) return fail("not a text file");
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
  if (!parsed) {
    return fail(std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset));
  }
  pugi::xml_node root = document.document_element();
  if (!root) return fail("no root element");
  const std::string name(p_table);
  for (pugi::xml_node element = root.first_child(); element; element = element.next_sibling()) {
    // Comments and elements with other names are skipped without a log line.
    if (element.type() != pugi::node_element || name != element.name()) continue;
    p_visit(Row(element));
  }
  return true;
}

}  // namespace sky
