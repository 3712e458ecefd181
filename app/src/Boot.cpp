#include "app/src/Boot.h"

#include "app/src/HeadlessDemo.h"
#include "engine/audio/AudioComponents.h"
#include "engine/scene/CoreComponents.h"
#include "engine/scene/Scene.h"

namespace sky {

void RegisterAllComponents() {
  RegisterCoreComponents();
  RegisterAudioComponents();
  HeadlessDemo::Register();
}

bool BootScene(Scene& p_scene) {
  HeadlessDemo::Build(p_scene);
  return true;
}

}  // namespace sky
