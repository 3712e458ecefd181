#ifdef __EMSCRIPTEN__
#include "engine/backend/BrowserProbe.h"

#include <emscripten.h>

#include <string>

#include "engine/backend/ScriptRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace sky {
namespace {

Scene* g_scene = nullptr;
std::string g_answer;  // kept until the next question: the page copies it out at once

}  // namespace

void AnswerBrowserProbes(Scene& p_scene) { g_scene = &p_scene; }

}  // namespace sky

extern "C" {

/// The field as `expect PATH FIELD` reads it; "" when the node or the field is missing.
EMSCRIPTEN_KEEPALIVE const char* skysplit_field(const char* p_path, const char* p_field) {
  using namespace sky;
  const Node* node = g_scene ? g_scene->Find(p_path) : nullptr;
  g_answer = ScriptRunner::Field(node, p_field).value_or("");
  return g_answer.c_str();
}

/// "X Y": where `click PATH` presses, in world units; "" when the node is missing.
EMSCRIPTEN_KEEPALIVE const char* skysplit_click_point(const char* p_path) {
  using namespace sky;
  Node* node = g_scene ? g_scene->Find(p_path) : nullptr;
  g_answer.clear();
  if (!node) return g_answer.c_str();
  const Vec2 at = RectTransform::ClickPoint(node);
  g_answer = std::to_string(at.x) + " " + std::to_string(at.y);
  return g_answer.c_str();
}
}
#endif
