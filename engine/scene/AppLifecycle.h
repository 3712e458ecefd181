#pragma once
// What happens to the program from outside: the window losing or regaining input focus, the app
// going to the background and back, a gamepad unplugged, and quitting. The backend reports; game
// code subscribes (the share button waits for focus to come back, analytics hear pauses and the
// quit, a running level pauses). The game may ask the backend to quit or to go fullscreen.
#include <functional>
#include <vector>

namespace sky {

enum class AppEvent { FocusLost, FocusGained, Paused, Resumed, GamepadLost, Quitting };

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

  /// The game asks to end the program (the player confirmed quitting); the backend stops.
  void RequestQuit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }
  /// A new run in the same process (tests) starts without a pending quit.
  void ForgetQuit() { _quitRequested = false; }

  /// Fullscreen wanted (the settings, F11); the window follows it before its next frame.
  void SetFullscreen(bool p_fullscreen) { _fullscreen = p_fullscreen; }
  bool fullscreen() const { return _fullscreen; }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> _listeners;
  int _nextId = 1;
  bool _focused = true;
  bool _paused = false;
  bool _quitRequested = false;
  bool _fullscreen = false;
};

}  // namespace sky
