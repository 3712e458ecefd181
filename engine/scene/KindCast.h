#pragma once
// dynamic_cast from a component to another type it may also be (a side interface such as a
// drawable or a pointer handler, or a kind), worked out once per kind: the answer depends only
// on the kind the component was made as, and the walks over the tree ask it of every component
// each frame, where the casts themselves took a tenth of a busy battle's time.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sky {

/// A number for each component kind made through Component::MakeKind, from 1; 0 is for
/// components made any other way, which are cast the ordinary way each time.
uint32_t NextKindNumber();
template <typename T> uint32_t KindNumber() {
  static const uint32_t number = NextKindNumber();
  return number;
}

/// dynamic_cast<T*>(p_component) for p_component a Component (or const Component) pointer.
template <typename T, typename C> T* KindCast(C* p_component) {
  if (!p_component) return nullptr;
  const uint32_t kind = p_component->kind();
  if (kind == 0) return dynamic_cast<T*>(p_component);
  // By kind: where the T sits inside a component of that kind, in bytes from the component.
  constexpr ptrdiff_t kUnknown = PTRDIFF_MIN, kNotOne = PTRDIFF_MIN + 1;
  static std::vector<ptrdiff_t> offsets;
  if (kind >= offsets.size()) offsets.resize(kind + 1, kUnknown);
  if (offsets[kind] == kUnknown) {
    T* cast = dynamic_cast<T*>(p_component);
    offsets[kind] = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(p_component) : kNotOne;
  }
  if (offsets[kind] == kNotOne) return nullptr;
  return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(p_component)) + offsets[kind]);
}

}  // namespace sky
