/*
 * Places power-up bars into the slots of the strip and starts them. A slot is free when it has no
 * child, so the node tree is the only record of what sits where. OnEnable takes the bars back out
 * of the slots and hides them, which gives each showing an empty strip.
 */
#include "game/ui/battle/View_buffTimer.h"

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/flow/PropType.h"
#include "game/player/BuffTimer.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

View_buffTimer* View_buffTimer::Instance() {
  return Scene::Current() ? Scene::Current()->FindService<View_buffTimer>() : nullptr;
}

void View_buffTimer::Awake() { scene().Provide(*this); }

void View_buffTimer::OnEnable() {
  for (BuffTimer* bar : buffBar) {
    if (!bar) continue;
    bar->node()->SetParent(node(), false);
    bar->node()->SetActive(false);
  }
}

void View_buffTimer::AddBuff(PropType p_type) { AddBuff(static_cast<int>(p_type)); }

void View_buffTimer::AddBuff(int p_type) {
  // The type is the index into the bars, so a null entry left by Bind is caught here along with
  // numbers out of range.
  if (p_type < 0 || p_type >= static_cast<int>(buffBar.size()) || !buffBar[static_cast<size_t>(p_type)]) {
    Log::Error("timer strip: no bar for power-up {}", p_type);
    return;
  }
  BuffTimer* bar = buffBar[static_cast<size_t>(p_type)];
  // An active bar keeps its slot and is only set again. With the first and third slots taken, a
  // new bar goes to the second.
  if (!bar->node()->activeSelf()) {
    for (Node* slot : pos) {
      if (slot->childCount() > 0) continue;
      bar->node()->SetParent(slot, false);
      bar->node()->SetLocalPosition({0.0f, 0.0f});
      break;
    }
  }
  bar->Set();
}

void View_buffTimer::Bind(Fields& p_fields) {
  std::vector<Node*> bars;
  p_fields.Refs("buffBar", bars);
  for (Node* bar : bars) {
    // A failed lookup stays in the list as null, so the bars after it keep the index of their
    // type.
    buffBar.push_back(bar->GetComponent<BuffTimer>());
    if (!buffBar.back()) Log::Error("{}: {} is no timer bar", node()->name(), bar->name());
  }
  p_fields.Refs("pos", pos);
  p_fields.Show("slots", [this] {
    std::string shown;
    for (size_t i = 0; i < pos.size(); ++i) {
      if (i > 0) shown += ',';
      shown += pos[i]->childCount() > 0 ? pos[i]->GetChild(0)->name() : "-";
    }
    return shown;
  });
}

}  // namespace sky
