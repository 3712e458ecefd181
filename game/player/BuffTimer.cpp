#include "game/player/BuffTimer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace sky {

void BuffTimer::Set() {
  if (!_bar) {
    Node* child = node()->FindChild("Image");
    _bar = child ? child->GetComponent<Image>() : nullptr;
  }
  if (_bar) _bar->SetFillAmount(1.0f);
  node()->SetActive(true);
}

float BuffTimer::fillAmount() const { return _bar ? _bar->fillAmount() : 0.0f; }

void BuffTimer::Update() {
  if (!_bar) return;
  _bar->SetFillAmount(_bar->fillAmount() - kDrainPerSecond * Time::deltaTime());
  if (_bar->fillAmount() > 0.0f) return;
  node()->SetActive(false);
  // Out of its slot, so the strip can give the slot to the next power-up's bar.
  Node* slot = node()->parent();
  if (slot && slot->parent()) node()->SetParent(slot->parent(), false);
}

void BuffTimer::Bind(Fields& p_fields) {
  p_fields.Show("fill", [this] { return fillAmount(); });
}

}  // namespace sky
