#include "game/ui/battle/DesktopControls.h"

#include "engine/io/Log.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/FocusNavigator.h"
#include "game/battle/LevelManager.h"
#include "game/core/DesktopPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/ui/battle/View_pause.h"
#include "game/ui/battle/View_set.h"
#include "game/ui/main/UIMananger.h"
#include "game/ui/main/View_main.h"

namespace sky {
namespace {

// Screens Escape never closes: the main screen and the HUD themselves, what only shows, and the
// button tutorial (its button must be pressed).
bool IsPanel(const UIMananger& p_screens, const Node* p_node) {
  for (Node* UIMananger::*field : {&UIMananger::view_main, &UIMananger::view_game, &UIMananger::view_gameBlack,
                                   &UIMananger::view_prompt, &UIMananger::view_teach_bt})
    if (p_screens.*field == p_node) return false;
  return p_node->name().rfind("View_", 0) == 0;
}

Node* FindActive(Node* p_node, std::string_view p_name) {
  if (!p_node->activeInHierarchy()) return nullptr;
  if (p_node->name() == p_name) return p_node;
  for (int i = 0; i < p_node->childCount(); ++i)
    if (Node* found = FindActive(p_node->GetChild(i), p_name)) return found;
  return nullptr;
}

}  // namespace

void DesktopControls::Awake() {
  _subscription = AppLifecycle::Instance().Subscribe([this](AppEvent p_event) { OnAppEvent(p_event); });
  // The player's fullscreen choice; --fullscreen on the command line adds to it.
  if (DesktopPrefs::Fullscreen()) AppLifecycle::Instance().SetFullscreen(true);
}

void DesktopControls::Start() {
  _screens = &scene().Service<UIMananger>();
  _level = &scene().Service<LevelManager>();
}

void DesktopControls::OnDestroy() { AppLifecycle::Instance().Unsubscribe(_subscription); }

void DesktopControls::OnAppEvent(AppEvent p_event) {
  if (!_screens || scene().closing()) return;
  switch (p_event) {
    case AppEvent::FocusLost:
    case AppEvent::Paused:
    case AppEvent::GamepadLost:
      if (!_level->leveling || Pause().shown()) break;
      Log::Info("level paused: {}", p_event == AppEvent::GamepadLost ? "the gamepad is gone" : "the window lost the focus");
      Pause().Pause();
      break;
    case AppEvent::Quitting:
      // Closing the window keeps what was won; the level itself is left unsaved, as at home.
      scene().Service<GameDataManager>().Save();
      break;
    default: break;
  }
}

View_pause& DesktopControls::Pause() const { return *_screens->view_pause->GetComponent<View_pause>(); }

void DesktopControls::Update() {
  // The d-pad and the arrows steer the ship while the level runs; otherwise they walk buttons.
  const bool steering = _level->leveling && Time::timeScale() > 0.0f;
  navigator->SetWalking(!steering);
  const Input& input = Input::Instance();
  const bool back = input.GetKeyDown("escape") || input.GetKeyDown("pad_b");
  const bool pause = input.GetKeyDown("p") || input.GetKeyDown("pad_start");
  // Enter or Space with no button focused, or the pad's Start: the start touch of the main screen.
  const bool confirm = (input.GetKeyDown("return") || input.GetKeyDown("space")) && !navigator->focused();
  const bool start = input.GetKeyDown("pad_start") || confirm;
  if (!back && !pause && !start) return;
  if (_level->leveling) {
    if (back || pause) InLevel(back, pause);
    return;
  }
  if (!_screens->view_main->activeSelf()) return;  // the result and revive screens have their own buttons
  if (back) {
    Back();
    return;
  }
  if (start && !TopPanel())
    if (const View_main* main = _screens->view_main->GetComponent<View_main>())
      FocusNavigator::Click(main->startObj);
}

void DesktopControls::InLevel(bool p_back, bool p_pause) {
  View_pause& panel = Pause();
  View_set* settings = _screens->view_set->GetComponent<View_set>();
  if (_screens->view_set->activeSelf()) {
    if (p_back) settings->ClickCloseCallback();
    return;
  }
  if (panel.shown()) {
    panel.ClickResumeCallback();
    return;
  }
  if (p_back || p_pause) panel.Pause();
}

Node* DesktopControls::TopPanel() const {
  Node* canvas = node();
  for (int i = canvas->childCount() - 1; i >= 0; --i) {
    Node* child = canvas->GetChild(i);
    if (child->activeSelf() && IsPanel(*_screens, child)) return child;
  }
  return nullptr;
}

void DesktopControls::Back() {
  if (Node* panel = TopPanel()) {
    Close(panel);
    return;
  }
  UIMananger::Show(&UIMananger::view_quit, true);
}

void DesktopControls::Close(Node* p_panel) {
  // The panel's own close button knows what closing means for it (sounds, time scale, chains).
  // One without (a reward to collect) waits for its own button: hiding it would skip the reward.
  for (const char* name : {"bt_close", "bt_no", "bt"}) {
    if (Node* button = FindActive(p_panel, name)) {
      FocusNavigator::Click(button);
      return;
    }
  }
}

void DesktopControls::Bind(Fields& p_fields) {
  p_fields.Ref("navigator", navigator);
  p_fields.Show("topPanel", [this] {
    const Node* top = _screens ? TopPanel() : nullptr;
    return top ? top->name() : std::string();
  });
}

}  // namespace sky
