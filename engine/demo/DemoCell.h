#pragma once
// A row of the demo's list: its number in English and Chinese, and a toggle that selects it.
#include <functional>

#include "engine/ui/ScrollCell.h"

namespace sky {

class Text;
class Toggle;
class ToggleGroup;

class DemoCell : public ScrollCell {
 public:
  /// Shows row p_index, selected or not, in p_group; p_onSelected hears when it gets selected.
  void SetData(int p_index, ToggleGroup* p_group, bool p_selected, std::function<void(int)> p_onSelected);

  void Awake() override;

 private:
  Text* _label = nullptr;
  Toggle* _toggle = nullptr;
  std::function<void(int)> _onSelected;
  int _index = -1;
};

}  // namespace sky
