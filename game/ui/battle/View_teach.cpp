#include "game/ui/battle/View_teach.h"

#include "engine/io/Log.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

void View_teach::Awake() {
  _instance = this;
  ScreenWiring::OnClick(bt, [this] { ClickCallback(); });
  node()->SetActive(false);
}

void View_teach::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void View_teach::SetTeach(int p_lv) {
  if (p_lv < 0 || p_lv >= static_cast<int>(teachs.size())) {
    Log::Error("tutorial: no page {}", p_lv);
    return;
  }
  _index = p_lv;
  node()->SetActive(true);
  for (size_t i = 0; i < teachs.size(); ++i) ScreenWiring::SetActive(teachs[i], static_cast<int>(i) == p_lv);
}

void View_teach::ClickCallback() {
  ScreenWiring::PlayClick();
  node()->SetActive(false);
}

void View_teach::Load(const Props& p_props) {
  bt = ScreenWiring::NodeRef(p_props, "bt");
  teachs = ScreenWiring::NodeList(p_props, "teachs");
}

void View_teach::Describe(Report& p_report) const { p_report.Add("index", _index); }

}  // namespace sky
