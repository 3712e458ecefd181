/*
 * Runs the role list and the preview ship behind it. Reload rebuilds the entries, and the list
 * then pulls its cells through the data source methods. A touched cell calls CellClicked, which
 * moves current_show and lets Preview save the choice, swap the ship and redraw the header. The
 * saved CURRENT_ROLE and current_show differ only while a locked role is on preview, and OnDisable
 * uses that difference to restore the ship.
 */
#include "game/ui/main/RoleScrollerManager.h"

#include <fmt/format.h>

#include "engine/io/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "game/data/GameDataManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/RoleIndex.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/RoleCellView.h"
#include "game/ui/main/RoleFragments.h"
#include "game/ui/widgets/ListCell.h"

namespace sky {

GameData& RoleScrollerManager::Record() { return scene().Service<GameDataManager>().gameData(); }

void RoleScrollerManager::Awake() {
  scene().Provide(*this);
  current_show = Record().CURRENT_ROLE;
  scroller->SetDataSource(this);
}

std::string RoleScrollerManager::HeadKey(int p_role) {
  // A role's head and its ship carry the same name, in their own folders.
  return std::string(RoleShipTemplateName(p_role));
}

const Sprite* RoleScrollerManager::GetHead(const std::string& p_key) {
  auto [cached, added] = head_dict.try_emplace(p_key, nullptr);
  // Loads only on the first request for a key; whatever Load returned, null included, is kept and
  // handed out from then on.
  if (added) cached->second = SpriteLibrary::Instance().Load("RoleHead/" + p_key);
  return cached->second;
}

// The list lays its cells out in its own rect, which is ready once its node has woken: the first
// showing redraws before the first frame, the later ones as the panel comes back.
void RoleScrollerManager::Start() {
  _started = true;
  Reload();
}

void RoleScrollerManager::OnEnable() {
  // Skipped until Start has run, so the first showing doesn't build the list too early or twice.
  if (_started) Reload();
}

void RoleScrollerManager::Reload() {
  // The flag has to enclose ReloadData, because the cells read it in SetData while they are being
  // filled.
  OnReload = true;
  _data.clear();
  for (int i = 0; i < kRoleCount; ++i) _data.push_back({i, tg});
  scroller->ReloadData();
  OnReload = false;
  // Opening shows the selected role, not the one last on preview.
  DrawHeader(Record().CURRENT_ROLE);
}

void RoleScrollerManager::OnDisable() {
  // When the whole scene is closing, no replacement ship may be created.
  if (scene().closing()) return;
  const int chosen = Record().CURRENT_ROLE;
  // Compared before current_show is reset, or the difference would be lost. With role 2 saved and
  // locked role 4 on preview, 2 != 4 brings the saved ship back; after an unlocked preview both
  // are equal and the ship stays.
  if (chosen != current_show) SwapShip(-1);
  current_show = chosen;
}

void RoleScrollerManager::CellClicked(int p_role) {
  // A second touch on the same head would otherwise recycle and recreate the same ship.
  if (p_role == current_show) return;
  current_show = p_role;
  Preview(p_role);
}

void RoleScrollerManager::Preview(int p_role) {
  GameData& record = Record();
  // A locked role is previewed without touching the record, so the saved choice survives for
  // OnDisable to return to.
  if (RoleFragments::IsUnlocked(record, p_role)) {
    record.CURRENT_ROLE = p_role;
    scene().Service<GameDataManager>().Save();
  }
  SwapShip(p_role);
  // The player is looked up again after the swap, since the previous ship has been recycled.
  if (Player* ship = scene().Service<PlayerManager>().player; ship && ship->uiAnimation)
    ship->uiAnimation->SetAnimation(PlayerUIAnimationType::role_panel);
  scroller->RefreshActiveCellViews();
  const bool quorrin = p_role == static_cast<int>(RoleIndex::Quorrin);
  f_icon->SetActive(!quorrin);
  p_icon->SetActive(quorrin);
  DrawHeader(p_role);
}

void RoleScrollerManager::SwapShip(int p_role) {
  PlayerManager& players = scene().Service<PlayerManager>();
  if (Player* ship = players.player) {
    // The animation is stopped while the ship is still in use, before it goes back to the manager.
    if (ship->uiAnimation) ship->uiAnimation->StopAnimation();
    players.Recycle(ship);
  }
  players.Create(PlayerType::Player1, PlayerUIAnimation::POSITION_PLAYER_Normal, p_role);
  players.RefreshWuQi();
}

void RoleScrollerManager::DrawHeader(int p_role) {
  // The role is added to the string ids below, so a value out of range would pick an unrelated
  // text.
  if (!IsRoleIndex(p_role)) {
    Log::Warning("{}: role {} is not one of the seven", node()->Path(), p_role);
    return;
  }
  role_name->SetText(ScreenWiring::GetString(StringId::ROLE_NAME + p_role));
  content->SetText(ScreenWiring::GetString(StringId::ROLE_DESCRIPTION + p_role));
  const std::optional<std::string> progress = RoleFragments::Progress(Record(), p_role);
  // The whole label is hidden when no progress applies, so the previous role's count can't linger.
  count->node()->SetActive(progress.has_value());
  if (progress) count->SetText(*progress);
}

int RoleScrollerManager::GetNumberOfCells(ScrollList&) { return static_cast<int>(_data.size()); }

float RoleScrollerManager::GetCellViewSize(ScrollList&, int) { return kCellSize; }

ScrollCell* RoleScrollerManager::GetCellView(ScrollList& p_list, int p_dataIndex, int) {
  auto* cell = TakeListCell<RoleCellView>(p_list, cellTemplate, fmt::format("role_{}", p_dataIndex));
  // Without a cell there is nothing to fill, and the null goes back to the list.
  if (!cell) return nullptr;
  cell->SetData(_data[static_cast<size_t>(p_dataIndex)]);
  return cell;
}

void RoleScrollerManager::Bind(Fields& p_fields) {
  p_fields.Ref("scroller", scroller);
  p_fields.Ref("cellTemplate", cellTemplate);
  p_fields.Ref("tg", tg);
  p_fields.Ref("count", count);
  p_fields.Ref("role_name", role_name);
  p_fields.Ref("content", content);
  p_fields.Ref("f_icon", f_icon);
  p_fields.Ref("p_icon", p_icon);
  p_fields.Show("current_show", [this] { return current_show; });
  p_fields.Show("name", [this] { return role_name->text(); });
  p_fields.Show("progress", [this] { return count->node()->activeSelf() ? count->text() : std::string(); });
}

}  // namespace sky
