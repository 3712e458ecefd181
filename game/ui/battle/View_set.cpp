#include "game/ui/battle/View_set.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Toggle.h"
#include "game/battle/LevelManager.h"
#include "game/data/GameDataManager.h"
#include "game/fx/AudioManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/UIMananger.h"

namespace sky {

View_set* View_set::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_set>() : nullptr; }

void View_set::Awake() { scene().Provide(*this); }

void View_set::Start() {
  sound->SetIsOnWithoutNotify(scene().Service<AudioManager>().MusicSwitch() == 0);
  shake->SetIsOnWithoutNotify(scene().Service<GameDataManager>().gameData().SWITCH_SHOT_SHAKE == 0);
  shake->onValueChanged.Add([this](bool p_on) { ShakeCallback(p_on); });
  sound->onValueChanged.Add([this](bool p_on) { SoundCallback(p_on); });
  ScreenWiring::OnClick(background, [this] { ClickCallback(); });
  ScreenWiring::OnClick(home, [this] { ClickHomeCallback(); });
}

void View_set::OnEnable() {
  home->SetActive(scene().Service<LevelManager>().leveling);
}

void View_set::ShakeCallback(bool p_on) {
  ScreenWiring::PlayClick();
  GameDataManager& data = scene().Service<GameDataManager>();
  data.gameData().SWITCH_SHOT_SHAKE = p_on ? 0 : 1;
  data.Save();
}

void View_set::SoundCallback(bool p_on) {
  ScreenWiring::PlayClick();
  AudioManager& audio = scene().Service<AudioManager>();
  audio.SetMusicSwitch(p_on ? 0 : 1);
  audio.SetAudioSwitch(p_on ? 0 : 1);
}

void View_set::ClickCallback() {
  ScreenWiring::PlayClick();
  UIMananger::Show(&UIMananger::view_set, false);
  Time::SetTimeScale(1.0f);
}

void View_set::ClickHomeCallback() {
  ScreenWiring::PlayClick();
  Time::SetTimeScale(1.0f);
  UIMananger::Show(&UIMananger::view_set, false);
  scene().Service<LevelManager>().ExitLevel(false, true);
}

void View_set::Bind(Fields& p_fields) {
  p_fields.Ref("shake", shake);
  p_fields.Ref("sound", sound);
  p_fields.Ref("home", home);
  p_fields.Ref("background", background);
}

}  // namespace sky
