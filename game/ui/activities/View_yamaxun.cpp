#include "game/ui/activities/View_yamaxun.h"

#include "engine/scene/Props.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

void View_yamaxun::Awake() {
  _instance = this;
  ActivityScreen::Awake();
}

void View_yamaxun::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void View_yamaxun::FillExtra() {
  const GameDataManager* data = GameDataManager::Instance();
  ScreenWiring::SetText(text_cdKey, data ? data->gameData().num_yamaxun : std::string());
}

void View_yamaxun::Load(const Props& p_props) {
  ActivityScreen::Load(p_props);
  text_cdKey = ScreenWiring::Ref<Text>(p_props, "text_cdKey");
}

}  // namespace sky
