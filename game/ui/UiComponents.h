#pragma once
// Registers the component kinds of game/ui by the names its templates use.
namespace sky {
void RegisterUiComponents();
}
