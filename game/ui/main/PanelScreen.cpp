#include "game/ui/main/PanelScreen.h"

#include "engine/scene/Props.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

void PanelScreen::Start() { ScreenWiring::OnClick(bt_close, [this] { ClickCloseCallback(); }); }

void PanelScreen::ClickCloseCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void PanelScreen::Load(const Props& p_props) { bt_close = ScreenWiring::NodeRef(p_props, "bt_close"); }

}  // namespace sky
