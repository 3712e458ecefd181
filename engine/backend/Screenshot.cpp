/*
 * Makes an OffscreenView for a single picture at the camera's screen size, paints the scene, saves
 * it, and puts the same prefix before an error from either step.
 */
#include "engine/backend/Screenshot.h"

#include "engine/backend/OffscreenView.h"
#include "engine/render/Camera.h"

namespace sky {

bool SaveScreenshot(Scene& p_scene, const std::string& p_pngPath, std::string* p_error) {
  OffscreenView view(Camera::screenWidth(), Camera::screenHeight());
  if (!view.ok()) {
    if (p_error) *p_error = "screenshot: " + view.error();
    return false;
  }
  view.Render(p_scene);
  if (view.SavePng(p_pngPath, p_error)) return true;
  if (p_error) *p_error = "screenshot: " + *p_error;
  return false;
}

}  // namespace sky
