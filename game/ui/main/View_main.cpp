#include "game/ui/main/View_main.h"

#include <optional>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/LevelManager.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/services/AdsManager.h"
#include "game/ui/LevelRow.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/main/UIMananger.h"
#include "game/ui/main/WuQiIcon.h"

namespace sky {
namespace {

constexpr float kLevelRowLift = 480.0f;

GameData* Record() {
  GameDataManager* data = GameDataManager::Instance();
  return data ? &data->gameData() : nullptr;
}

BigInteger Gold(const GameData& p_record) { return BigInteger(p_record.GOLD_COUNT()); }

/// The price of the next upgrade of property kind p_kind of p_wuQi (nothing for another kind or
/// a level the tables lack).
std::optional<BigInteger> NextPropertyPrice(const FuWuQiProperty& p_wuQi, int p_kind) {
  switch (p_kind) {
    case FuWuQiProperty::kAttack:
      if (auto stats = PlayerManager::GetConfigWuQi(p_wuQi.PROPERTY_TYPE, p_wuQi.PROPERTY_ATK_LV))
        return BigInteger(stats->price_atk);
      return std::nullopt;
    case FuWuQiProperty::kStrength:
      if (auto stats = PlayerManager::GetConfigWuQi(p_wuQi.PROPERTY_TYPE, p_wuQi.PROPERTY_STRENGTH_LV))
        return BigInteger(stats->price_shotSpeed);
      return std::nullopt;
    case FuWuQiProperty::kCost:
      if (const GoldConfig* row = ConfigLoadManager::goldConfig.GetData(p_wuQi.PROPERTY_COST_LV)) return BigInteger(row->value_expend);
      return std::nullopt;
    case FuWuQiProperty::kEarnings:
      if (const GoldConfig* row = ConfigLoadManager::goldConfig.GetData(p_wuQi.PROPERTY_EARNINGS_LV)) return BigInteger(row->gain_expend);
      return std::nullopt;
    default: return std::nullopt;
  }
}

void SetShipDisplayNormal() {
  PlayerManager* players = PlayerManager::Instance();
  Player* ship = players ? players->player : nullptr;
  if (ship && ship->uiAnimation) ship->uiAnimation->SetAnimation(PlayerUIAnimationType::normal);
}

}  // namespace

View_main* View_main::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_main>() : nullptr; }

void View_main::Awake() { scene().Provide(*this); }

void View_main::Start() { StartCoroutine(FirstFrame()); }

Task View_main::FirstFrame() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->LoadInterstitial();
    ads->ShowInterstitial(ADScene::table_overView);
  }
  RefreshMainView();
  ScreenWiring::SetActive(viewPlane, false);
  ScreenWiring::SetActive(viewFuWuQi, false);
  ScreenWiring::SetActive(bt_money, false);
  ScreenWiring::SetActive(obj_yaMaXun_lock, false);
  ScreenWiring::SetActive(text_timeMoney ? text_timeMoney->node() : nullptr, false);
  ScreenWiring::OnClick(startObj, [this] { ClickStart(); });
  WireEntryButtons();
  Subscribe();
  if (Node* row = ScreenWiring::ParentOf(text_level_current)) {
    const Vec2 at = row->localPosition();
    // The row keeps its x: the layout centres it, where the lifted and the resting place differ in y only.
    _level_pos_up = {at.x, at.y + kLevelRowLift};
    _level_pos_down = at;
  }
  co_await Wait(0.1f);
  ShowBanner();
  ShowLotteryButton();
}

void View_main::WireEntryButtons() {
  const std::pair<Node*, Node* UIMananger::*> entries[] = {
      {bt_set, &UIMananger::view_set},
      {bt_loginReward, &UIMananger::view_loginReward},
      {bt_lottery, &UIMananger::view_lottery},
      {bt_timeLevel, &UIMananger::view_timeLevel},
  };
  for (const auto& [button, screen] : entries) {
    ScreenWiring::OnClick(button, [screen] {
      ScreenWiring::PlayClick();
      UIMananger::Show(screen, true);
    });
  }
}

void View_main::ShowLotteryButton() {
  if (const GameData* record = Record()) ScreenWiring::SetActive(bt_lottery, record->UNLOCK_LEVEL_COUNT > 5);
}

void View_main::Subscribe() {
  GameDataManager* data = GameDataManager::Instance();
  if (_subscribed || !data) return;
  _subscribed = true;
  data->event_gold_count.AddListener([this] { DrawGold(); }, true);
  data->event_diamond_count.AddListener([this] { DrawDiamonds(); }, true);
  data->event_tickets_count.AddListener([this] { DrawTickets(); }, true);
  data->event_money_count.AddListener([this] { DrawMoney(); }, true);
}

void View_main::OnEnable() {
  SetShipDisplayNormal();
  if (GameDataManager::Instance()) RefreshMainView();
  ShowBanner();
  ShowLotteryButton();
}

void View_main::OnDisable() {
  if (scene().closing()) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->DestroyBanner(ADScene::banner_mainView);
}

void View_main::ShowBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->LoadBanner(ADScene::banner_mainView);
}

void View_main::RefreshMainView() {
  const GameData* record = Record();
  if (!record) return;
  DrawMoney();
  DrawGold();
  DrawDiamonds();
  DrawTickets();
  DrawLevelRow(record->UNLOCK_LEVEL_COUNT);
  if (icon_wuQi)
    if (const FuWuQiProperty* wuQi = PlayerManager::EquippedWuQi()) icon_wuQi->SetIcon(wuQi->PROPERTY_TYPE);
  DrawUpgradeMarks();
}

