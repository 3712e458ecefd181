/*
 * The controls write their choice to the place that keeps it: AudioManager, the game record or
 * DesktopPrefs. For volume, language and steering DrawValues then reads the values back, so the
 * labels follow the stored state and not the click. State is put into the toggles without
 * notifying, so drawing the panel does not set off their handlers. Closing by the background lets
 * the game run on unless the pause panel is still up under it.
 */
#include "game/ui/battle/View_set.h"

#include <array>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/LevelManager.h"
#include "game/core/DesktopPrefs.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/fx/AudioManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/battle/StringEnable.h"
#include "game/ui/main/UIMananger.h"

namespace sky {
namespace {

constexpr const char* kSimulateSetting = "simulate-non-organic";
constexpr int kDragText = 412;
constexpr int kFollowText = 413;

// The languages in the order the button walks them, with the row naming each in itself.
constexpr std::array<std::pair<const char*, int>, 3> kLanguages = {{{"en", 414}, {"zh-Hans", 415}, {"zh-Hant", 416}}};

// The result indexes kLanguages, so the cases must follow that array's order; a language not
// listed here counts as English.
size_t LanguageIndex() {
  switch (God::DeviceLanguage()) {
    case God::Language::Chinese: return 1;
    case God::Language::TraditionalChinese: return 2;
    default: return 0;
  }
}

}  // namespace

View_set* View_set::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_set>() : nullptr; }

void View_set::DefineSettings() {
#ifdef SKYSPLIT_DEVELOPMENT_BUILD
  // Off by default, so SimulateNonOrganicUser does nothing unless the setting is turned on.
  Settings::Instance().Define(kSimulateSetting, "false",
                              "development build: opening the settings simulates a non-organic install once");
#endif
}

void View_set::Awake() { scene().Provide(*this); }

void View_set::Start() {
  const AudioManager& audio = scene().Service<AudioManager>();
  // The stored switches are inverted: 0 means on. One toggle stands for music and effects, and the
  // music switch alone decides how it is drawn.
  sound->SetIsOnWithoutNotify(audio.MusicSwitch() == 0);
  shake->SetIsOnWithoutNotify(scene().Service<GameDataManager>().gameData().SWITCH_SHOT_SHAKE == 0);
  shake->onValueChanged.Add([this](bool p_on) { ShakeCallback(p_on); });
  sound->onValueChanged.Add([this](bool p_on) { SoundCallback(p_on); });
  fullscreen->onValueChanged.Add([this](bool p_on) { FullscreenCallback(p_on); });
  ScreenWiring::OnClick(background, [this] { ClickCallback(); });
  ScreenWiring::OnClick(bt_close, [this] { ClickCloseCallback(); });
  ScreenWiring::OnClick(home, [this] { ClickHomeCallback(); });
  // Less and more share one callback: the flag picks music or effects, the number gives the
  // direction.
  ScreenWiring::OnClick(bt_music_less, [this] { VolumeCallback(true, -1); });
  ScreenWiring::OnClick(bt_music_more, [this] { VolumeCallback(true, 1); });
  ScreenWiring::OnClick(bt_effect_less, [this] { VolumeCallback(false, -1); });
  ScreenWiring::OnClick(bt_effect_more, [this] { VolumeCallback(false, 1); });
  ScreenWiring::OnClick(bt_language, [this] { LanguageCallback(); });
  ScreenWiring::OnClick(bt_steering, [this] { SteeringCallback(); });
  DrawValues();
}

void View_set::OnEnable() {
  const LevelManager& level = scene().Service<LevelManager>();
  // Home is offered while a level runs, since its handler leaves that level.
  ScreenWiring::SetActive(home, level.leveling);
  DrawValues();
  SimulateNonOrganicUser();
}

void View_set::Update() {
  // F11 switches fullscreen behind the panel's back.
  const bool full = AppLifecycle::Instance().fullscreen();
  // Set without notifying: the window has already changed, and FullscreenCallback would play a
  // click and switch it again.
  if (fullscreen->isOn() != full) fullscreen->SetIsOnWithoutNotify(full);
}

void View_set::DrawValues() {
  const AudioManager& audio = scene().Service<AudioManager>();
  text_music_volume->SetText(std::to_string(audio.MusicVolume()) + "%");
  text_effect_volume->SetText(std::to_string(audio.EffectVolume()) + "%");
  text_language->SetText(ScreenWiring::GetString(kLanguages[LanguageIndex()].second));
  const bool follow = DesktopPrefs::steering() == DesktopPrefs::Steering::Follow;
  text_steering->SetText(ScreenWiring::GetString(follow ? kFollowText : kDragText));
  fullscreen->SetIsOnWithoutNotify(AppLifecycle::Instance().fullscreen());
}

void View_set::ShakeCallback(bool p_on) {
  ScreenWiring::PlayClick();
  GameDataManager& data = scene().Service<GameDataManager>();
  // Inverted like the sound switch: on is stored as 0.
  data.gameData().SWITCH_SHOT_SHAKE = p_on ? 0 : 1;
  data.Save();
}

