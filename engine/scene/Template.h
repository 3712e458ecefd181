#pragma once
// A parsed template: an XML tree of <Node> elements (name, active, pos, scale, rot, template)
// whose other child elements are components by registered name, each carrying its own values:
//
//   <Node name="Enemy001" scale="0.8">
//     <CircleCollider2D radius="0.5"/>
//     <Node name="number" pos="0,0.1" template="Ui/Label"/>
//   </Node>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace sky {

class Template {
 public:
  /// Null and p_error set when the text is not a well-formed template.
  static std::unique_ptr<Template> Parse(std::string_view p_text, std::string p_path, std::string* p_error);

  const std::string& path() const { return _path; }
  pugi::xml_node root() const { return _doc.document_element(); }

 private:
  pugi::xml_document _doc;
  std::string _path;
};

}  // namespace sky
