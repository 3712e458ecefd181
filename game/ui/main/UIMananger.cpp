#include "game/ui/main/UIMananger.h"

#include <array>
#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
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

UIMananger* UIMananger::Instance() { return Scene::Current() ? Scene::Current()->FindService<UIMananger>() : nullptr; }

void UIMananger::Show(ScreenField p_screen, bool p_show) {
  UIMananger* screens = Instance();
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

void UIMananger::Awake() { scene().Provide(*this); }

void UIMananger::Start() {
  for (ScreenField field : kSelfRegistering) {
    if (this->*field) (this->*field)->SetActive(true);
    else Log::Error("screens: {} is not in the scene", NameOf(field));
  }
  const GameDataManager* data = GameDataManager::Instance();
  if (!data || !LoginRewardDue(data->gameData())) return;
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
