#include "game/ui/battle/View_prompt.h"

#include "engine/scene/Props.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace sky {

void View_prompt::Awake() {
  _instance = this;
  node()->SetActive(false);
}

void View_prompt::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void View_prompt::ShowDialog(const std::string& p_text) {
  if (!_text) _text = node()->GetComponentInChildren<Text>(true);
  if (_text) _text->SetText(p_text);
  node()->SetActive(true);
  node()->SetLocalScale(size);
  Tween::Scale(node(), Vec2{1.0f, 1.0f}, time).SetEase(easyType);
  CancelInvoke("Hide");
  Invoke("Hide", kShowSeconds, [this] { Hide(); });
}

void View_prompt::Hide() { node()->SetActive(false); }

void View_prompt::Load(const Props& p_props) {
  time = p_props.Float("time", time);
  size = p_props.Vector("size", size);
  if (const auto ease = Easing::FromName(p_props.String("easyType"))) easyType = *ease;
}

}  // namespace sky
