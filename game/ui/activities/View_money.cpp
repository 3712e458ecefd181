/*
 * Lets other code find this screen through the current scene, and hands over to God when the
 * countdown of the activity ends.
 */
#include "game/ui/activities/View_money.h"

#include "engine/scene/Scene.h"
#include "game/core/God.h"

namespace sky {

View_money* View_money::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_money>() : nullptr; }

void View_money::Awake() {
  scene().Provide(*this);
  ActivityScreen::Awake();
}

void View_money::TimeUp() {
  scene().Service<God>().CutActivite();
}

}  // namespace sky
