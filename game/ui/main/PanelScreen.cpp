/*
 * Wires the close button at start to a handler that plays the click and then switches off the
 * component's own node.
 */
#include "game/ui/main/PanelScreen.h"

#include "engine/scene/Fields.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

void PanelScreen::Start() { ScreenWiring::OnClick(bt_close, [this] { ClickCloseCallback(); }); }

void PanelScreen::ClickCloseCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void PanelScreen::Bind(Fields& p_fields) {
  p_fields.Ref("bt_close", bt_close);
}

}  // namespace sky
