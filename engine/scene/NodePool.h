#pragma once
// Parked components of nodes that are hidden for reuse instead of destroyed, kept by kind (a
// template or clip name): the sibling of the bullet pool for everything else the game reuses
// (sounds, effects, ships, enemies, link lines).
//
// A kind hands out the component parked longest. Which node comes back decides the draw order
// and the update order of what plays next, so a seeded run depends on it: taking from the back
// (swap-and-pop) would be as cheap but changes the game. Each kind is a queue over one vector
// with a read cursor, so taking and returning are O(1) amortised, and once every kind has held
// its largest number nothing allocates.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

class Component;

class NodePool {
 public:
  /// One parked component of p_kind, no longer parked; null when that kind has none.
  template <typename T>
  T* Take(std::string_view p_kind) {
    return static_cast<T*>(TakeAny(p_kind));
  }
  Component* TakeAny(std::string_view p_kind);
  /// Parks p_item under p_kind, behind the ones parked before. A component parked twice would
  /// later be handed out twice: a caller that can't tell from the node asks Holds first.
  void Return(std::string_view p_kind, Component* p_item);
  bool Holds(std::string_view p_kind, const Component* p_item) const;
  /// Drops p_item from every kind (its node is going away); false when it was not parked.
  bool Forget(const Component* p_item);

  int Count(std::string_view p_kind) const { return static_cast<int>(Parked(p_kind).size()); }
  int Total() const;
  /// The parked components of p_kind, the next to be taken first.
  std::span<Component* const> Parked(std::string_view p_kind) const;

 private:
  struct Shelf {
    std::vector<Component*> items;
    size_t head = 0;  // items before it were taken
    std::span<Component* const> live() const { return std::span(items).subspan(head); }
  };

  std::map<std::string, Shelf, std::less<>> _shelves;
};

}  // namespace sky
