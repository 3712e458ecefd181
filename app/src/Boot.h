#pragma once
// What the program puts in the scene before the first frame: the demo scene until the game's
// own boot exists, then the game.
namespace sky {

class Scene;

/// Registers every component kind of every module (templates name them).
void RegisterAllComponents();
/// Fills the new scene; false when it could not be built (logged).
bool BootScene(Scene& p_scene);

}  // namespace sky
