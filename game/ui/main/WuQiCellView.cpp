/*
 * Fills a reusable list cell from one pool entry and reports its clicks. SetData overwrites
 * whatever the cell showed before, including the stored callback, while the link from the toggle
 * to Click is made once in Awake. A click first drops the cell's index from the record's marks and
 * then hands that index to the callback.
 */
#include "game/ui/main/WuQiCellView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "game/data/GameDataManager.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/WuQiIcon.h"
#include "game/ui/main/WuQiInventory.h"
#include "game/ui/widgets/Toggle_Self.h"

namespace sky {

void WuQiCellView::Awake() {
  toggle->toggleClickEvent.Add([this] { Click(); });
}

void WuQiCellView::SetData(int p_dataIndex, ToggleGroup* p_group, const FuWuQiProperty& p_data,
                           std::function<void(int)> p_event) {
  const GameData& record = scene().Service<GameDataManager>().gameData();
  const int kinds = WuQiInventory::StarCount(p_data);
  for (size_t j = 0; j < stars.size(); ++j) ScreenWiring::SetActive(stars[j], static_cast<int>(j) < kinds);
  _dataIndex_cache = p_dataIndex;
  // Set through the group-aware call, which raises no click event, so filling a cell neither
  // clears a mark nor runs the callback left from its earlier entry.
  toggle->SetOnInGroup(p_dataIndex == record.FUWUQI_ID, p_group);
  icon->SetIcon(p_data.PROPERTY_TYPE);
  const std::vector<int>& marks = record.FUWUQI_NEW_POOL;
  newTag->SetActive(std::ranges::find(marks, p_dataIndex) != marks.end());
  _event_click = std::move(p_event);
}

void WuQiCellView::Click() {
  // Looking at a new sub-weapon takes its mark away; the record keeps that at its next save.
  std::vector<int>& marks = scene().Service<GameDataManager>().gameData().FUWUQI_NEW_POOL;
  // The erased count is 0 for an index without a mark, so a repeated click goes straight on to the
  // callback.
  if (std::erase(marks, _dataIndex_cache) > 0) newTag->SetActive(false);
  if (_event_click) _event_click(dataIndex());
}

void WuQiCellView::Bind(Fields& p_fields) {
  p_fields.Ref("toggle", toggle);
  p_fields.Ref("icon", icon);
  p_fields.Ref("newTag", newTag);
  p_fields.Refs("stars", stars);
  p_fields.Show("index", [this] { return _dataIndex_cache; });
  p_fields.Show("on", [this] { return toggle->isOn(); });
  p_fields.Show("new", [this] { return newTag->activeSelf(); });
}

}  // namespace sky
