#pragma once
// Puts the game's presentation into a booted scene: the ads and analytics services (and the
// simulated host when the setting asks for it), the UI canvas with the screen registry and every
// screen, the background with its four themes, and the gold-coin launcher, all from templates.
namespace sky {

class Scene;

/// Declares the settings the screens and services read: lang, host, ads. Before the command
/// line is read.
void DefineScreenSettings();
/// Builds the services, the canvas, the background and the coin launcher; false (logged) when a
/// template is missing.
bool BuildScreens(Scene& p_scene);

}  // namespace sky
