#pragma once
// What the program puts in the scene before the first frame: the game (camera, God and its boot,
// the background, the canvas with every screen), or the engine's demo scene when asked for.
#include <optional>
#include <string>

namespace sky {

class Scene;

/// Declares the boot's settings: level (enter level N at once), autoplay, scene (game or demo),
/// and those of the game's folders (role). Before the command line is read.
void DefineGameSettings();
/// Registers every component kind of every module (templates name them).
void RegisterAllComponents();
/// Fills the new scene; false when it could not be built (logged).
bool BootScene(Scene& p_scene);
/// One line when the level setting names a level the booted game's table lacks.
std::optional<std::string> LevelRefused();

}  // namespace sky
