#include "engine/scene/NodePool.h"

#include <algorithm>

namespace sky {

Component* NodePool::TakeAny(std::string_view p_kind) {
  auto it = _shelves.find(p_kind);
  if (it == _shelves.end()) return nullptr;
  Shelf& shelf = it->second;
  if (shelf.head == shelf.items.size()) return nullptr;
  Component* item = shelf.items[shelf.head++];
  if (shelf.head == shelf.items.size()) {
    shelf.items.clear();  // keeps the capacity
    shelf.head = 0;
  } else if (shelf.head * 2 >= shelf.items.size()) {
    // The taken half is dropped in one move, so a shelf that never empties stays at most twice
    // the size of what it holds and its growth stops.
    shelf.items.erase(shelf.items.begin(), shelf.items.begin() + static_cast<std::ptrdiff_t>(shelf.head));
    shelf.head = 0;
  }
  return item;
}

void NodePool::Return(std::string_view p_kind, Component* p_item) {
  auto it = _shelves.find(p_kind);
  if (it == _shelves.end()) it = _shelves.emplace(std::string(p_kind), Shelf{}).first;
  it->second.items.push_back(p_item);
}

bool NodePool::Holds(std::string_view p_kind, const Component* p_item) const {
  const std::span<Component* const> live = Parked(p_kind);
  return std::find(live.begin(), live.end(), p_item) != live.end();
}

bool NodePool::Forget(const Component* p_item) {
  bool found = false;
  for (auto& [kind, shelf] : _shelves) {
    // Rare (a node destroyed while parked), so the order of the others is kept.
    auto live = shelf.items.begin() + static_cast<std::ptrdiff_t>(shelf.head);
    auto gone = std::remove(live, shelf.items.end(), p_item);
    found = found || gone != shelf.items.end();
    shelf.items.erase(gone, shelf.items.end());
  }
  return found;
}

int NodePool::Total() const {
  size_t total = 0;
  for (const auto& [kind, shelf] : _shelves) total += shelf.live().size();
  return static_cast<int>(total);
}

std::span<Component* const> NodePool::Parked(std::string_view p_kind) const {
  auto it = _shelves.find(p_kind);
  return it == _shelves.end() ? std::span<Component* const>() : it->second.live();
}

}  // namespace sky
