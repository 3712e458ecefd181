#pragma once
// Registers the component kinds of game/services by the names its templates use, and declares
// the settings they read.
namespace sky {
void RegisterServiceComponents();
/// The ads switch, the analytics key and channel, the attribution's install status, key, app id
/// and callback object.
void DefineServiceSettings();
}
