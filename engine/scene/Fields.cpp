/*
 * Carries out a component's field list in one of two modes: loading reads attributes through
 * Props, reporting adds values to a Report. The typed Value overloads funnel into Plain, which
 * picks Parse, Wanted and AddTo by the field's type. References pass through Present first, which
 * lets only Load mode go on. A bad value or path does not stop the run: Fail appends a line to the
 * caller's error list, so one pass can gather several problems.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include "engine/io/Resources.h"
#include "engine/scene/Props.h"

namespace sky {
namespace {

bool ParseBool(std::string_view p_text, bool& p_out) {
  if (p_text == "true" || p_text == "1") p_out = true;
  else if (p_text == "false" || p_text == "0") p_out = false;
  else return false;
  return true;
}

bool Parse(std::string_view p_text, float& p_out) { return Props::ParseFloat(p_text, p_out); }
bool Parse(std::string_view p_text, int& p_out) { return Props::ParseInt(p_text, p_out); }
bool Parse(std::string_view p_text, bool& p_out) { return ParseBool(p_text, p_out); }
bool Parse(std::string_view p_text, Vec2& p_out) { return Props::ParseVector(p_text, p_out); }
bool Parse(std::string_view p_text, std::string& p_out) {
  p_out = std::string(p_text);
  return true;
}

// The argument only selects the overload. Each text ends the sentence that Fail builds after the
// attribute's value; the string version stays empty because parsing a string cannot fail.
const char* Wanted(const float&) { return "is not a number"; }
const char* Wanted(const int&) { return "is not an integer"; }
const char* Wanted(const bool&) { return "is not true or false"; }
const char* Wanted(const Vec2&) { return "is not a vector \"x,y\""; }
const char* Wanted(const std::string&) { return ""; }

void AddTo(Report& p_report, const char* p_key, float p_value) { p_report.Add(p_key, static_cast<double>(p_value)); }
void AddTo(Report& p_report, const char* p_key, int p_value) { p_report.Add(p_key, p_value); }
void AddTo(Report& p_report, const char* p_key, bool p_value) { p_report.Add(p_key, p_value); }
void AddTo(Report& p_report, const char* p_key, const std::string& p_value) { p_report.Add(p_key, p_value); }
void AddTo(Report& p_report, const char* p_key, Vec2 p_value) {
  p_report.Add(p_key, Report::FormatNumber(p_value.x) + "," + Report::FormatNumber(p_value.y));
}

}  // namespace

// Only the addresses are kept, so p_props and p_errors must outlive the returned object.
Fields Fields::Loader(const Props& p_props, std::vector<std::string>& p_errors) {
  return Fields(Mode::Load, &p_props, &p_errors, nullptr);
}

// _props and _errors are null in this mode, so a method has to check the mode before it touches
// them.
Fields Fields::Reporter(Report& p_report) { return Fields(Mode::Report, nullptr, nullptr, &p_report); }

// Load mode only. The attribute is looked up again so that its text can be quoted: speed="fast"
// gives a message ending in speed="fast" is not a number, while an absent attribute is named
// without a value.
void Fields::Fail(const char* p_name, std::string_view p_what) {
  const pugi::xml_node element = _props->element();
  const pugi::xml_attribute attr = element.attribute(p_name);
  const std::string where = _props->node() ? _props->node()->Path() : std::string("(no node)");
  if (attr)
    _errors->push_back(fmt::format("{}: node \"{}\": <{}> {}=\"{}\" {}", _props->path(), where, element.name(),
                                   p_name, attr.value(), p_what));
  else
    _errors->push_back(fmt::format("{}: node \"{}\": <{}> {} {}", _props->path(), where, element.name(), p_name, p_what));
}

// A new T needs its own Parse, Wanted and AddTo overloads above.
template <typename T> bool Fields::Plain(const char* p_name, T& p_field, unsigned p_flags) {
  if (_mode == Mode::Report) {
    if (p_flags & Shown) AddTo(*_report, p_name, p_field);
    // False even when the value was shown, because true means that the template set the field;
    // Set, for one, calls its setter on true.
    return false;
  }
  if (!_props->Has(p_name)) return false;
  // Parsing goes into a local, so text that does not parse leaves the component's default in
  // p_field.
  T value{};
  if (!Parse(_props->String(p_name), value)) {
    Fail(p_name, Wanted(value));
    return false;
  }
  p_field = std::move(value);
  return true;
}

bool Fields::Value(const char* p_name, float& p_field, unsigned p_flags) { return Plain(p_name, p_field, p_flags); }
bool Fields::Value(const char* p_name, int& p_field, unsigned p_flags) { return Plain(p_name, p_field, p_flags); }
bool Fields::Value(const char* p_name, bool& p_field, unsigned p_flags) { return Plain(p_name, p_field, p_flags); }
bool Fields::Value(const char* p_name, std::string& p_field, unsigned p_flags) { return Plain(p_name, p_field, p_flags); }
bool Fields::Value(const char* p_name, Vec2& p_field, unsigned p_flags) { return Plain(p_name, p_field, p_flags); }

bool Fields::NamedIndex(const char* p_name, int& p_index, std::initializer_list<const char*> p_names,
                        unsigned p_flags) {
  const auto names = std::data(p_names);
  const int count = static_cast<int>(p_names.size());
  if (_mode == Mode::Report) {
    // An index outside the names is shown as an empty string instead of reading past the list.
    if (p_flags & Shown) _report->Add(p_name, p_index >= 0 && p_index < count ? names[p_index] : "");
    return false;
  }
  std::string text;
  // Any text parses as a string, so false here means that the attribute is absent. The comparison
  // below is exact, including upper and lower case.
  if (!Plain(p_name, text, p_flags)) return false;
  for (int i = 0; i < count; ++i)
    if (text == names[i]) {
      p_index = i;
      return true;
    }
  std::string wanted = "is not one of ";
  // The names "Idle" and "Run" give "is not one of Idle, Run".
  for (int i = 0; i < count; ++i) wanted += (i ? ", " : "") + std::string(names[i]);
  Fail(p_name, wanted);
  return false;
}

// The gate for all references. In Report mode it returns false before _props is used, so Shown has
// no effect on a reference.
bool Fields::Present(const char* p_name, unsigned p_flags) {
  if (_mode != Mode::Load) return false;
  if (_props->Has(p_name)) return true;
  if (!(p_flags & Optional)) Fail(p_name, "is required and not set");
  return false;
}

void Fields::Ref(const char* p_name, Node*& p_field, unsigned p_flags) {
  if (!Present(p_name, p_flags)) return;
  Node* self = _props->node();
  // A component without a node has nowhere to start the search, which is reported like a path that
  // finds nothing.
  Node* found = self ? self->Find(_props->String(p_name)) : nullptr;
  if (!found) return Fail(p_name, "names no node");
  p_field = found;
}

void Fields::Ref(const char* p_name, const Template*& p_field, unsigned p_flags) {
  if (!Present(p_name, p_flags)) return;
  const Template* found = Resources::Instance().LoadTemplate(_props->String(p_name));
  if (!found) return Fail(p_name, "names no template");
  p_field = found;
}

// On failure p_found may already hold the nodes before the bad path, so callers pass a scratch
// vector and use it only on true.
bool Fields::RefList(const char* p_name, std::vector<Node*>& p_found, unsigned p_flags) {
  if (!Present(p_name, p_flags)) return false;
  Node* self = _props->node();
  const std::string list = _props->String(p_name);
  size_t start = 0;
  // The <= keeps an empty last entry in play: "a,b," fails on its third, empty path, and an empty
  // list fails on its first. After a last entry that is not followed by a comma, start becomes
  // size + 1 and the loop ends.
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    // The view points into list, which must stay unchanged while the view is used.
    std::string_view path(list.data() + start, comma - start);
    while (!path.empty() && path.front() == ' ') path.remove_prefix(1);
    while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
    Node* found = self && !path.empty() ? self->Find(path) : nullptr;
    if (!found) {
      Fail(p_name, fmt::format("has a path \"{}\" that names no node", path));
      return false;
    }
    p_found.push_back(found);
    start = comma + 1;
  }
  return true;
}

}  // namespace sky
