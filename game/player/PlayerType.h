#pragma once
// The two kinds of ship: the main ship the player steers, and the escort of the summon power-up.
namespace sky {

enum class PlayerType {
  Player1 = 0,
  Player2 = 1,
};

}  // namespace sky
