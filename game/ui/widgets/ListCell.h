#pragma once
// A cell of one of the game's lists, made or reused from its template by the list and named as
// scripts and tests find it ("Cell 3", "role_2"); null (logged) when the template makes a cell of
// another kind.
#include <string>

#include "engine/io/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollList.h"

namespace sky {

template <typename Cell> Cell* TakeListCell(ScrollList& p_list, const Template* p_template, std::string p_name) {
  auto* cell = dynamic_cast<Cell*>(p_list.GetCellView(p_template));
  if (!cell) {
    Log::Error("{}: the cell template {} does not make the list's cells", p_list.node()->Path(), p_template->path());
    return nullptr;
  }
  cell->node()->SetName(std::move(p_name));
  return cell;
}

}  // namespace sky
