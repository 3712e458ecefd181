#include "game/ui/battle/View_teach.h"

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

View_teach* View_teach::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_teach>() : nullptr; }

void View_teach::Awake() {
  scene().Provide(*this);
  ScreenWiring::OnClick(bt, [this] { ClickCallback(); });
  node()->SetActive(false);
}

void View_teach::SetTeach(int p_lv) {
  if (p_lv < 0 || p_lv >= static_cast<int>(teachs.size())) {
    Log::Error("tutorial: no page {}", p_lv);
    return;
  }
  _index = p_lv;
  node()->SetActive(true);
  for (size_t i = 0; i < teachs.size(); ++i) teachs[i]->SetActive(static_cast<int>(i) == p_lv);
}

void View_teach::ClickCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void View_teach::Bind(Fields& p_fields) {
  p_fields.Ref("bt", bt);
  p_fields.Refs("teachs", teachs);
  p_fields.Show("index", [this] { return _index; });
}

}  // namespace sky
