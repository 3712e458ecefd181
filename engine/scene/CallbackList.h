#pragma once
// An ordered list of callbacks run in the order they were added: a button's clicks, a toggle's
// changes, the game's event channels and pointer adapters all use it. Each addition gets its own id,
// which is what removes it again (std::function has no equality), so adding the same callback
// twice and removing one id leaves the other. Callbacks may add or remove entries while the list
// is being run: removed ones stop at once, added ones join when the outermost send is over.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sky {

using ListenerId = uint64_t;

template <typename... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  /// Appends p_callback under an id of the list's own.
  ListenerId Add(Callback p_callback) {
    ListenerId id = ++_lastId;
    Add(id, std::move(p_callback));
    return id;
  }

  /// Appends p_callback under an id the caller chose (channels that share ids across lists).
  void Add(ListenerId p_id, Callback p_callback) {
    // While a send walks _entries, growing it could move the callback that is running.
    (_sending > 0 ? _pending : _entries).push_back(Entry{p_id, std::move(p_callback), false});
  }

  /// Removes the most recent entry with this id; false when the list holds none.
  bool Remove(ListenerId p_id) {
    if (RemoveFrom(_pending, p_id)) return true;
    return RemoveFrom(_entries, p_id);
  }

  void Send(Args... p_args) {
    ++_sending;
    for (size_t i = 0; i < _entries.size(); ++i) {
      if (!_entries[i].removed) _entries[i].callback(p_args...);
    }
    if (--_sending == 0) Settle();
  }

  void Clear() {
    _pending.clear();
    if (_sending == 0) {
      _entries.clear();
      return;
    }
    for (Entry& entry : _entries) entry.removed = true;
    _holes = true;
  }

  bool empty() const { return Count() == 0; }

  size_t Count() const {
    size_t live = _pending.size();
    for (const Entry& entry : _entries) live += entry.removed ? 0 : 1;
    return live;
  }

 private:
  struct Entry {
    ListenerId id;
    Callback callback;
    bool removed;
  };

  bool RemoveFrom(std::vector<Entry>& p_list, ListenerId p_id) {
    for (size_t i = p_list.size(); i-- > 0;) {
      if (p_list[i].id != p_id || p_list[i].removed) continue;
      if (_sending > 0 && &p_list == &_entries) {
        // A send may be running this very callback: mark it and destroy it once the send ends.
        p_list[i].removed = true;
        _holes = true;
      } else {
        p_list.erase(p_list.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return true;
    }
    return false;
  }

  void Settle() {
    if (_holes) {
      std::erase_if(_entries, [](const Entry& p_entry) { return p_entry.removed; });
      _holes = false;
    }
    if (_pending.empty()) return;
    for (Entry& entry : _pending) _entries.push_back(std::move(entry));
    _pending.clear();
  }

  std::vector<Entry> _entries;
  std::vector<Entry> _pending;
  ListenerId _lastId = 0;
  int _sending = 0;
  bool _holes = false;
};

}  // namespace sky
