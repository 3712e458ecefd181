#include "game/ui/activities/View_money.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/core/God.h"

namespace sky {

View_money* View_money::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_money>() : nullptr; }

void View_money::Awake() {
  scene().Provide(*this);
  ActivityScreen::Awake();
}

void View_money::FillExtra() {
  // The first-time layout is never used: every opening shows the normal one.
  obj_first->SetActive(false);
  obj_normal->SetActive(true);
}

void View_money::TimeUp() { scene().Service<God>().CutActivite(); }

void View_money::Bind(Fields& p_fields) {
  ActivityScreen::Bind(p_fields);
  p_fields.Ref("obj_first", obj_first);
  p_fields.Ref("obj_normal", obj_normal);
}

}  // namespace sky
