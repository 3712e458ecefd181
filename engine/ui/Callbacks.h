#pragma once
// A list of callbacks run in the order they were added (a button's click, a toggle's change).
// Callbacks added while the list runs wait for the next time.
#include <functional>
#include <vector>

namespace sky {

template <typename... Args> class Callbacks {
 public:
  using Fn = std::function<void(Args...)>;

  void AddListener(Fn p_fn) { _fns.push_back(std::move(p_fn)); }
  void RemoveAllListeners() { _fns.clear(); }
  bool empty() const { return _fns.empty(); }
  size_t size() const { return _fns.size(); }

  void Invoke(Args... p_args) {
    const size_t count = _fns.size();
    for (size_t i = 0; i < count && i < _fns.size(); ++i) {
      Fn fn = _fns[i];  // a callback may clear the list while it runs
      fn(p_args...);
    }
  }

 private:
  std::vector<Fn> _fns;
};

}  // namespace sky
