/*
 * Yes writes the record and then asks the app to quit, while no just hides the panel and leaves
 * the game running.
 */
#include "game/ui/battle/View_quit.h"

#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/data/GameDataManager.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

void View_quit::Start() {
  ScreenWiring::OnClick(bt_yes, [this] { ClickYesCallback(); });
  ScreenWiring::OnClick(bt_no, [this] { ClickNoCallback(); });
}

void View_quit::ClickYesCallback() {
  ScreenWiring::PlayClick();
  // Comes before the quit request, so the write does not depend on what shutdown does.
  scene().Service<GameDataManager>().Save();
  AppLifecycle::Instance().RequestQuit();
}

void View_quit::ClickNoCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void View_quit::Bind(Fields& p_fields) {
  p_fields.Ref("bt_yes", bt_yes);
  p_fields.Ref("bt_no", bt_no);
}

}  // namespace sky
