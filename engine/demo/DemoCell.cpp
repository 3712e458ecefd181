/*
 * Fills a reusable list row and passes on its toggle's selection. Awake hooks the toggle once;
 * each SetData then swaps the row number and the callback behind that one listener.
 */
#include "engine/demo/DemoCell.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace sky {

void DemoCell::Awake() {
  _toggle = GetComponent<Toggle>();
  if (Node* label = node()->Find("Label")) _label = label->GetComponent<Text>();
  if (_toggle)
    _toggle->onValueChanged.Add([this](bool p_on) {
      // Switching off is not passed on, so just the newly chosen row is heard.
      if (p_on && _onSelected) _onSelected(_index);
    });
}

void DemoCell::SetData(int p_index, ToggleGroup* p_group, bool p_selected, std::function<void(int)> p_onSelected) {
  _index = p_index;
  _onSelected = nullptr;  // no selection news while the row is being filled
  node()->SetName(fmt::format("Cell {}", p_index));
  if (_label) _label->SetText(fmt::format("Row {}  <color=#ffd33a>第{}行</color>", p_index, p_index));
  if (_toggle) {
    _toggle->SetGroup(p_group);
    _toggle->SetIsOn(p_selected);
  }
  _onSelected = std::move(p_onSelected);
}

}  // namespace sky
