#include "game/ui/activities/View_money.h"

#include "game/core/God.h"

namespace sky {

void View_money::Awake() {
  _instance = this;
  ActivityScreen::Awake();
}

void View_money::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void View_money::TimeUp() {
  if (God* god = God::Instance()) god->CutActivite();
}

}  // namespace sky
