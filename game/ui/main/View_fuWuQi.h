#pragma once
// The sub-weapon panel of the main screen: the list of owned sub-weapons (a recycling list of
// cells, the equipped one on), the equipped one's property rows with their levels, values and
// upgrade buttons, its sell price and sell button, and the ordinary box button it places. While it
// is shown the equipped sub-weapon fires beside the ship, which stands higher the more property
// rows there are. The main screen shows and hides the panel; it redraws itself when shown.
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ScrollListDataSource.h"

namespace sky {

class FuWuQiProperty;
class GameData;
class RectTransform;
class ScrollList;
class Template;
class Text;
class ToggleGroup;
class Button_upgrade;

class View_fuWuQi : public Component, public ScrollListDataSource {
 public:
  static constexpr int kRows = 3;
  static constexpr float kCellSize = 170;
  /// More sub-weapons than fit in the list's view: the scroll hint shows.
  static constexpr int kCellsInView = 5;

  ScrollList* scroller = nullptr;
  const Template* cellTemplate = nullptr;
  ToggleGroup* group = nullptr;
  Node* arrow = nullptr;
  Node* bt_sell = nullptr;
  Node* sellObj = nullptr;
  Text* text_wuqi_price = nullptr;
  std::array<Text*, kRows> text_property_lv{};
  std::array<Text*, kRows> text_property_count{};
  std::array<Button_upgrade*, kRows> bt_property_up{};
  std::array<Node*, kRows> bg_tiao_wuqi{};
  RectTransform* view_bg_wuqi = nullptr;
  RectTransform* bt_box = nullptr;
  Node* box_level_abount = nullptr;
  Text* text_box_levelAbount = nullptr;

  /// Reloads the list, scrolls to the equipped sub-weapon and redraws the property area.
  void RefreshWuQiView();
  /// Redraws the equipped sub-weapon's rows, prices, sell price and layout.
  void RefreshWuQiProperty();
  /// Equips pool entry p_dataIndex (a cell's click).
  void CellViewSelected(int p_dataIndex);
  /// Buys the next level of property row p_row, when the gold is there.
  void UpgradeProperty(int p_row);
  /// Sells the equipped sub-weapon.
  void Sell();

  int GetNumberOfCells(ScrollList& p_list) override;
  float GetCellViewSize(ScrollList& p_list, int p_dataIndex) override;
  ScrollCell* GetCellView(ScrollList& p_list, int p_dataIndex, int p_cellIndex) override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Bind(Fields& p_fields) override;

 private:
  GameData& Record();
  void DrawRow(int p_row, const FuWuQiProperty& p_wuQi);
  void LayOut(int p_kinds);
  /// The record changed: the main screen's counters and marks, the sub-weapon beside the ship.
  void AfterChange(bool p_rebuildWuQi);

  bool _started = false;
};

}  // namespace sky
