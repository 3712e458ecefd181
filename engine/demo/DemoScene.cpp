/*
 * Registers the demo's two component kinds and builds its scene. Registration has to come first,
 * since the templates refer to those kinds by name.
 */
#include "engine/demo/DemoScene.h"

#include "engine/demo/DemoCell.h"
#include "engine/demo/DemoController.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace sky {

void RegisterDemoComponents() {
  ComponentRegistry::Instance().Add<DemoController>("DemoController");
  ComponentRegistry::Instance().Add<DemoCell>("DemoCell");
}

void BuildDemoScene(Scene& p_scene) {
  // A failed build is logged; the caller gets no sign of it.
  if (!p_scene.Instantiate(Resources::Instance().LoadTemplate("Demo/DemoScene")))
    Log::Error("demo scene: its template could not be built");
}

}  // namespace sky
