/*
 * Fills one recycled list cell from its entry and redraws it on request. Awake hooks the toggle
 * once, and the click handler reads role_index at click time, so a cell reused for another role
 * reports the role it holds now. SetData ends in RefreshCellView, which needs role_index already
 * set.
 */
#include "game/ui/main/RoleCellView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/data/GameDataManager.h"
#include "game/ui/main/RoleFragments.h"
#include "game/ui/main/RoleScrollerManager.h"
#include "game/ui/widgets/Toggle_Self.h"

namespace sky {

void RoleCellView::Awake() {
  toggle->toggleClickEvent.Add([this] { scene().Service<RoleScrollerManager>().CellClicked(role_index); });
}

void RoleCellView::SetData(const RoleData& p_data) {
  RoleScrollerManager& roles = scene().Service<RoleScrollerManager>();
  const GameData& record = scene().Service<GameDataManager>().gameData();
  role_index = p_data.index;
  // During a rebuild the saved role decides which head is on; a cell filled later, by scrolling,
  // follows the role on preview.
  const int on = roles.OnReload ? record.CURRENT_ROLE : roles.current_show;
  toggle->SetOnInGroup(role_index == on, p_data.toggleGroup);
  icon->SetSprite(roles.GetHead(RoleScrollerManager::HeadKey(role_index)));
  RefreshCellView();
}

void RoleCellView::RefreshCellView() {
  lockTag->SetActive(!RoleFragments::IsUnlocked(scene().Service<GameDataManager>().gameData(), role_index));
}

void RoleCellView::Bind(Fields& p_fields) {
  p_fields.Ref("icon", icon);
  p_fields.Ref("toggle", toggle);
  p_fields.Ref("lockTag", lockTag);
  p_fields.Show("role", [this] { return role_index; });
  p_fields.Show("locked", [this] { return lockTag->activeSelf(); });
}

}  // namespace sky
