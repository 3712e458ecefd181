#pragma once
// Which gold counter a coin catcher serves.
namespace sky {

enum class GoldPoolView { MainView = 0, GameView = 1 };

}  // namespace sky