void View_main::DrawGold() {
  if (const GameData* record = Record()) ScreenWiring::SetText(text_gold_count, God::BigIntToString(Gold(*record)));
}

void View_main::DrawDiamonds() {
  if (const GameData* record = Record())
    ScreenWiring::SetText(text_dimond_count, God::BigIntToString(BigInteger(record->DIAMOND_COUNT())));
}

void View_main::DrawTickets() {
  if (const GameData* record = Record())
    ScreenWiring::SetText(text_tickets_count, God::BigIntToString(BigInteger(record->TICKETS_COUNT())));
}

void View_main::DrawMoney() {
  if (const GameData* record = Record()) ScreenWiring::SetText(text_count_money, ScreenWiring::Dollars(record->MONEY_COUNT()));
}

void View_main::DrawLevelRow(int p_level) {
  LevelRow::Draw(text_level_last, text_level_current, text_level_next, boxTag, p_level);
  const LevelConfig* row = ConfigLoadManager::levelConfig.GetData(p_level);
  if (bossTag) bossTag->node()->SetActive(row && row->bossid != 0);
}

void View_main::DrawUpgradeMarks() {
  const GameData* record = Record();
  if (!record) return;
  const BigInteger gold = Gold(*record);
  const PlayerConfig* atk = ConfigLoadManager::playerConfig.GetData(record->PLAYER_ATK_LV);
  const PlayerConfig* shot = ConfigLoadManager::playerConfig.GetData(record->PLAYER_SHOTSPEED_LV);
  const bool plane = (atk && gold >= BigInteger(atk->atkPrice)) || (shot && gold >= BigInteger(shot->shotPrice));
  ScreenWiring::SetActive(tag_up_plane, plane);
  ScreenWiring::SetActive(tag_up_wuQi, false);
  const FuWuQiProperty* wuQi = PlayerManager::EquippedWuQi();
  if (!wuQi || !wuQi->hasProperty) return;
  for (int kind : *wuQi->hasProperty) {
    const std::optional<BigInteger> price = NextPropertyPrice(*wuQi, kind);
    if (!price || gold < *price) continue;
    ScreenWiring::SetActive(tag_up_wuQi, true);
    return;
  }
}

void View_main::SetAccountGold(const std::string& p_goldCount) {
  if (GameData* record = Record()) record->SetGOLD_COUNT(p_goldCount);
  RefreshMainView();
}

void View_main::ClickStart() {
  ScreenWiring::PlayClick();
  // The panels of the main screen close on this touch first; they come with the panels.
  const BackgroundManager* backgrounds = &scene().Service<BackgroundManager>();
  LevelManager* level = LevelManager::Instance();
  const GameData* record = Record();
  if (!backgrounds || !backgrounds->isStart || !level || !record) return;
  UIMananger::Show(&UIMananger::view_main, false);
  level->EnterLevel(record->UNLOCK_LEVEL_COUNT);
  UIMananger::Show(&UIMananger::view_game, true);
}

void View_main::Bind(Fields& p_fields) {
  p_fields.Ref("startObj", startObj);
  p_fields.Ref("logo", logo);
  p_fields.Ref("day_gold", day_gold);
  p_fields.Ref("text_gold_count", text_gold_count);
  p_fields.Ref("text_tickets_count", text_tickets_count);
  p_fields.Ref("text_dimond_count", text_dimond_count);
  p_fields.Ref("text_count_money", text_count_money);
  p_fields.Ref("text_level_last", text_level_last);
  p_fields.Ref("text_level_current", text_level_current);
  p_fields.Ref("text_level_next", text_level_next);
  p_fields.Ref("bossTag", bossTag);
  p_fields.Ref("boxTag", boxTag);
  p_fields.Ref("icon_wuQi", icon_wuQi);
  p_fields.Ref("tag_up_plane", tag_up_plane, Fields::Optional);
  p_fields.Ref("tag_up_wuQi", tag_up_wuQi);
  p_fields.Ref("viewPlane", viewPlane, Fields::Optional);
  p_fields.Ref("viewFuWuQi", viewFuWuQi, Fields::Optional);
  p_fields.Ref("bt_money", bt_money, Fields::Optional);
  p_fields.Ref("obj_yaMaXun_lock", obj_yaMaXun_lock, Fields::Optional);
  p_fields.Ref("text_timeMoney", text_timeMoney, Fields::Optional);
  p_fields.Ref("bt_set", bt_set);
  p_fields.Ref("bt_loginReward", bt_loginReward);
  p_fields.Ref("bt_lottery", bt_lottery);
  p_fields.Ref("bt_timeLevel", bt_timeLevel);
  p_fields.Show("gold", [this] { return ScreenWiring::TextOf(text_gold_count); });
  p_fields.Show("tickets", [this] { return ScreenWiring::TextOf(text_tickets_count); });
  p_fields.Show("diamonds", [this] { return ScreenWiring::TextOf(text_dimond_count); });
  p_fields.Show("money", [this] { return ScreenWiring::TextOf(text_count_money); });
  p_fields.Show("level", [this] { return ScreenWiring::TextOf(text_level_current); });
  p_fields.Show("boss", [this] { return bossTag->node()->activeSelf(); });
  p_fields.Show("box", [this] { return boxTag->node()->activeSelf(); });
}

}  // namespace sky
