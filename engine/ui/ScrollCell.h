#pragma once
// The base of a scroll list's cell views: a list reuses cells as they scroll out of view, so a
// cell knows which data index it shows now and is refilled by the data source each time.
#include "engine/scene/Component.h"

namespace sky {

class ScrollList;
class Template;

class ScrollCell : public Component {
 public:
  /// The data index shown (0 .. number of cells - 1).
  int dataIndex() const { return _dataIndex; }
  /// The position in the list, which differs from the data index only in a looping list.
  int cellIndex() const { return _cellIndex; }
  /// The template this cell was made from; cells are reused only for the same template.
  const Template* cellTemplate() const { return _template; }

  /// Called when the list asks its shown cells to redraw (RefreshActiveCellViews).
  virtual void RefreshCellView() {}

 private:
  friend class ScrollList;
  const Template* _template = nullptr;
  int _dataIndex = -1;
  int _cellIndex = -1;
};

}  // namespace sky
