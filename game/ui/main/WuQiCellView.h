#pragma once
// A cell of the sub-weapon list: the kind's icon, one star per property, the "new" mark of a
// sub-weapon not looked at yet, and a toggle that is on for the equipped one. Every click on it,
// also on the cell already on, takes the mark away and reports the cell's pool index.
#include <functional>
#include <vector>

#include "engine/ui/ScrollCell.h"

namespace sky {

class FuWuQiProperty;
class ToggleGroup;
class Toggle_Self;
class WuQiIcon;

class WuQiCellView : public ScrollCell {
 public:
  Toggle_Self* toggle = nullptr;
  WuQiIcon* icon = nullptr;
  Node* newTag = nullptr;
  std::vector<Node*> stars;

  /// Shows pool entry p_data at index p_dataIndex, on when it is the equipped one, in p_group;
  /// p_event hears the cell's clicks.
  void SetData(int p_dataIndex, ToggleGroup* p_group, const FuWuQiProperty& p_data, std::function<void(int)> p_event);
  /// The pool index the cell shows (-1 before it is given one).
  int dataIndex() const { return _dataIndex_cache; }

  void Awake() override;
  void Bind(Fields& p_fields) override;

 private:
  void Click();

  std::function<void(int)> _event_click;
  int _dataIndex_cache = -1;
};

}  // namespace sky
