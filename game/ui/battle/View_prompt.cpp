/*
 * A new message replaces the one on show: ShowDialog sets the text, starts the pop again from size
 * to full scale and restarts the hide timer.
 */
#include "game/ui/battle/View_prompt.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

View_prompt* View_prompt::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<View_prompt>() : nullptr;
}

void View_prompt::Awake() {
  // Registered before it is hidden, so Instance can hand it out while it is inactive.
  scene().Provide(*this);
  node()->SetActive(false);
}

void View_prompt::ShowDialog(const std::string& p_text) {
  if (!_text) _text = node()->GetComponentInChildren<Text>(true);
  if (_text) _text->SetText(p_text);
  else ScreenWiring::ReportMissing(_missLogged, *node(), "label for the prompt");
  node()->SetActive(true);
  node()->SetLocalScale(size);
  Tween::Scale(node(), Vec2{1.0f, 1.0f}, time).SetEase(easyType);
  // Drops the timer of an earlier message; otherwise a prompt shown 1 s after another would vanish
  // after 0.5 s.
  CancelInvoke("Hide");
  Invoke("Hide", kShowSeconds, [this] { Hide(); });
}

void View_prompt::ShowScreenshot(const std::string& p_path, const std::string& p_error) {
  constexpr int kSaved = 419;
  constexpr int kFailed = 420;
  View_prompt* prompt = Instance();
  if (!prompt) return;
  const bool saved = !p_path.empty();
  prompt->ShowDialog(ScreenWiring::Format(ScreenWiring::GetString(saved ? kSaved : kFailed), saved ? p_path : p_error));
}

void View_prompt::Hide() { node()->SetActive(false); }

// The ease is named in the template, not numbered.
void View_prompt::Load(const Props& p_props) {
  // A name FromName does not know leaves the ease as it was.
  if (const auto ease = Easing::FromName(p_props.String("easyType"))) easyType = *ease;
}

void View_prompt::Bind(Fields& p_fields) {
  p_fields.Value("time", time);
  p_fields.Value("size", size);
}

}  // namespace sky
