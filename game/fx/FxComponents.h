#pragma once
// Registers the component kinds of game/fx by the names its templates use.
namespace sky {
void RegisterFxComponents();
}
