#pragma once
// Registers the component kinds of game/boot by the names its templates use: God, whose boot
// knows every folder of the game.
namespace sky {
void RegisterBootComponents();
}
