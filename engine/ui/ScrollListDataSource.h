#pragma once
// What a scroll list asks of the screen that fills it: how many cells, how long each is in the
// scrolling direction (UI units), and the filled cell for a data index (from ScrollList::GetCellView).
namespace sky {

class ScrollCell;
class ScrollList;

class ScrollListDataSource {
 public:
  virtual ~ScrollListDataSource() = default;
  virtual int GetNumberOfCells(ScrollList& p_list) = 0;
  virtual float GetCellViewSize(ScrollList& p_list, int p_dataIndex) = 0;
  virtual ScrollCell* GetCellView(ScrollList& p_list, int p_dataIndex, int p_cellIndex) = 0;
};

}  // namespace sky
