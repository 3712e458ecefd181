/*
 * Pause stores the running time scale before setting it to 0; resume puts that value back, while
 * restart and home go on at 1.0. These three leave through Close, which also takes down the
 * settings that may lie on top.
 */
#include "game/ui/battle/View_pause.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/battle/LevelManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/UIMananger.h"

namespace sky {

LevelManager& View_pause::Level() const { return scene().Service<LevelManager>(); }

void View_pause::Start() {
  ScreenWiring::OnClick(bt_resume, [this] { ClickResumeCallback(); });
  ScreenWiring::OnClick(bt_restart, [this] { ClickRestartCallback(); });
  ScreenWiring::OnClick(bt_set, [this] { ClickSetCallback(); });
  ScreenWiring::OnClick(bt_home, [this] { ClickHomeCallback(); });
}

void View_pause::Pause() {
  // The shown check protects _resumeScale: a second Pause would store the 0 set by the first, and
  // resume would then leave the game frozen.
  if (!Level().leveling || shown()) return;
  _resumeScale = Time::timeScale();
  Time::SetTimeScale(0.0f);
  UIMananger::Show(&UIMananger::view_pause, true);
}

void View_pause::Close(float p_timeScale) {
  UIMananger::Show(&UIMananger::view_set, false);
  UIMananger::Show(&UIMananger::view_pause, false);
  Time::SetTimeScale(p_timeScale);
}

void View_pause::ClickResumeCallback() {
  ScreenWiring::PlayClick();
  Close(_resumeScale);
}

void View_pause::ClickRestartCallback() {
  ScreenWiring::PlayClick();
  LevelManager& level = Level();
  // Read before ExitLevel, so the same level is entered again whatever leaving does to the current
  // one.
  const int number = level.currentLevel();
  Close(1.0f);
  // Left as the home button leaves it (no result, nothing banked), then entered again.
  level.ExitLevel(false, true);
  UIMananger::Show(&UIMananger::view_main, false);
  level.EnterLevel(number);
  UIMananger::Show(&UIMananger::view_game, true);
}

void View_pause::ClickSetCallback() {
  ScreenWiring::PlayClick();
  // The pause panel is not closed here, and the time scale stays at 0 under the settings.
  UIMananger::Show(&UIMananger::view_set, true);
}

void View_pause::ClickHomeCallback() {
  ScreenWiring::PlayClick();
  Close(1.0f);
  Level().ExitLevel(false, true);
}

void View_pause::Bind(Fields& p_fields) {
  p_fields.Ref("bt_resume", bt_resume);
  p_fields.Ref("bt_restart", bt_restart);
  p_fields.Ref("bt_set", bt_set);
  p_fields.Ref("bt_home", bt_home);
  p_fields.Show("resumeScale", [this] { return _resumeScale; });
  p_fields.Show("timeScale", [] { return Time::timeScale(); });
}

}  // namespace sky
