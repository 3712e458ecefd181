#pragma once
// Component kinds by the name templates use for them. Each module registers its kinds in one
// function (RegisterEngineCore, ...) so the list of what exists is written down once.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sky {

class Component;

class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  static ComponentRegistry& Instance();

  template <typename T> void Add(const std::string& p_name) {
    _factories[p_name] = [] { return std::unique_ptr<Component>(T::template MakeKind<T>()); };
  }
  /// Null for a name nobody registered.
  Factory Find(std::string_view p_name) const;

 private:
  std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace sky