void View_set::SoundCallback(bool p_on) {
  ScreenWiring::PlayClick();
  AudioManager& audio = scene().Service<AudioManager>();
  // Both switches are written together, which keeps the single toggle true for both.
  audio.SetMusicSwitch(p_on ? 0 : 1);
  audio.SetAudioSwitch(p_on ? 0 : 1);
}

void View_set::FullscreenCallback(bool p_on) {
  ScreenWiring::PlayClick();
  DesktopPrefs::SetFullscreen(p_on);
  AppLifecycle::Instance().SetFullscreen(p_on);
}

void View_set::VolumeCallback(bool p_music, int p_steps) {
  ScreenWiring::PlayClick();
  AudioManager& audio = scene().Service<AudioManager>();
  // A click moves the volume by one kVolumeStep; the redraw below shows the value AudioManager
  // then holds, not one worked out here.
  if (p_music) audio.SetMusicVolume(audio.MusicVolume() + p_steps * kVolumeStep);
  else audio.SetEffectVolume(audio.EffectVolume() + p_steps * kVolumeStep);
  DrawValues();
}

void View_set::LanguageCallback() {
  ScreenWiring::PlayClick();
  // Steps to the next language and wraps around: from index 2, (2 + 1) % 3 is 0, so English
  // follows the last one.
  DesktopPrefs::SetLanguage(kLanguages[(LanguageIndex() + 1) % kLanguages.size()].first);
  // Runs before DrawValues, which then has the last word on the value labels.
  StringEnable::UpdateAll(scene().root());
  DrawValues();
}

void View_set::SteeringCallback() {
  ScreenWiring::PlayClick();
  const bool follow = DesktopPrefs::steering() == DesktopPrefs::Steering::Follow;
  // The label is drawn from the preference, so the new mode is stored before the redraw.
  DesktopPrefs::SetSteering(follow ? DesktopPrefs::Steering::Relative : DesktopPrefs::Steering::Follow);
  DrawValues();
}

void View_set::ClickCallback() {
  ScreenWiring::PlayClick();
  UIMananger::Show(&UIMananger::view_set, false);
  // Opened from the pause panel, the game stays paused under it.
  const UIMananger& screens = scene().Service<UIMananger>();
  if (!screens.view_pause->activeSelf()) Time::SetTimeScale(1.0f);
}

void View_set::ClickHomeCallback() {
  ScreenWiring::PlayClick();
  // Unlike closing by the background, this restores the clock without a check, since the pause
  // panel is taken down too.
  Time::SetTimeScale(1.0f);
  UIMananger::Show(&UIMananger::view_set, false);
  UIMananger::Show(&UIMananger::view_pause, false);
  scene().Service<LevelManager>().ExitLevel(false, true);
}

// Only a development build has the hook, and only the setting switches it on: a player's game
// never deletes its preferences here.
void View_set::SimulateNonOrganicUser() {
#ifdef SKYSPLIT_DEVELOPMENT_BUILD
  if (!Settings::Instance().GetBool(kSimulateSetting)) return;
  GameDataManager& data = scene().Service<GameDataManager>();
  GameData& record = data.gameData();
  // The state set at the end makes later openings leave here, so the wipe is not repeated while
  // that state holds.
  if (record.ACTIVITE_MONEY_STATE()) return;
  Log::Info("模拟非自然用户");
  // The wipe comes first, so the end time and state set after it are not lost to it.
  Prefs::Instance().DeleteAll();
  record.ACTIVITE_ENDTIME_MONEY = DeviceClock::Now().AddSeconds(5 * 60);
  record.SetACTIVITE_MONEY_STATE(true);
#endif
}

void View_set::Bind(Fields& p_fields) {
  p_fields.Ref("shake", shake);
  p_fields.Ref("sound", sound);
  p_fields.Ref("home", home);
  p_fields.Ref("background", background);
  p_fields.Ref("bt_close", bt_close);
  p_fields.Ref("fullscreen", fullscreen);
  p_fields.Ref("text_music_volume", text_music_volume);
  p_fields.Ref("bt_music_less", bt_music_less);
  p_fields.Ref("bt_music_more", bt_music_more);
  p_fields.Ref("text_effect_volume", text_effect_volume);
  p_fields.Ref("bt_effect_less", bt_effect_less);
  p_fields.Ref("bt_effect_more", bt_effect_more);
  p_fields.Ref("text_language", text_language);
  p_fields.Ref("bt_language", bt_language);
  p_fields.Ref("text_steering", text_steering);
  p_fields.Ref("bt_steering", bt_steering);
  // These read the labels as drawn, so language and steering come back in the language on show.
  p_fields.Show("musicVolume", [this] { return text_music_volume->text(); });
  p_fields.Show("effectVolume", [this] { return text_effect_volume->text(); });
  p_fields.Show("language", [this] { return text_language->text(); });
  p_fields.Show("steering", [this] { return text_steering->text(); });
}

}  // namespace sky
