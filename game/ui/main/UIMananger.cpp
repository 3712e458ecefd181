#include "game/ui/main/UIMananger.h"

#include <array>
#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "engine/time/DeviceClock.h"
#include "game/data/GameDataManager.h"

namespace sky {
namespace {

using ScreenField = Node* UIMananger::*;

// The screen fields by the attribute names a template gives them, in declaration order.
constexpr std::array<std::pair<const char*, ScreenField>, 18> kScreens = {{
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

void UIMananger::Show(ScreenField p_screen, bool p_show) {
  UIMananger* screens = _instance;
  Node* node = screens ? screens->*p_screen : nullptr;
  if (!node) {
    Log::Error("screens: {} is not in the scene", NameOf(p_screen));
    return;
  }
  node->SetActive(p_show);
}

bool UIMananger::LoginRewardDue(const GameData& p_record) {
  if (!p_record.DAY_GETED) return true;
  return DeviceClock::ToLocal(p_record.TIME_DAY_LOGIN).Date() != DeviceClock::Today();
}

void UIMananger::Awake() { _instance = this; }

void UIMananger::Start() {
  _instance = this;
  for (ScreenField field : kSelfRegistering) {
    if (this->*field) (this->*field)->SetActive(true);
    else Log::Error("screens: {} is not in the scene", NameOf(field));
  }
  const GameDataManager* data = GameDataManager::Instance();
  if (!data || !LoginRewardDue(data->gameData())) return;
  Show(&UIMananger::view_loginReward, true);
  isFirst_auto_shouyi = true;
}

void UIMananger::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void UIMananger::Load(const Props& p_props) {
  for (const auto& [name, field] : kScreens)
    if (p_props.Has(name)) this->*field = p_props.NodeRef(name);
}

void UIMananger::Describe(Report& p_report) const {
  p_report.Add("isFirst_auto_shouyi", isFirst_auto_shouyi);
  for (const auto& [name, field] : kScreens) p_report.Add(name, (this->*field) && (this->*field)->activeSelf());
}

}  // namespace sky
