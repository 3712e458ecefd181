#include "game/ui/main/UIMananger.h"

#include <array>
#include <utility>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "game/battle/LevelLauncher.h"
#include "game/data/GameDataManager.h"
#include "game/ui/battle/View_buffTimer.h"
#include "game/ui/battle/View_game.h"
#include "game/ui/battle/View_teach.h"

namespace sky {
namespace {

using ScreenField = Node* UIMananger::*;

// The screen fields by the attribute names a template gives them, in declaration order.
constexpr std::array<std::pair<const char*, ScreenField>, 20> kScreens = {{
    {"view_main", &UIMananger::view_main},
    {"view_game", &UIMananger::view_game},
    {"view_over", &UIMananger::view_over},
    {"view_geWuQi", &UIMananger::view_geWuQi},
    {"view_set", &UIMananger::view_set},
    {"view_revive", &UIMananger::view_revive},
    {"view_timeLevel", &UIMananger::view_timeLevel},
    {"view_gameBlack", &UIMananger::view_gameBlack},
    {"view_teach", &UIMananger::view_teach},
    {"view_teach_bt", &UIMananger::view_teach_bt},
    {"view_prompt", &UIMananger::view_prompt},
    {"view_loginReward", &UIMananger::view_loginReward},
    {"view_lottery", &UIMananger::view_lottery},
    {"view_money", &UIMananger::view_money},
    {"view_yaMaXun", &UIMananger::view_yaMaXun},
    {"view_rate", &UIMananger::view_rate},
    {"view_share", &UIMananger::view_share},
    {"view_getRole", &UIMananger::view_getRole},
    {"view_pause", &UIMananger::view_pause},
    {"view_quit", &UIMananger::view_quit},
}};

// The pop-ups that store their own instance and hide again when first switched on.
constexpr std::array<ScreenField, 6> kSelfRegistering = {
    &UIMananger::view_geWuQi, &UIMananger::view_teach,  &UIMananger::view_teach_bt,
    &UIMananger::view_prompt, &UIMananger::view_money, &UIMananger::view_yaMaXun,
};

const char* NameOf(ScreenField p_field) {
  for (const auto& [name, field] : kScreens)
    if (field == p_field) return name;
  return "?";
}

}  // namespace

UIMananger* UIMananger::Instance() { return Scene::Current() ? Scene::Current()->FindService<UIMananger>() : nullptr; }

void UIMananger::Show(ScreenField p_screen, bool p_show) {
  UIMananger* screens = Instance();
  SetShown(screens ? screens->*p_screen : nullptr, NameOf(p_screen), p_show);
}

bool UIMananger::LoginRewardDue(const GameData& p_record) {
  if (!p_record.DAY_GETED) return true;
  return DeviceClock::ToLocal(p_record.TIME_DAY_LOGIN).Date() != DeviceClock::Today();
}

Node* UIMananger::ScreenNode(Screen p_screen) const {
  switch (p_screen) {
    case Screen::view_main: return view_main;
    case Screen::view_game: return view_game;
    case Screen::view_over: return view_over;
    case Screen::view_revive: return view_revive;
    case Screen::view_gameBlack: return view_gameBlack;
  }
  return nullptr;
}

void UIMananger::Teach(int p_level) {
  scene().Service<View_teach>().SetTeach(p_level);
}

void UIMananger::ShowPrompt(bool p_boss) {
  // The HUD registers itself when it is first shown; a banner raised before that (a level
  // entered straight from the launcher, or entered before its HUD shows) has no one to show it.
  if (View_game* hud = scene().FindService<View_game>()) hud->ShowPrompt(p_boss);
}

void UIMananger::AddBuff(PropType p_type) {
  // The timer strip sits on the HUD and registers itself with it (see ShowPrompt).
  if (View_buffTimer* timers = scene().FindService<View_buffTimer>()) timers->AddBuff(p_type);
}

void UIMananger::Awake() {
  scene().Provide(*this);
  scene().Provide<ScreenFlow>(*this);
}

void UIMananger::Start() {
  for (ScreenField field : kSelfRegistering) (this->*field)->SetActive(true);
  if (!LoginRewardDue(scene().Service<GameDataManager>().gameData())) return;
  // A launch straight into a level (--level) keeps the day's offer for the next launch rather
  // than opening it over the field.
  if (scene().FindService<LevelLauncher>()) return;
  Show(&UIMananger::view_loginReward, true);
  isFirst_auto_shouyi = true;
}

void UIMananger::Bind(Fields& p_fields) {
  p_fields.Show("isFirst_auto_shouyi", [this] { return isFirst_auto_shouyi; });
  for (const auto& [name, field] : kScreens) p_fields.Ref(name, this->*field);
  for (const auto& screen : kScreens)
    p_fields.Show(screen.first, [this, field = screen.second] { return (this->*field)->activeSelf(); });
}

}  // namespace sky
