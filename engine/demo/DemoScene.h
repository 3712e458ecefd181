#pragma once
// The engine's own demo scene (not the game): sprites, particles, a line, an animator, texts in
// English and Chinese, a button with a click sound, a toggle, bars and a recycling list of 100
// cells. It is what the play command shows until the game's boot exists, and the fixture of the
// drawing and UI tests.
namespace sky {

class Scene;

/// Registers the demo's component kinds (its templates name them).
void RegisterDemoComponents();
/// Builds the demo from its template ("Demo/DemoScene") under the scene's root.
void BuildDemoScene(Scene& p_scene);

}  // namespace sky
