#pragma once
// Registers the component kinds of the engine's presentation (camera, renderers, animator, UI)
// by the names templates use. Safe to call more than once.
namespace sky {
void RegisterPresentationComponents();
}
