#pragma once
// Registers the component kinds of game/pickups by the names its templates use.
namespace sky {
void RegisterPickupComponents();
}
