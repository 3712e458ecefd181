#pragma once
// The implementation of a seam the scene holds now. A folder below the screens or the battle asks
// a seam (ScreenFlow, LevelFlow, PropFlow) instead of including the folder above; the class above
// implements it and provides itself to the scene under the seam's type while it lives.
#include "engine/scene/Scene.h"

namespace sky {

template <typename T> class FlowSeam {
 public:
  /// The implementation the current scene holds, or null while none lives.
  static T* Instance() { return Scene::Current() ? Scene::Current()->FindService<T>() : nullptr; }
};

}  // namespace sky
