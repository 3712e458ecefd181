#pragma once
// The browser build's window into the running scene for the page's tests: the page asks what the
// script runner's `expect` would read (a node's field) and where a `click` would land, in world
// units. Read-only; nothing in the game changes by being asked.
namespace sky {

class Scene;

/// Makes p_scene the one the page's questions are about (the browser build only).
void AnswerBrowserProbes(Scene& p_scene);

}  // namespace sky
