/*
 * Fills the code label of an activity screen from the game record, leaving the shared waking and
 * binding to ActivityScreen.
 */
#include "game/ui/activities/View_yamaxun.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

View_yamaxun* View_yamaxun::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<View_yamaxun>() : nullptr;
}

void View_yamaxun::Awake() {
  scene().Provide(*this);
  ActivityScreen::Awake();
}

void View_yamaxun::FillExtra() {
  text_cdKey->SetText(scene().Service<GameDataManager>().gameData().num_yamaxun);
}

void View_yamaxun::Bind(Fields& p_fields) {
  // The base class binds its own fields here; an override that skipped this call would leave them
  // out.
  ActivityScreen::Bind(p_fields);
  p_fields.Ref("text_cdKey", text_cdKey);
}

}  // namespace sky
