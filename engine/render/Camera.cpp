/*
 * Enabled cameras sit in one static list in the order they were enabled, and main() searches it
 * for the running scene. The static getters go through main() and fall back to defaults when it
 * finds none.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace sky {

Camera* Camera::main() {
  const Scene* current = Scene::Current();
  for (Camera* camera : _enabled)
    if (camera->node()->scene() == current) return camera;
  return nullptr;
}

CameraView Camera::MainView() {
  const Camera* camera = main();
  return camera ? camera->view() : CameraView{};
}

Color Camera::MainBackground() {
  const Camera* camera = main();
  return camera ? camera->backgroundColor() : kDefaultBackground;
}

void Camera::SetScreenSize(int p_width, int p_height) {
  // Sizes of zero or less are ignored, so the last usable size stays.
  if (p_width <= 0 || p_height <= 0) return;
  _screenWidth = p_width;
  _screenHeight = p_height;
}

ScreenRect Camera::ScreenPicture() { return Letterbox(_screenWidth, _screenHeight, CameraView::kDefaultAspect); }

CameraView Camera::view() const {
  // The aspect keeps its default, the same one ScreenPicture letterboxes to, so view and picture
  // agree.
  CameraView v;
  v.center = node()->position();
  v.orthographicSize = _size;
  return v;
}

void Camera::OnEnable() { _enabled.push_back(this); }

void Camera::OnDisable() { std::erase(_enabled, this); }

void Camera::Bind(Fields& p_fields) {
  p_fields.Set<float>("size", [this](float p_size) { SetOrthographicSize(p_size); });
  p_fields.Value("background", _background);
  p_fields.Show("orthographicSize", [this] { return static_cast<double>(_size); });
}

}  // namespace sky
