#pragma once
// A multicast event channel: the owner of a changing value sends on it whenever the value changes
// and screens subscribe callbacks to redraw. Five lists by argument type; the game itself sends
// only on the one without arguments. A subscriber can ask to be run at once when it subscribes.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/CallbackList.h"

namespace sky {

class FreeEventListener {
 public:
  using Callback = std::function<void()>;
  using StringCallback = std::function<void(const std::string&)>;
  using IntCallback = std::function<void(int)>;
  using LongIntCallback = std::function<void(int64_t, int)>;
  using LongStringCallback = std::function<void(int64_t, const std::string&)>;

  FreeEventListener() = default;
  // Subscriptions capture their owner's identity; a copied channel would call into both.
  FreeEventListener(const FreeEventListener&) = delete;
  FreeEventListener& operator=(const FreeEventListener&) = delete;

  /// Appends p_callback; with p_init the whole list then runs once, in order, so a new screen
  /// draws the current value. The id removes the subscription again.
  ListenerId AddListener(Callback p_callback, bool p_init = false) {
    ListenerId id = ++_lastId;
    _listeners.Add(id, std::move(p_callback));
    if (p_init) SendEvent();
    return id;
  }
  ListenerId AddListener(StringCallback p_callback) { return AddTo(_listeners_string, p_callback); }
  ListenerId AddListener(IntCallback p_callback) { return AddTo(_listeners_int, p_callback); }
  ListenerId AddListener(LongIntCallback p_callback) {
    return AddTo(_listeners_long_int, p_callback);
  }
  ListenerId AddListener(LongStringCallback p_callback) {
    return AddTo(_listeners_long_string, p_callback);
  }

  /// Removes that one subscription from whichever list holds it; an unknown id changes nothing.
  void RemoveListener(ListenerId p_id) {
    _listeners.Remove(p_id) || _listeners_string.Remove(p_id) || _listeners_int.Remove(p_id) ||
        _listeners_long_int.Remove(p_id) || _listeners_long_string.Remove(p_id);
  }

  void SendEvent() { _listeners.Send(); }
  void SendEvent(const std::string& p_value) { _listeners_string.Send(p_value); }
  void SendEvent(int p_value) { _listeners_int.Send(p_value); }
  void SendEvent(int64_t p_value, int p_extra) { _listeners_long_int.Send(p_value, p_extra); }
  void SendEvent(int64_t p_value, const std::string& p_text) {
    _listeners_long_string.Send(p_value, p_text);
  }

  void Clear() {
    _listeners.Clear();
    _listeners_string.Clear();
    _listeners_int.Clear();
    _listeners_long_int.Clear();
    _listeners_long_string.Clear();
  }

  size_t ListenerCount() const {
    return _listeners.Count() + _listeners_string.Count() + _listeners_int.Count() +
           _listeners_long_int.Count() + _listeners_long_string.Count();
  }

 private:
  template <typename List, typename Fn>
  ListenerId AddTo(List& p_list, Fn& p_callback) {
    ListenerId id = ++_lastId;
    p_list.Add(id, std::move(p_callback));
    return id;
  }

  CallbackList<> _listeners;
  CallbackList<const std::string&> _listeners_string;
  CallbackList<int> _listeners_int;
  CallbackList<int64_t, int> _listeners_long_int;
  CallbackList<int64_t, const std::string&> _listeners_long_string;
  ListenerId _lastId = 0;
};

}  // namespace sky
