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

}  // namespace

View_main* View_main::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_main>() : nullptr; }

void View_main::Awake() {
  scene().Provide(*this);
  _data = &scene().Service<GameDataManager>();
}

GameData& View_main::Record() const { return _data->gameData(); }

void View_main::SetShipDisplayNormal() {
  Player* ship = scene().Service<PlayerManager>().player;
  if (ship && ship->uiAnimation) ship->uiAnimation->SetAnimation(PlayerUIAnimationType::normal);
}

void View_main::Start() { StartCoroutine(FirstFrame()); }

Task View_main::FirstFrame() {
  AdsManager& ads = scene().Service<AdsManager>();
  ads.LoadInterstitial();
  ads.ShowInterstitial(ADScene::table_overView);
  RefreshMainView();
  ScreenWiring::SetActive(viewPlane, false);
  ScreenWiring::SetActive(viewFuWuQi, false);
  ScreenWiring::SetActive(bt_money, false);
  ScreenWiring::SetActive(obj_yaMaXun_lock, false);
  ScreenWiring::SetActive(text_timeMoney ? text_timeMoney->node() : nullptr, false);
  ScreenWiring::OnClick(startObj, [this] { ClickStart(); });
  WireEntryButtons();
  Subscribe();
  const Vec2 at = ScreenWiring::ParentOf(*text_level_current)->localPosition();
  // The row keeps its x: the layout centres it, where the lifted and the resting place differ in y only.
  _level_pos_up = {at.x, at.y + kLevelRowLift};
  _level_pos_down = at;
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
  bt_lottery->SetActive(Record().UNLOCK_LEVEL_COUNT > 5);
}

void View_main::Subscribe() {
  if (_subscribed) return;
  _subscribed = true;
  _data->event_gold_count.AddListener([this] { DrawGold(); }, true);
  _data->event_diamond_count.AddListener([this] { DrawDiamonds(); }, true);
  _data->event_tickets_count.AddListener([this] { DrawTickets(); }, true);
  _data->event_money_count.AddListener([this] { DrawMoney(); }, true);
}

void View_main::OnEnable() {
  SetShipDisplayNormal();
  RefreshMainView();
  ShowBanner();
  ShowLotteryButton();
}

void View_main::OnDisable() {
  if (scene().closing()) return;
  scene().Service<AdsManager>().DestroyBanner(ADScene::banner_mainView);
}

void View_main::ShowBanner() {
  scene().Service<AdsManager>().LoadBanner(ADScene::banner_mainView);
}

void View_main::RefreshMainView() {
  DrawMoney();
  DrawGold();
  DrawDiamonds();
  DrawTickets();
  DrawLevelRow(Record().UNLOCK_LEVEL_COUNT);
  if (const FuWuQiProperty* wuQi = PlayerManager::EquippedWuQi()) icon_wuQi->SetIcon(wuQi->PROPERTY_TYPE);
  DrawUpgradeMarks();
}

void View_main::DrawGold() {
  text_gold_count->SetText(God::BigIntToString(Gold(Record())));
}

void View_main::DrawDiamonds() {
  text_dimond_count->SetText(God::BigIntToString(BigInteger(Record().DIAMOND_COUNT())));
}

void View_main::DrawTickets() {
  text_tickets_count->SetText(God::BigIntToString(BigInteger(Record().TICKETS_COUNT())));
}

void View_main::DrawMoney() {
  text_count_money->SetText(ScreenWiring::Dollars(Record().MONEY_COUNT()));
}

void View_main::DrawLevelRow(int p_level) {
  LevelRow::Draw(*text_level_last, *text_level_current, *text_level_next, *boxTag, p_level);
  const LevelConfig* row = ConfigLoadManager::levelConfig.GetData(p_level);
  bossTag->node()->SetActive(row && row->bossid != 0);
}

void View_main::DrawUpgradeMarks() {
  const GameData& record = Record();
  const BigInteger gold = Gold(record);
  const PlayerConfig* atk = ConfigLoadManager::playerConfig.GetData(record.PLAYER_ATK_LV);
  const PlayerConfig* shot = ConfigLoadManager::playerConfig.GetData(record.PLAYER_SHOTSPEED_LV);
  const bool plane = (atk && gold >= BigInteger(atk->atkPrice)) || (shot && gold >= BigInteger(shot->shotPrice));
  ScreenWiring::SetActive(tag_up_plane, plane);
  tag_up_wuQi->SetActive(false);
  const FuWuQiProperty* wuQi = PlayerManager::EquippedWuQi();
  if (!wuQi || !wuQi->hasProperty) return;
  for (int kind : *wuQi->hasProperty) {
    const std::optional<BigInteger> price = NextPropertyPrice(*wuQi, kind);
    if (!price || gold < *price) continue;
    tag_up_wuQi->SetActive(true);
    return;
  }
}

void View_main::SetAccountGold(const std::string& p_goldCount) {
  Record().SetGOLD_COUNT(p_goldCount);
  RefreshMainView();
}

void View_main::ClickStart() {
  ScreenWiring::PlayClick();
  // The panels of the main screen close on this touch first; they come with the panels.
  if (!scene().Service<BackgroundManager>().isStart) return;
  UIMananger::Show(&UIMananger::view_main, false);
  scene().Service<LevelManager>().EnterLevel(Record().UNLOCK_LEVEL_COUNT);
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
  p_fields.Show("gold", [this] { return text_gold_count->text(); });
  p_fields.Show("tickets", [this] { return text_tickets_count->text(); });
  p_fields.Show("diamonds", [this] { return text_dimond_count->text(); });
  p_fields.Show("money", [this] { return text_count_money->text(); });
  p_fields.Show("level", [this] { return text_level_current->text(); });
  p_fields.Show("boss", [this] { return bossTag->node()->activeSelf(); });
  p_fields.Show("box", [this] { return boxTag->node()->activeSelf(); });
}

}  // namespace sky
