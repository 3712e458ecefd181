#pragma once
// What happens to the program from outside: the window losing or regaining input focus, the app
// going to the background and back, and quitting. The backend reports; game code subscribes
// (the share button waits for focus to come back, analytics hear pauses and the quit).
#include <functional>
#include <vector>

namespace sky {

enum class AppEvent { FocusLost, FocusGained, Paused, Resumed, Quitting };

class AppLifecycle {
 public:
  using Listener = std::function<void(AppEvent)>;

  static AppLifecycle& Instance();

  /// Adds a listener; the id takes it off again (components: in OnDestroy).
  int Subscribe(Listener p_listener);
  void Unsubscribe(int p_id);

  /// Called by the backend; tells every listener in subscription order.
  void Report(AppEvent p_event);
  bool focused() const { return _focused; }
  bool paused() const { return _paused; }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> _listeners;
  int _nextId = 1;
  bool _focused = true;
  bool _paused = false;
};

}  // namespace sky
