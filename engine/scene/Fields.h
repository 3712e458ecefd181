#pragma once
// The one list of a component's fields. A component declares its fields once, in Bind; the same
// list then loads them from the component's template element, puts the ones it shows into a
// state dump, and lets the template loader reject an attribute that names no field or a reference
// that finds no node:
//
//   void View_over::Bind(Fields& p_fields) {
//     p_fields.Ref("bt_get", bt_get);                       // a node, required
//     p_fields.Ref("text_gold", text_gold);                 // a Text on the node found
//     p_fields.Ref("bossTag", bossTag, Fields::Optional);   // the layout may leave it out
//     p_fields.Value("moveSpeed", _moveSpeed);              // a number, kept when absent
//     p_fields.Show("gold", [this] { return text_gold->text(); });
//   }
#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Report.h"
#include "engine/scene/Vec2.h"

namespace sky {

class Component;
class Props;
class Template;

/// A value type that reads itself from template text (a colour, say): `static bool Parse(text, out)`,
/// `static constexpr const char* kWanted` (what the error says the text is not) and `ToText()` for dumps.
template <typename T>
concept TextValue = requires(std::string_view p_text, T& p_out, const T& p_value) {
  { T::Parse(p_text, p_out) } -> std::same_as<bool>;
  { T::kWanted } -> std::convertible_to<const char*>;
  { p_value.ToText() } -> std::convertible_to<std::string>;
};

class Fields {
 public:
  enum Flags : unsigned {
    None = 0,
    /// A reference the template may leave out (the field stays null).
    Optional = 1u << 0,
    /// The field's value is shown in state dumps under its attribute name.
    Shown = 1u << 1,
  };

  /// Reads the fields from p_props; problems are collected in p_errors.
  static Fields Loader(const Props& p_props, std::vector<std::string>& p_errors);
  /// Adds the shown fields to p_report.
  static Fields Reporter(Report& p_report);

  // Plain values: kept as they are when the attribute is absent. True when the template set the field.
  bool Value(const char* p_name, float& p_field, unsigned p_flags = None);
  bool Value(const char* p_name, int& p_field, unsigned p_flags = None);
  bool Value(const char* p_name, bool& p_field, unsigned p_flags = None);
  bool Value(const char* p_name, std::string& p_field, unsigned p_flags = None);
  bool Value(const char* p_name, Vec2& p_field, unsigned p_flags = None);
  template <TextValue T> bool Value(const char* p_name, T& p_field, unsigned p_flags = None) {
    if (_mode == Mode::Report) {
      if (p_flags & Shown) _report->Add(p_name, std::string(p_field.ToText()));
      return false;
    }
    std::string text;
    if (!Value(p_name, text)) return false;
    T value = p_field;
    if (!T::Parse(text, value)) {
      Fail(p_name, T::kWanted);
      return false;
    }
    p_field = value;
    return true;
  }
  /// An enumeration stored as its number in the template.
  template <typename E>
    requires std::is_enum_v<E>
  bool Value(const char* p_name, E& p_field, unsigned p_flags = None) {
    int number = static_cast<int>(p_field);
    const bool set = Value(p_name, number, p_flags);
    p_field = static_cast<E>(number);
    return set;
  }
  /// An enumeration written by name in the template: p_names[i] names the value i.
  template <typename E>
    requires std::is_enum_v<E>
  bool Named(const char* p_name, E& p_field, std::initializer_list<const char*> p_names, unsigned p_flags = None) {
    int index = static_cast<int>(p_field);
    const bool set = NamedIndex(p_name, index, p_names, p_flags);
    p_field = static_cast<E>(index);
    return set;
  }
  /// A value handed to p_set (a setter that checks or converts it) when the template gives one.
  template <typename T, typename F> bool Set(const char* p_name, F&& p_set) {
    T value{};
    if (!Value(p_name, value)) return false;
    p_set(std::move(value));
    return true;
  }

  /// A node by its path from the component's node.
  void Ref(const char* p_name, Node*& p_field, unsigned p_flags = None);
  /// A component of type T on the node found.
  template <typename T>
    requires std::is_base_of_v<Component, T>
  void Ref(const char* p_name, T*& p_field, unsigned p_flags = None) {
    Node* node = nullptr;
    Ref(p_name, node, p_flags);
    if (_mode != Mode::Load || !node) return;
    p_field = node->GetComponent<T>();
    if (!p_field) Fail(p_name, "names a node without the component it needs");
  }
  /// A template by resource path ("Enemy/Enemy001").
  void Ref(const char* p_name, const Template*& p_field, unsigned p_flags = None);
  /// Nodes by a comma-separated list of paths, in order; the list must fill the array.
  template <size_t N> void Refs(const char* p_name, std::array<Node*, N>& p_fields, unsigned p_flags = None) {
    std::vector<Node*> found;
    if (!RefList(p_name, found, p_flags)) return;
    if (found.size() != N) return Fail(p_name, "lists a different number of nodes than the component holds");
    for (size_t i = 0; i < N; ++i) p_fields[i] = found[i];
  }
  /// Components of type T on the nodes of a comma-separated list of paths, in order.
  template <typename T, size_t N>
    requires std::is_base_of_v<Component, T>
  void Refs(const char* p_name, std::array<T*, N>& p_fields, unsigned p_flags = None) {
    std::array<Node*, N> nodes{};
    Refs(p_name, nodes, p_flags);
    if (_mode != Mode::Load) return;
    for (size_t i = 0; i < N; ++i) {
      Node* node = nodes[i];
      if (!node) continue;
      p_fields[i] = node->GetComponent<T>();
      if (!p_fields[i]) return Fail(p_name, "names a node without the component it needs");
    }
  }
  void Refs(const char* p_name, std::vector<Node*>& p_fields, unsigned p_flags = None) {
    std::vector<Node*> found;
    if (RefList(p_name, found, p_flags)) p_fields = std::move(found);
  }

  /// A dump entry worked out when a dump is made (p_value returns a string, number or bool).
  template <typename F> void Show(const char* p_key, F&& p_value) {
    if (_mode == Mode::Report) _report->Add(p_key, p_value());
  }

  bool loading() const { return _mode == Mode::Load; }

 private:
  enum class Mode { Load, Report };

  Fields(Mode p_mode, const Props* p_props, std::vector<std::string>* p_errors, Report* p_report)
      : _mode(p_mode), _props(p_props), _errors(p_errors), _report(p_report) {}

  template <typename T> bool Plain(const char* p_name, T& p_field, unsigned p_flags);
  bool NamedIndex(const char* p_name, int& p_index, std::initializer_list<const char*> p_names, unsigned p_flags);
  bool RefList(const char* p_name, std::vector<Node*>& p_found, unsigned p_flags);
  bool Present(const char* p_name, unsigned p_flags);
  void Fail(const char* p_name, std::string_view p_what);

  Mode _mode;
  const Props* _props;
  std::vector<std::string>* _errors;
  Report* _report;
};

}  // namespace sky
