/*
 * Draws the sub-weapon panel from the saved game record and turns its clicks into changes of that
 * record. The panel is its own list's data source: the list asks it for the count, size and cells,
 * and a cell's click comes back to it to equip that entry. Equipping, upgrading and selling go
 * through WuQiInventory, after which the property area, the main screen and the save follow. The
 * number of property kinds on the equipped sub-weapon decides how many rows show and which fixed
 * layout places the background, the box button and the ship.
 */
#include "game/ui/main/View_fuWuQi.h"

#include <fmt/format.h>

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/fx/EffectManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/View_main.h"
#include "game/ui/main/WuQiCellView.h"
#include "game/ui/main/WuQiInventory.h"
#include "game/ui/widgets/ListCell.h"
#include "game/ui/main/Button_upgrade.h"

namespace sky {
namespace {

constexpr const char* kSellSound = "Sound_maichu";
constexpr const char* kUpgradeSound = "Prop";
constexpr const char* kUpgradeEffect = "MagicSoftmuzzleFire";
constexpr float kJumpSeconds = 1.0f;
// Levels between two star boxes; the box text names the next multiple of this above the unlocked
// level.
constexpr int kStarBoxEvery = 50;

/// The property area by star count: the background's height, where the box button stands, and
/// how high the ship rises so the rows stay clear of it.
struct Layout {
  float height;
  Vec2 boxAt;
  PlayerUIAnimationType ship;
};
constexpr float kAreaWidth = 1007;
// Box positions are in the box area's frame: the main screen's 1040x740 rect centred 410 below
// the middle, so 178 above where the rows' bottom edge meets the screen's.
constexpr Layout kLayouts[] = {
    {280, {-369, 232}, PlayerUIAnimationType::ui04},
    {415, {-369, 364}, PlayerUIAnimationType::ui03},
    {580, {-369, 527}, PlayerUIAnimationType::ui02},
};

int LabelOf(int p_kind) {
  switch (p_kind) {
    case FuWuQiProperty::kAttack: return StringId::ATTACK;
    case FuWuQiProperty::kStrength: return StringId::STRENGTH;
    case FuWuQiProperty::kCost: return StringId::GOLD_VALUE;
    default: return StringId::EARNINGS;
  }
}

Player* Ship(Scene& p_scene) { return p_scene.Service<PlayerManager>().player; }

}  // namespace

GameData& View_fuWuQi::Record() { return scene().Service<GameDataManager>().gameData(); }

void View_fuWuQi::Awake() {
  // The row is captured by value, so each button keeps its own number after the loop has moved on.
  for (int r = 0; r < kRows; ++r) bt_property_up[static_cast<size_t>(r)]->SetCallback([this, r] { UpgradeProperty(r); });
  ScreenWiring::OnClick(bt_sell, [this] { Sell(); });
}

// The list lays its cells out in its own rect, which is ready once its node has woken: the first
// showing redraws before the first frame, the later ones as the panel comes back.
void View_fuWuQi::Start() {
  _started = true;
  RefreshWuQiView();
}

void View_fuWuQi::OnEnable() {
  if (_started) RefreshWuQiView();
}

void View_fuWuQi::RefreshWuQiView() {
  GameData& record = Record();
  WuQiInventory::Equipped(record);  // an index outside the pool is put back before the list asks
  scroller->SetDataSource(this);
  scroller->ReloadData();
  // Runs after the reload, so the index is looked up among the current cells; after a sale the old
  // cells no longer match the pool.
  scroller->JumpToDataIndex(record.FUWUQI_ID, 0.5f, 0.5f, true, kJumpSeconds, Ease::OutSine);
  RefreshWuQiProperty();
  const int owned = WuQiInventory::OwnedCount(record);
  ScreenWiring::SetActive(bt_sell, owned > 1);
  ScreenWiring::SetActive(arrow, owned > kCellsInView);
}

void View_fuWuQi::RefreshWuQiProperty() {
  GameData& record = Record();
  scene().Service<PlayerManager>().SetShot_wuQi(true);
  bt_box->node()->SetActive(record.BOX_COUNT() > 0);
  sellObj->SetActive(true);
  box_level_abount->SetActive(false);
  const int level = record.UNLOCK_LEVEL_COUNT;
  // The next multiple of 50 strictly above the unlocked level: 73 gives 73 - 23 + 50 = 100, and 50
  // itself gives 100, not 50.
  text_box_levelAbount->SetText(ScreenWiring::Format(ScreenWiring::GetString(StringId::THREE_STAR_BOX),
                                                                   std::to_string(level - level % kStarBoxEvery + kStarBoxEvery)));
  const FuWuQiProperty* wuQi = WuQiInventory::Equipped(record);
  // With nothing equipped the count is 0: the price is that of zero, no row is drawn and LayOut
  // keeps the previous layout. A row is drawn only below this count, so DrawRow is not reached
  // with a null sub-weapon.
  const int kinds = wuQi ? WuQiInventory::StarCount(*wuQi) : 0;
  text_wuqi_price->SetText(God::BigIntToString(wuQi ? WuQiInventory::SellPrice(*wuQi) : BigInteger(0)));
  for (int r = 0; r < kRows; ++r) {
    const auto row = static_cast<size_t>(r);
    const bool shown = r < kinds;
    ScreenWiring::SetActive(text_property_lv[row]->node(), shown);
    ScreenWiring::SetActive(bt_property_up[row]->node(), shown);
    ScreenWiring::SetActive(bg_tiao_wuqi[row], shown);
    if (shown) DrawRow(r, *wuQi);
  }
  LayOut(kinds);
}

void View_fuWuQi::DrawRow(int p_row, const FuWuQiProperty& p_wuQi) {
  const auto row = static_cast<size_t>(p_row);
  // The row number is only a position; which property stands there depends on the sub-weapon, so
  // the kind is looked up before its level, value and price.
  const int kind = WuQiInventory::KindOfRow(p_wuQi, p_row);
  const std::optional<WuQiInventory::Property> property = WuQiInventory::Read(p_wuQi, kind);
  if (!property) {
    // A kind the tables don't know: the row says nothing and sells nothing.
    text_property_lv[row]->SetText("");
    text_property_count[row]->SetText("");
    bt_property_up[row]->node()->SetActive(false);
    return;
  }
  text_property_lv[row]->SetText(ScreenWiring::GetString(LabelOf(kind)) + fmt::format("(Lv.{})", property->level));
  text_property_count[row]->SetText(God::BigIntToString(BigInteger(property->value)));
  bt_property_up[row]->Set(property->atMax ? Button_upgrade::kMax : Button_upgrade::kPrice, property->price);
}

// Picks the layout by star count: two kinds take kLayouts[1], a height of 415. A count outside 1
// to 3 leaves the background, the box button and the ship as they were.
void View_fuWuQi::LayOut(int p_kinds) {
  if (p_kinds < 1 || p_kinds > static_cast<int>(std::size(kLayouts))) return;
  const Layout& layout = kLayouts[p_kinds - 1];
  view_bg_wuqi->SetSize({kAreaWidth, layout.height});
  bt_box->SetAnchoredPosition(layout.boxAt);
  // The ship or its UI animation may be absent; the panel is then laid out without moving it.
  if (Player* ship = Ship(scene()); ship && ship->uiAnimation) ship->uiAnimation->SetAnimation(layout.ship);
}

// Pass true when another sub-weapon has become the equipped one, as after a selection or a sale. A
// bought level passes false, which leaves the one beside the ship alone and only redraws the main
// screen.
void View_fuWuQi::AfterChange(bool p_rebuildWuQi) {
  if (p_rebuildWuQi) scene().Service<PlayerManager>().RefreshWuQi();
  scene().Service<View_main>().RefreshMainView();
}

void View_fuWuQi::CellViewSelected(int p_dataIndex) {
  ScreenWiring::PlayClick();
  GameData& record = Record();
  // A refused index ends here, with nothing redrawn or saved. Otherwise the ship and main screen
  // follow first, then the rows, and the save comes last.
  if (!WuQiInventory::Equip(record, p_dataIndex)) return;
  AfterChange(true);
  RefreshWuQiProperty();
  scene().Service<GameDataManager>().Save();
}

// Only a bought level brings the effect, the sound and the main screen's redraw. The rows are
// redrawn and the record is saved whatever the result was.
void View_fuWuQi::UpgradeProperty(int p_row) {
  ScreenWiring::PlayClick();
  if (WuQiInventory::UpgradeRow(Record(), p_row) == WuQiInventory::Upgrade::Bought) {
    const Text* count = text_property_count[static_cast<size_t>(p_row)];
    scene().Service<EffectManager>().Play(kUpgradeEffect, RectTransform::ClickPoint(count->node()));
    ScreenWiring::PlaySound(kUpgradeSound);
    AfterChange(false);
  }
  RefreshWuQiProperty();
  scene().Service<GameDataManager>().Save();
}

void View_fuWuQi::Sell() {
  ScreenWiring::PlaySound(kSellSound);
  GameData& record = Record();
  // RefreshWuQiView hides the sell button when a single sub-weapon is left; this refusal covers a
  // call that arrives anyway.
  if (!WuQiInventory::Sell(record)) {
    Log::Warning("{}: the last sub-weapon is not for sale", node()->Path());
    return;
  }
  scene().Service<GameDataManager>().Save();
  // A sale changes the pool as well as the equipped entry, so the whole list is reloaded, not just
  // the property area.
  RefreshWuQiView();
  AfterChange(true);
}

int View_fuWuQi::GetNumberOfCells(ScrollList&) { return WuQiInventory::OwnedCount(Record()); }

float View_fuWuQi::GetCellViewSize(ScrollList&, int) { return kCellSize; }

// Takes a cell from the list and fills it with pool entry p_dataIndex, which must lie inside the
// pool; GetNumberOfCells gives the list that bound. Returns null when no cell of the right type
// can be had.
ScrollCell* View_fuWuQi::GetCellView(ScrollList& p_list, int p_dataIndex, int) {
  auto* cell = TakeListCell<WuQiCellView>(p_list, cellTemplate, fmt::format("Cell {}", p_dataIndex));
  if (!cell) return nullptr;
  const FuWuQiProperty& data = (*Record().FUWUQI_POOL)[static_cast<size_t>(p_dataIndex)];
  cell->SetData(p_dataIndex, group, data, [this](int p_index) { CellViewSelected(p_index); });
  return cell;
}

void View_fuWuQi::Bind(Fields& p_fields) {
  p_fields.Ref("scroller", scroller);
  p_fields.Ref("cellTemplate", cellTemplate);
  p_fields.Ref("group", group);
  p_fields.Ref("arrow", arrow);
  p_fields.Ref("bt_sell", bt_sell);
  p_fields.Ref("sellObj", sellObj);
  p_fields.Ref("text_wuqi_price", text_wuqi_price);
  p_fields.Refs("text_property_lv", text_property_lv);
  p_fields.Refs("text_property_count", text_property_count);
  p_fields.Refs("bt_property_up", bt_property_up);
  p_fields.Refs("bg_tiao_wuqi", bg_tiao_wuqi);
  p_fields.Ref("view_bg_wuqi", view_bg_wuqi);
  p_fields.Ref("bt_box", bt_box);
  p_fields.Ref("box_level_abount", box_level_abount);
  p_fields.Ref("text_box_levelAbount", text_box_levelAbount);
  p_fields.Show("price", [this] { return text_wuqi_price->text(); });
  // Counts the row backgrounds switched on, which is the star count of the equipped sub-weapon, up
  // to three.
  p_fields.Show("rows", [this] {
    int shown = 0;
    for (const Node* bg : bg_tiao_wuqi) shown += bg->activeSelf() ? 1 : 0;
    return shown;
  });
  p_fields.Show("sell", [this] { return bt_sell->activeSelf(); });
  p_fields.Show("arrow", [this] { return arrow->activeSelf(); });
}

}  // namespace sky
