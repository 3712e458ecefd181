#pragma once
// Registers the component kinds of game/services by the names its templates use.
namespace sky {
void RegisterServiceComponents();
}
