#include "engine/scene/Template.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"

namespace sky {
namespace {

// Every element below a <Node> is either a node or a known component; deeper elements belong
// to their component and are its own business.
bool Check(pugi::xml_node p_node, std::string* p_error) {
  for (pugi::xml_node child : p_node.children()) {
    if (child.type() != pugi::node_element) continue;
    if (std::string_view(child.name()) == "Node") {
      if (!Check(child, p_error)) return false;
    } else if (!ComponentRegistry::Instance().Find(child.name())) {
      *p_error = fmt::format("unknown component <{}> (line offset {})", child.name(), child.offset_debug());
      return false;
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<Template> Template::Parse(std::string_view p_text, std::string p_path, std::string* p_error) {
  auto parsed = std::make_unique<Template>();
  parsed->_path = std::move(p_path);
  const pugi::xml_parse_result result = parsed->_doc.load_buffer(p_text.data(), p_text.size());
  if (!result) {
    *p_error = fmt::format("malformed XML at offset {}: {}", result.offset, result.description());
    return nullptr;
  }
  const pugi::xml_node root = parsed->root();
  if (!root || std::string_view(root.name()) != "Node") {
    *p_error = "the root element must be <Node>";
    return nullptr;
  }
  if (!Check(root, p_error)) return nullptr;
  return parsed;
}

}  // namespace sky
