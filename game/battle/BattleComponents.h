#pragma once
// Registers the component kinds of game/battle by the names its templates use.
namespace sky {
void RegisterBattleComponents();
}
