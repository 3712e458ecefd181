#pragma once
// Registers the component kinds of game/player by the names its templates use.
namespace sky {
void RegisterPlayerComponents();
}
