#pragma once
// The values of one component (or node) element in a template, read by name. Numbers use the
// invariant form ("1.5"); a value that doesn't parse is logged with the template's path and the
// default is used.
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/scene/Vec2.h"

namespace sky {

class Node;
class Template;

class Props {
 public:
  Props(pugi::xml_node p_element, Node* p_node, const std::string* p_path)
      : _element(p_element), _node(p_node), _path(p_path) {}

  bool Has(const char* p_name) const { return static_cast<bool>(Attribute(p_name)); }
  std::string String(const char* p_name, std::string_view p_default = {}) const;
  float Float(const char* p_name, float p_default = 0.0f) const;
  int Int(const char* p_name, int p_default = 0) const;
  bool Bool(const char* p_name, bool p_default = false) const;
  /// "x,y"; a single number means both.
  Vec2 Vector(const char* p_name, Vec2 p_default = {}) const;
  /// A node by a path relative to the component's node ("Body/number", "../Shadow").
  Node* NodeRef(const char* p_name) const;
  /// A template by resource path ("Enemy/Enemy001"), loaded through Resources.
  const Template* TemplateRef(const char* p_name) const;

  /// Nested elements with the given name (keyframes, shot entries, ...).
  std::vector<Props> Children(const char* p_element) const;
  pugi::xml_node element() const { return _element; }
  Node* node() const { return _node; }
  const std::string& path() const;

  /// Attributes of the element that nothing has asked for: names no field reads (a misspelling).
  std::vector<std::string> UnreadAttributes() const;

  static bool ParseFloat(std::string_view p_text, float& p_out);
  static bool ParseInt(std::string_view p_text, int& p_out);
  static bool ParseVector(std::string_view p_text, Vec2& p_out);

 private:
  template <typename T, typename Parse>
  T Read(const char* p_name, T p_default, Parse p_parse, const char* p_wanted) const;
  void Complain(const char* p_name, const char* p_what) const;
  /// The attribute by name, remembered as read.
  pugi::xml_attribute Attribute(const char* p_name) const;

  pugi::xml_node _element;
  Node* _node;
  const std::string* _path;
  mutable std::vector<pugi::xml_attribute> _read;
};

}  // namespace sky
