#include "game/ui/battle/View_buffTimer.h"

#include "engine/io/Log.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "game/flow/PropType.h"
#include "game/player/BuffTimer.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

void View_buffTimer::Awake() { _instance = this; }

void View_buffTimer::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void View_buffTimer::OnEnable() {
  for (BuffTimer* bar : buffBar) {
    if (!bar) continue;
    bar->node()->SetParent(node(), false);
    bar->node()->SetActive(false);
  }
}

void View_buffTimer::AddBuff(PropType p_type) { AddBuff(static_cast<int>(p_type)); }

void View_buffTimer::AddBuff(int p_type) {
  if (p_type < 0 || p_type >= static_cast<int>(buffBar.size()) || !buffBar[static_cast<size_t>(p_type)]) {
    Log::Error("timer strip: no bar for power-up {}", p_type);
    return;
  }
  BuffTimer* bar = buffBar[static_cast<size_t>(p_type)];
  if (!bar->node()->activeSelf()) {
    for (Node* slot : pos) {
      if (!slot || slot->childCount() > 0) continue;
      bar->node()->SetParent(slot, false);
      bar->node()->SetLocalPosition({0.0f, 0.0f});
      break;
    }
  }
  bar->Set();
}

void View_buffTimer::Load(const Props& p_props) {
  for (Node* bar : ScreenWiring::NodeList(p_props, "buffBar")) {
    buffBar.push_back(bar ? bar->GetComponent<BuffTimer>() : nullptr);
    if (bar && !buffBar.back()) Log::Error("{}: {} is no timer bar", p_props.path(), bar->name());
  }
  pos = ScreenWiring::NodeList(p_props, "pos");
}

void View_buffTimer::Describe(Report& p_report) const {
  std::string shown;
  for (size_t i = 0; i < pos.size(); ++i) {
    const Node* slot = pos[i];
    if (i > 0) shown += ',';
    shown += slot && slot->childCount() > 0 ? slot->GetChild(0)->name() : "-";
  }
  p_report.Add("slots", shown);
}

}  // namespace sky
