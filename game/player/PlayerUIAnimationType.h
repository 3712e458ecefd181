#pragma once
// The ship's display moves on the menus, each a move to one fixed point (PlayerUIAnimation).
namespace sky {

enum class PlayerUIAnimationType {
  normal = 0,
  ui01 = 1,
  ui02 = 2,
  ui03 = 3,
  ui04 = 4,
  end = 5,
  init = 6,
  role_panel = 7,
};

}  // namespace sky
