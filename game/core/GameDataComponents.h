#pragma once
// Registers the component kinds of the game's data foundation (the pointer and trigger adapters)
// by the names templates use.
namespace sky {
void RegisterGameDataComponents();
}
