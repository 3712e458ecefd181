/*
 * Show asks the registered instance for the screen's node and hands it to SetShown together with a
 * printable name, so that a failed lookup can be logged by name.
 */
#include "game/flow/ScreenFlow.h"

#include "engine/io/Log.h"
#include "engine/scene/Node.h"

namespace sky {

void ScreenFlow::Show(Screen p_screen, bool p_show) {
  const ScreenFlow* screens = Instance();
  SetShown(screens ? screens->ScreenNode(p_screen) : nullptr, ScreenName(p_screen), p_show);
}

const char* ScreenFlow::ScreenName(Screen p_screen) {
  switch (p_screen) {
    case Screen::view_main: return "view_main";
    case Screen::view_game: return "view_game";
    case Screen::view_over: return "view_over";
    case Screen::view_revive: return "view_revive";
    case Screen::view_gameBlack: return "view_gameBlack";
  }
  // Reached only by a value outside the enum, since the switch covers all five screens.
  return "?";
}

void ScreenFlow::SetShown(Node* p_node, const char* p_name, bool p_show) {
  if (!p_node) {
    Log::Error("screens: {} is not in the scene", p_name);
    return;
  }
  p_node->SetActive(p_show);
}

}  // namespace sky
