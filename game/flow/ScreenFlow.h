#pragma once
// Which screen shows, for the battle and the ship: they open the revive and result screens, dim
// the arena, start a lesson, announce the last wave or a power-up's timer. The screen registry
// implements it; the folders below the screens reach the screens through it alone.
#include "game/flow/FlowSeam.h"
#include "game/flow/PropType.h"

namespace sky {

class Node;

class ScreenFlow : public FlowSeam<ScreenFlow> {
 public:
  /// The screens the lower folders open or close, named as the registry's fields.
  enum class Screen { view_main, view_game, view_over, view_revive, view_gameBlack };

  virtual ~ScreenFlow() = default;

  /// Shows or hides a screen; one missing from the scene (or no registry) is logged and skipped.
  static void Show(Screen p_screen, bool p_show);
  /// The registry's field name of p_screen ("view_over").
  static const char* ScreenName(Screen p_screen);
  /// Shows or hides p_node, or logs that the screen p_name is not in the scene.
  static void SetShown(Node* p_node, const char* p_name, bool p_show);

  /// The node of p_screen, or null when the scene lacks it.
  virtual Node* ScreenNode(Screen p_screen) const = 0;
  /// The lesson of level p_level starts (levels 0-3 teach once).
  virtual void Teach(int p_level) = 0;
  /// The last wave is out: the HUD's warning, the boss's when p_boss.
  virtual void ShowPrompt(bool p_boss) = 0;
  /// A power-up started: its timer bar.
  virtual void AddBuff(PropType p_type) = 0;
};

}  // namespace sky
