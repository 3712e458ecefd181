/*
 * Reads typed values from the attributes of one template element. The number, bool and vector
 * getters go through Read(), which looks the attribute up with Attribute(), parses it and falls
 * back to the default with a logged complaint. Attribute() also notes what was asked for, so once
 * a loader has finished, UnreadAttributes() can list the names that nothing looked up.
 */
#include "engine/scene/Props.h"

#include <algorithm>
#include "engine/io/CharConv.h"

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Node.h"

namespace sky {
namespace {

std::string_view Trim(std::string_view p_text) {
  while (!p_text.empty() && (p_text.front() == ' ' || p_text.front() == '\t')) p_text.remove_prefix(1);
  while (!p_text.empty() && (p_text.back() == ' ' || p_text.back() == '\t')) p_text.remove_suffix(1);
  return p_text;
}

const std::string kNoPath = "(template)";

}  // namespace

bool Props::ParseFloat(std::string_view p_text, float& p_out) {
  p_text = Trim(p_text);
  // std::from_chars takes no leading plus sign, so "+1.5" needs it removed.
  if (!p_text.empty() && p_text.front() == '+') p_text.remove_prefix(1);
  const auto [end, error] = std::from_chars(p_text.data(), p_text.data() + p_text.size(), p_out);
  // The whole text must be used up: "12px" parses as 12 but stops early and is refused.
  return error == std::errc{} && end == p_text.data() + p_text.size() && !p_text.empty();
}

bool Props::ParseInt(std::string_view p_text, int& p_out) {
  p_text = Trim(p_text);
  if (!p_text.empty() && p_text.front() == '+') p_text.remove_prefix(1);
  const auto [end, error] = std::from_chars(p_text.data(), p_text.data() + p_text.size(), p_out);
  // "1.5" is refused here, as parsing stops at the point.
  return error == std::errc{} && end == p_text.data() + p_text.size() && !p_text.empty();
}

bool Props::ParseVector(std::string_view p_text, Vec2& p_out) {
  const size_t comma = p_text.find(',');
  if (comma == std::string_view::npos) {
    float both;
    if (!ParseFloat(p_text, both)) return false;
    p_out = {both, both};
    return true;
  }
  // Parsed into a local so a bad second part leaves p_out untouched. "1, 2" gives (1, 2); "1,2,3"
  // fails because the second part is "2,3".
  Vec2 v;
  if (!ParseFloat(p_text.substr(0, comma), v.x) || !ParseFloat(p_text.substr(comma + 1), v.y)) return false;
  p_out = v;
  return true;
}

pugi::xml_attribute Props::Attribute(const char* p_name) const {
  const pugi::xml_attribute attr = _element.attribute(p_name);
  // Kept once however often it is read; a missing attribute isn't noted.
  if (attr && std::find(_read.begin(), _read.end(), attr) == _read.end()) _read.push_back(attr);
  return attr;
}

std::vector<std::string> Props::UnreadAttributes() const {
  std::vector<std::string> unread;
  for (pugi::xml_attribute attr : _element.attributes())
    if (std::find(_read.begin(), _read.end(), attr) == _read.end()) unread.emplace_back(attr.name());
  return unread;
}

const std::string& Props::path() const { return _path ? *_path : kNoPath; }

void Props::Complain(const char* p_name, const char* p_what) const {
  Log::Error("{}: <{}> {}=\"{}\" is not {}; using the default", path(), _element.name(), p_name,
             Attribute(p_name).value(), p_what);
}

std::string Props::String(const char* p_name, std::string_view p_default) const {
  const pugi::xml_attribute attr = Attribute(p_name);
  return attr ? std::string(attr.value()) : std::string(p_default);
}

// Every typed read: the default when the attribute is missing, the parsed value when it reads,
// else a complaint naming what was wanted and the default.
template <typename T, typename Parse>
T Props::Read(const char* p_name, T p_default, Parse p_parse, const char* p_wanted) const {
  const pugi::xml_attribute attr = Attribute(p_name);
  if (!attr) return p_default;
  // Left unset until the parser succeeds, and returned in that case alone.
  T value;
  if (p_parse(attr.value(), value)) return value;
  Complain(p_name, p_wanted);
  return p_default;
}

float Props::Float(const char* p_name, float p_default) const {
  return Read(p_name, p_default, ParseFloat, "a number");
}

int Props::Int(const char* p_name, int p_default) const { return Read(p_name, p_default, ParseInt, "an integer"); }

bool Props::Bool(const char* p_name, bool p_default) const {
  auto parse = [](std::string_view p_text, bool& p_out) {
    // Exact match without trimming: "True" or " true" draws the complaint.
    if (p_text == "true" || p_text == "1") p_out = true;
    else if (p_text == "false" || p_text == "0") p_out = false;
    else return false;
    return true;
  };
  return Read(p_name, p_default, parse, "true or false");
}

Vec2 Props::Vector(const char* p_name, Vec2 p_default) const {
  return Read(p_name, p_default, ParseVector, "a vector \"x,y\"");
}

Node* Props::NodeRef(const char* p_name) const {
  const pugi::xml_attribute attr = Attribute(p_name);
  // A missing attribute gives null quietly, while a path that leads nowhere is logged. An empty
  // value is an empty path and gives the node itself.
  if (!attr || !_node) return nullptr;
  Node* found = _node->Find(attr.value());
  if (!found) Log::Error("{}: <{}> {}=\"{}\" names no node", path(), _element.name(), p_name, attr.value());
  return found;
}

const Template* Props::TemplateRef(const char* p_name) const {
  const pugi::xml_attribute attr = Attribute(p_name);
  if (!attr) return nullptr;
  return Resources::Instance().LoadTemplate(attr.value());
}

std::vector<Props> Props::Children(const char* p_element) const {
  std::vector<Props> out;
  // The nested Props share the node and path but keep their own list of read attributes, so each
  // must be checked for unread ones separately.
  for (pugi::xml_node child : _element.children(p_element)) out.emplace_back(child, _node, _path);
  return out;
}

}  // namespace sky
