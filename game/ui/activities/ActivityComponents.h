#pragma once
// Registers the component kinds of the reward screens (lottery, login, activity, share, rate) by
// the names their templates use, and declares the links they read.
namespace sky {
void RegisterActivityComponents();
/// The share link and the store page.
void DefineActivitySettings();
}
