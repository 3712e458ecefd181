#pragma once
// What a desk player expects of the keyboard, a gamepad and the window, on top of the screens:
// in a running level Escape, P or the pad's Start pause it, and so do the window losing focus and
// a pad being unplugged; on the main screen Escape (or B) closes the panel on top, and on the bare
// main screen asks before quitting, while Start (or Enter with no button focused) starts the
// level; the buttons are walked with the keys whenever the ship isn't steered by them; the record
// is saved when the program ends. On the canvas, beside the screen registry.
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Component.h"

namespace sky {

class FocusNavigator;
class LevelManager;
class UIMananger;
class View_pause;

class DesktopControls : public Component {
 public:
  FocusNavigator* navigator = nullptr;

  /// Escape or B: backs out of what is on top (a panel, the pause, the quit question), or asks
  /// about quitting on the bare main screen.
  void Back();
  /// The panel on top of the main screen that Back would close, or null.
  Node* TopPanel() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Bind(Fields& p_fields) override;

 private:
  void OnAppEvent(AppEvent p_event);
  void InLevel(bool p_back, bool p_pause);
  /// Closes a panel by its own close button (a panel without one stays).
  static void Close(Node* p_panel);
  View_pause& Pause() const;

  UIMananger* _screens = nullptr;
  LevelManager* _level = nullptr;
  int _subscription = 0;
};

}  // namespace sky
