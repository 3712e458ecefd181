#pragma once
// Registers the component kinds of the engine core (colliders, tweens' helpers, ...) by the
// names templates use. Safe to call more than once.
namespace sky {
void RegisterCoreComponents();
}
