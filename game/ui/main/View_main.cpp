/*
 * Runs the main screen: it draws the record's currencies, level and upgrade marks, opens the other
 * screens, and switches between the ship panel, the sub-weapon panel and the start of a level. A
 * coroutine begun in Start hides the panels, wires the buttons and subscribes to the data
 * manager's events, which redraw single counters from then on. The state of the two panels is
 * shared by the toggles and the start button, and it decides where the level row, the logo and the
 * ship stand. Ship upgrades are bought here too, with the gold counter animated down to the new
 * amount.
 */
#include "game/ui/main/View_main.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/LevelManager.h"
#include "game/config/ConfigLoadManager.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/fx/AudioManager.h"
#include "game/fx/EffectManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/services/AdsManager.h"
#include "game/ui/LevelRow.h"
#include "game/ui/ScreenWiring.h"
#include "game/ui/activities/View_money.h"
#include "game/ui/activities/View_yamaxun.h"
#include "game/ui/activities/Rank_grade_shareMgr.h"
#include "game/ui/battle/View_teach.h"
#include "game/ui/battle/View_teach_bt.h"
#include "game/ui/main/Button_upgrade.h"
#include "game/ui/main/FuWuQiBox.h"
#include "game/ui/main/MeiRiShouYi.h"
#include "game/ui/main/UIMananger.h"
#include "game/ui/main/WuQiIcon.h"

namespace sky {
namespace {

// How far the level row rises, in its local units, while the sub-weapon panel is open.
constexpr float kLevelRowLift = 480.0f;
constexpr float kLevelRowSeconds = 1.0f;
constexpr const char* kPurchaseEffect = "MagicSoftmuzzleFire";
constexpr const char* kPurchaseSound = "Prop";
// Prefix of the saved keys for shown tutorials; the unlocked level is appended, as in "teachbt5".
constexpr const char* kTeachKey = "teachbt";

/// The price of the next upgrade of property kind p_kind of p_wuQi (nothing for another kind or
/// a level the tables lack).
std::optional<BigInteger> NextPropertyPrice(const FuWuQiProperty& p_wuQi, int p_kind) {
  // Attack and strength prices come from the table of the sub-weapon's own type, each at that
  // property's level. Cost and earnings share one gold table for all types and read different
  // columns of it.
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

/// The row of the player table for p_level, the last row for a level above the table.
const PlayerConfig* ShipRow(int p_level) {
  const int rows = ConfigLoadManager::playerConfig.Count();
  // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its upper
  // bound is below the lower. With 60 rows, level 75 reads row 60 and level 0 reads row 1. Callers
  // check the result for null, as an empty table has no row to give.
  return ConfigLoadManager::playerConfig.GetData(std::clamp(p_level, 1, std::max(rows, 1)));
}

/// Up to seven significant digits, as the shot speed reads ("50", "52.5").
std::string ShotSpeedText(float p_shotSpeed) { return fmt::format("{:.7g}", p_shotSpeed * 10.0f); }

}  // namespace

View_main* View_main::Instance() { return Scene::Current() ? Scene::Current()->FindService<View_main>() : nullptr; }

void View_main::Awake() { scene().Provide(*this); }

// The setup is a coroutine because its last steps wait a moment after the first ones.
void View_main::Start() { StartCoroutine(FirstFrame()); }

GameData& View_main::Record() const { return scene().Service<GameDataManager>().gameData(); }

Task View_main::FirstFrame() {
  AdsManager& ads = scene().Service<AdsManager>();
  ads.LoadInterstitial();
  ads.ShowInterstitial(ADScene::table_overView);
  RefreshMainView();
  // Hidden before Subscribe, because the money listener may show the money button and its timer;
  // hiding them afterwards would undo that.
  viewPlane->SetActive(false);
  viewFuWuQi->SetActive(false);
  bt_money->SetActive(false);
  obj_yaMaXun_lock->SetActive(false);
  text_timeMoney->node()->SetActive(false);
  ScreenWiring::OnClick(startObj, [this] { ClickStart(); });
  WireEntryButtons();
  WirePanels();
  Subscribe();
  bt_shot_up->SetCallback([this] { BuyShotSpeed(); });
  bt_atk_up->SetCallback([this] { BuyAtk(); });
  // The resting place is read here, before the panel can be opened and lift the row. A row resting
  // at y = -100 would rise to 380.
  Node* row = LevelRowNode();
  const Vec2 at = row->localPosition();
  // The row keeps its x: the layout centres it, where the lifted and the resting place differ in y only.
  _level_pos_up = {at.x, at.y + kLevelRowLift};
  _level_pos_down = at;
  co_await Wait(0.1f);
  RefreshRiChangShouYi();
  ShowBanner();
  TeachTriggers();
}

// Pairs each button with the UIMananger member that holds its screen, so a plain entry button
// needs only one more line in the table.
void View_main::WireEntryButtons() {
  const std::pair<Node*, Node* UIMananger::*> entries[] = {
      {bt_set, &UIMananger::view_set},
      {bt_loginReward, &UIMananger::view_loginReward},
      {bt_lottery, &UIMananger::view_lottery},
      {bt_timeLevel, &UIMananger::view_timeLevel},
  };
  for (const auto& entry : entries) {
    // Copied out of the entry and captured by value, because the table is local and gone by the
    // time a button is pressed.
    Node* UIMananger::*screen = entry.second;
    ScreenWiring::OnClick(entry.first, [screen] {
      ScreenWiring::PlayClick();
      UIMananger::Show(screen, true);
    });
  }
  ScreenWiring::OnClick(btShare, [this] { ClickShare(); });
  ScreenWiring::OnClick(bt_money, [this] { ClickMoney(); });
  // The rank has no screen: the press only sounds.
  ScreenWiring::OnClick(bt_rank, [] { ScreenWiring::PlayClick(); });
}

// The panels follow their toggles' value changes, so setting a toggle from code with notification
// runs the same handlers as a press.
void View_main::WirePanels() {
  bt_plane->onValueChanged.Add([this](bool p_on) { TogglePlane(p_on); });
  bt_wuQi->onValueChanged.Add([this](bool p_on) { ToggleWuQi(p_on); });
}

void View_main::ClickShare() {
  ScreenWiring::PlayClick();
  // The money icon doubles as the state: MoneyCount shows it only while a share would pay, and the
  // press then opens the share screen.
  if (ScreenWiring::IsActive(icon_share_money)) {
    UIMananger::Show(&UIMananger::view_share, true);
    return;
  }
  // A share that pays nothing goes straight to the share manager (text and link to the clipboard).
  scene().Service<Rank_grade_shareMgr>().Share();
}

void View_main::ClickMoney() {
  ScreenWiring::PlayClick();
  // The running activity's type chooses the screen; a type other than 0 or 1 opens nothing.
  switch (Record().activiteType()) {
    case 0: scene().Service<View_money>().Show(false); break;
    case 1: scene().Service<View_yamaxun>().Show(false); break;
    default: break;
  }
}

void View_main::Subscribe() {
  // The listeners are added once; a second set would make each event redraw twice.
  if (_subscribed) return;
  _subscribed = true;
  GameDataManager& data = scene().Service<GameDataManager>();
  data.event_gold_count.AddListener(
      [this] {
        // Gold changes also recheck the lottery mark, which has no event of its own here.
        DrawGold();
        RefreshLotteryRedPoint();
      },
      true);
  data.event_diamond_count.AddListener([this] { DrawDiamonds(); }, true);
  data.event_tickets_count.AddListener([this] { DrawTickets(); }, true);
  data.event_money_state.AddListener([this] { MoneyState(); }, true);
  data.event_money_count.AddListener([this] { MoneyCount(); }, true);
}

// Runs each time the screen comes back, and the first time before Start. The data manager may not
// be registered yet then, so the redraw is skipped; FirstFrame does it later.
void View_main::OnEnable() {
  SetShipDisplay(static_cast<int>(PlayerUIAnimationType::normal));
  if (scene().FindService<GameDataManager>()) RefreshMainView();
  ShowBanner();
  TeachTriggers();
}

void View_main::OnDisable() {
  // When the whole scene is closing, the ads service is not asked for any more.
  if (scene().closing()) return;
  scene().Service<AdsManager>().DestroyBanner(ADScene::banner_mainView);
}

void View_main::ShowBanner() {
  scene().Service<AdsManager>().LoadBanner(ADScene::banner_mainView);
}

// Redraws everything that is read from the record at once. Callers use it after changes that have
// no event of their own, such as another sub-weapon or a bought level.
void View_main::RefreshMainView() {
  const GameData& record = Record();
  text_count_money->SetText(ScreenWiring::Dollars(record.MONEY_COUNT()));
  DrawGold();
  DrawDiamonds();
  DrawTickets();
  DrawLevelRow(record.UNLOCK_LEVEL_COUNT);
  // With nothing equipped the icon keeps its last picture.
  if (const FuWuQiProperty* wuQi = PlayerManager::EquippedWuQi()) icon_wuQi->SetIcon(wuQi->PROPERTY_TYPE);
  DrawUpgradeMarks();
}

void View_main::DrawGold() { text_gold_count->SetText(God::BigIntToString(BigInteger(Record().GOLD_COUNT()))); }

void View_main::DrawDiamonds() { text_dimond_count->SetText(God::BigIntToString(BigInteger(Record().DIAMOND_COUNT()))); }

void View_main::DrawTickets() { text_tickets_count->SetText(God::BigIntToString(BigInteger(Record().TICKETS_COUNT()))); }

void View_main::DrawLevelRow(int p_level) {
  // Past the table's last row the levels go on: the level table makes their rows.
  LevelRow::Draw(*text_level_last, *text_level_current, *text_level_next, *boxTag, p_level);
  const LevelConfig* row = ConfigLoadManager::levelConfig.GetData(p_level);
  // The boss mark needs a table row with a boss id other than 0; a level without a row shows none.
  bossTag->node()->SetActive(row && row->bossid != 0);
}

// Marks an upgrade button when the gold covers at least one purchase behind it. Having exactly the
// price is enough.
void View_main::DrawUpgradeMarks() {
  const GameData& record = Record();
  const BigInteger gold(record.GOLD_COUNT());
  const PlayerConfig* atk = ShipRow(record.PLAYER_ATK_LV);
  const PlayerConfig* shot = ShipRow(record.PLAYER_SHOTSPEED_LV);
  const bool plane = (atk && gold >= BigInteger(atk->atkPrice)) || (shot && gold >= BigInteger(shot->shotPrice));
  tag_up_plane->SetActive(plane);
  // Starts hidden, so the early returns below leave no mark behind; the first affordable property
  // switches it on and ends the search.
  tag_up_wuQi->SetActive(false);
  const FuWuQiProperty* wuQi = PlayerManager::EquippedWuQi();
  if (!wuQi || !wuQi->hasProperty) return;
  for (int kind : *wuQi->hasProperty) {
    const std::optional<BigInteger> price = NextPropertyPrice(*wuQi, kind);
    // A property without a price is passed over, and the next one may still light the mark.
    if (!price || gold < *price) continue;
    tag_up_wuQi->SetActive(true);
    return;
  }
}

void View_main::RefreshLotteryRedPoint() {
  const GameData& record = Record();
  // The mark shows while video spins are left or once more than kLotteryFreeHours have passed
  // since the last free spin; either one is enough.
  const bool due = record.LOTTERY_TIMES_FREE_ADS < kLotteryVideoSpins ||
                   (DeviceClock::Now() - record.LOTTERY_TIME_FREE).TotalHours() > kLotteryFreeHours;
  redPoint_lottery->SetActive(due);
}

// Brings the money button in line with the running activity: starts its countdown, or moves a
// finished activity on, then chooses between the two icons. When no activity is on, only the share
// icon and the money text are refreshed.
void View_main::MoneyState() {
  GameData& record = Record();
  if (record.ACTIVITE_MONEY_STATE()) {
    const DateTime now = DeviceClock::Now();
    // A visible button means the countdown is already running, so a repeated event does not start
    // a second one.
    if (!bt_money->activeSelf()) {
      if (!record.ACTIVITE_ENDTIME_MONEY.IsUnset() && record.ACTIVITE_ENDTIME_MONEY > now) {
        bt_money->SetActive(true);
        text_timeMoney->node()->SetActive(true);
        // The first tick is made by hand, so the timer has its text at once and not a second
        // later.
        CountdownTick();
        InvokeRepeating("CountdownTick", 1.0f, 1.0f, [this] { CountdownTick(); });
      } else {
        // An activity that ended while the game was closed moves on to its next phase.
        scene().Service<God>().CutActivite();
      }
    }
    if (record.activiteType() != 0) {
      obj_yaMaXun_lock->SetActive(false);
      obj_yaMaXun_icon->SetActive(true);
      obj_money_icon->SetActive(false);
    } else {
      obj_yaMaXun_lock->SetActive(true);
      // The cast drops the part day, so 2.9 days left counts as 2; the clamp then keeps the number
      // between kTipDaysMin and kTipDaysMax, even when the end time has passed.
      const int days = static_cast<int>((record.ACTIVITE_ENDTIME_MONEY - DeviceClock::Now()).TotalDays());
      text_tip_yamaxun->SetText(ScreenWiring::Format(ScreenWiring::GetString(StringId::ROLE_UNLOCK_DAYS),
                                                     std::to_string(std::clamp(days, kTipDaysMin, kTipDaysMax))));
      obj_yaMaXun_icon->SetActive(false);
      obj_money_icon->SetActive(true);
    }
  }
  MoneyCount();
}

void View_main::MoneyCount() {
  const GameData& record = Record();
  // A share pays only while the money button is up, when no share was made today, and when the
  // whole payment still fits under the money limit. With a limit of 100 and a payment of 5, a
  // balance of 95 passes and 96 does not.
  const bool shareMoney = bt_money->activeSelf() && record.SHARE_TIMES_MONEY <= kShareMoneyTimes &&
                          !record.SHARE_TIME.IsSameDay(DeviceClock::Now()) &&
                          record.MONEY_COUNT() + kShareMoney <= record.MONEY_COUNT_LIMIT();
  icon_share_money->SetActive(shareMoney);
  text_count_money->SetText(ScreenWiring::Dollars(record.MONEY_COUNT()));
}

void View_main::CountdownTick() {
  const TimeSpan left = Record().ACTIVITE_ENDTIME_MONEY - DeviceClock::Now();
  text_timeMoney->SetText(ScreenWiring::Countdown(left));
  if (left.ticks() > 0) return;
  // The repeat is cancelled and the button hidden before the phase changes. MoneyState starts a
  // countdown only while the button is inactive, so a button left on would keep the next phase
  // from getting one.
  CancelInvoke("CountdownTick");
  bt_money->SetActive(false);
  text_timeMoney->node()->SetActive(false);
  scene().Service<God>().CutActivite();
}

// Shows the tutorial for the unlocked level at most once, remembered under a saved key. It is
// called both when the screen is enabled and at the end of FirstFrame, and the key keeps the
// second call from repeating the page.
void View_main::TeachTriggers() {
  if (!scene().FindService<GameDataManager>()) return;
  GameData& record = Record();
  const int level = record.UNLOCK_LEVEL_COUNT;
  // Set ahead of the early returns, so the lottery button follows the level even when no tutorial
  // is due. It appears from level 6.
  bt_lottery->SetActive(level > 5);
  View_teach_bt* buttons = scene().FindService<View_teach_bt>();
  if (!buttons) return;  // the overlays wake with the registry, after the first screen
  const std::string key = kTeachKey + std::to_string(level);
  Prefs& prefs = Prefs::Instance();
  // An open login reward postpones the page: no key has been written yet, so a later call tries
  // again.
  if (prefs.HasKey(key) || scene().Service<UIMananger>().view_loginReward->activeSelf()) return;
  // Written before the page is chosen, so a level without a page is marked as well, and so is
  // level 2 when the money button is hidden.
  prefs.SetInt(key, 0);
  View_teach& pages = scene().Service<View_teach>();
  switch (level) {
    case 2:
      if (bt_money->activeSelf()) buttons->SetTeach(6);
      break;
    case 3: pages.SetTeach(0); break;
    case 5: pages.ShowBoxTeach(); break;  // gives the box the page talks about when there is none
    case 6: buttons->SetTeach(4); break;
    case 10: pages.SetTeach(5); break;
    default: break;
  }
}

// Takes the new total, not a difference, as decimal text.
void View_main::SetAccountGold(const std::string& p_goldCount) {
  Record().SetGOLD_COUNT(p_goldCount);
  RefreshMainView();
}

void View_main::MaybeInterstitial() {
  // A draw of 50 or more shows nothing, so about half of the calls bring an advertisement.
  if (Random::Range(0, 100) >= 50) return;
  scene().Service<AdsManager>().ShowInterstitial(ADScene::table_overView);
}

void View_main::SetShipDisplay(int p_type) {
  // Looked up with FindService because OnEnable can call this before the player manager or the
  // ship exists; the request is then dropped.
  PlayerManager* players = scene().FindService<PlayerManager>();
  Player* ship = players ? players->player : nullptr;
  if (ship && ship->uiAnimation) ship->uiAnimation->SetAnimation(static_cast<PlayerUIAnimationType>(p_type));
}

// The start button first acts as a way back: an open sub-weapon panel is closed, else an open ship
// panel, and only with both closed does a level begin. One press does one of these.
void View_main::ClickStart() {
  ScreenWiring::PlayClick();
  if (_wuQiOpen) {
    MaybeInterstitial();
    // Closing the panel before its toggle matters: the toggle's handler then finds the state
    // already changed and ShowWuQiView returns at once.
    ShowWuQiView(false);
    bt_wuQi->SetIsOn(false);
    return;
  }
  if (viewPlane->activeSelf()) {
    MaybeInterstitial();
    ShowPlane(false);
    bt_plane->SetIsOn(false);
    SetShipDisplay(static_cast<int>(PlayerUIAnimationType::normal));
    return;
  }
  // A press before the background has started is ignored beyond its click sound.
  if (!scene().Service<BackgroundManager>().isStart) return;
  UIMananger::Show(&UIMananger::view_main, false);
  scene().Service<LevelManager>().EnterLevel(Record().UNLOCK_LEVEL_COUNT);
  UIMananger::Show(&UIMananger::view_game, true);
}

void View_main::TogglePlane(bool p_on) {
  ScreenWiring::PlayClick();
  // The texts are filled before the panel appears, so it does not open with old levels or prices.
  if (p_on) RefreshPlaneView();
  SetShipDisplay(static_cast<int>(p_on ? PlayerUIAnimationType::role_panel : PlayerUIAnimationType::normal));
  ShowPlane(p_on);
}

void View_main::ShowPlane(bool p_on) {
  viewPlane->SetActive(p_on);
  riChangShouYi->SetActive(!p_on);
  // The ship rises over the title to make room for the panel.
  logo->SetActive(!p_on && !_wuQiOpen);
}

void View_main::ToggleWuQi(bool p_on) {
  ScreenWiring::PlayClick();
  ShowWuQiView(p_on);
  if (!viewPlane->activeSelf()) return;
  ShowPlane(false);
  // The ship toggle follows its panel, so its next press opens it again.
  bt_plane->SetIsOnWithoutNotify(false);
}

void View_main::NoteAboveTable(const char* p_what, int p_level, const char* p_table, int p_rows) {
  // Each p_what is reported once; the set remembers it, so redrawing the panel does not fill the
  // log.
  if (!_noted.insert(p_what).second) return;
  Log::Warning("main screen: the record's {} {} is above the {} table's {} rows; the last row stands for it", p_what,
               p_level, p_table, p_rows);
}

Node* View_main::LevelRowNode() const {
  // The current level's label sits on its circle; the circle's parent is the whole row.
  return ScreenWiring::ParentOf(*text_level_current)->parent();
}

// Opens or closes the sub-weapon panel and moves what makes room for it. Asking for the present
// state does nothing, which lets the toggle and the start button both call it for one press.
void View_main::ShowWuQiView(bool p_active) {
  if (p_active == _wuQiOpen) return;
  _wuQiOpen = p_active;
  Node* row = LevelRowNode();
  // Stops a move still running, so a quick close after opening does not leave two tweens pulling
  // the row in opposite directions.
  Tween::Kill(row);
  logo->SetActive(!p_active && !viewPlane->activeSelf());
  day_gold->SetActive(!p_active);
  if (p_active) _box->HideBoxLevelAbout();
  // The panel draws its inventory when it is shown.
  viewFuWuQi->SetActive(p_active);
  Tween::LocalMove(row, p_active ? _level_pos_up : _level_pos_down, kLevelRowSeconds);
  // Only closing resets the ship here; on opening, the panel sets the height itself from its
  // number of rows.
  if (!p_active) SetShipDisplay(static_cast<int>(PlayerUIAnimationType::normal));
}

// Switching the panel off and on runs its OnEnable, which redraws it. A closed panel needs
// nothing, as it redraws when next opened.
void View_main::RefreshWuQiView() {
  if (!_wuQiOpen) return;
  viewFuWuQi->SetActive(false);
  viewFuWuQi->SetActive(true);
}

// Shows the record's own levels but takes values and prices from the clamped rows. With 60 rows
// and a level of 62, the label reads 62, the value comes from row 60 and the button shows its
// maximum state.
void View_main::RefreshPlaneView() {
  const GameData& record = Record();
  const int rows = ConfigLoadManager::playerConfig.Count();
  const PlayerConfig* shot = ShipRow(record.PLAYER_SHOTSPEED_LV);
  const PlayerConfig* atk = ShipRow(record.PLAYER_ATK_LV);
  if (!shot || !atk) {
    Log::Error("main screen: the player table has no rows");
    return;
  }
  if (record.PLAYER_SHOTSPEED_LV > rows) NoteAboveTable("shot speed level", record.PLAYER_SHOTSPEED_LV, "player", rows);
  if (record.PLAYER_ATK_LV > rows) NoteAboveTable("attack level", record.PLAYER_ATK_LV, "player", rows);
  text_atk_lv->SetText(ScreenWiring::GetString(StringId::ATTACK) + fmt::format("（Lv.{}）", record.PLAYER_ATK_LV));
  text_atk_count->SetText(God::BigIntToString(BigInteger(atk->atk)));
  text_shot_lv->SetText(ScreenWiring::GetString(StringId::SHOT_SPEED) + fmt::format("（Lv.{}）", record.PLAYER_SHOTSPEED_LV));
  text_shot_count->SetText(ShotSpeedText(shot->shotSpeed));
  // Reaching the last row already counts as the maximum, the same limit at which Buy refuses.
  bt_atk_up->Set(record.PLAYER_ATK_LV < rows ? Button_upgrade::kPrice : Button_upgrade::kMax, BigInteger(atk->atkPrice));
  bt_shot_up->Set(record.PLAYER_SHOTSPEED_LV < rows ? Button_upgrade::kPrice : Button_upgrade::kMax,
                  BigInteger(shot->shotPrice));
}

void View_main::BuyShotSpeed() {
  GameData& record = Record();
  const PlayerConfig* row = ShipRow(record.PLAYER_SHOTSPEED_LV);
  if (row) Buy(record.PLAYER_SHOTSPEED_LV, row->shotPrice, text_shot_count);
}

void View_main::BuyAtk() {
  GameData& record = Record();
  const PlayerConfig* row = ShipRow(record.PLAYER_ATK_LV);
  if (row) Buy(record.PLAYER_ATK_LV, row->atkPrice, text_atk_count);
}

// Shared by both ship upgrades. p_level refers to the field in the record, so raising it changes
// the saved data directly; p_at is the text the effect plays on.
void View_main::Buy(int& p_level, const std::string& p_price, Text* p_at) {
  ScreenWiring::PlayClick();
  // The top level has no row above it to buy.
  if (p_level >= ConfigLoadManager::playerConfig.Count()) return;
  const BigInteger price(p_price);
  // The gold from before the purchase is kept, because the counter's animation starts from it
  // after the record has changed. With 500 gold and a price of 120 the record goes to 380, while
  // PlayPurchase still receives 500.
  const BigInteger gold(Record().GOLD_COUNT());
  if (gold < price) return;
  SetAccountGold((gold - price).ToString());
  p_level += 1;
  RefreshPlaneView();
  // Saved once both the gold and the level have changed, so the payment and the level it bought
  // are stored together.
  scene().Service<GameDataManager>().Save();
  PlayPurchase(p_at->node(), gold);
}

void View_main::PlayReward(Node* p_at) {
  if (EffectManager* effects = scene().FindService<EffectManager>()) effects->Play(kPurchaseEffect, p_at->position());
  ScreenWiring::PlaySound(kPurchaseSound);
  Tween::Kill(p_at);
  // A shake stopped midway leaves the node at an odd scale; resetting it keeps repeated rewards
  // from building on that.
  p_at->SetLocalScale({1.0f, 1.0f});
  Tween::ShakeScale(p_at, 0.35f, {0.35f, 0.35f});
}

void View_main::PlayPurchase(Node* p_at, const BigInteger& p_goldBefore) {
  PlayReward(p_at);
  // The counter runs down to what is left, in a thousand steps of the difference.
  const BigInteger after(Record().GOLD_COUNT());
  const BigInteger spent = p_goldBefore - after;
  // Ends a countdown from an earlier purchase, so two of them do not write to the same text.
  Tween::Kill(text_gold_count->node());
  // The product is formed before the division, since integer division of the step alone would give
  // 0 until the last one. From 5000 with 1200 spent, step 250 shows 5000 - 300 = 4700 and step
  // 1000 shows 3800. At the end the text is drawn from the record again, which also picks up gold
  // gained meanwhile.
  Tween::Int(0, 1000, kTickSeconds, [this, p_goldBefore, spent](int p_step) {
        text_gold_count->SetText(God::BigIntToString(p_goldBefore - spent * BigInteger(p_step) / BigInteger(1000)));
      })
      .SetTarget(text_gold_count->node())
      .OnComplete([this] { DrawGold(); });
}

void View_main::RiChangShow_auto() { _shouYi->RiChangShow_auto(); }

void View_main::RefreshRiChangShouYi() { _shouYi->RefreshRiChangShouYi(); }

// Ties the members to their names in the screen's data and offers some live values for display.
// The name "box" is used twice: the reference is the box component, while the shown value tells
// whether the level row's box mark is on.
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
  p_fields.Ref("tag_up_plane", tag_up_plane);
  p_fields.Ref("tag_up_wuQi", tag_up_wuQi);
  p_fields.Ref("bt_plane", bt_plane);
  p_fields.Ref("bt_wuQi", bt_wuQi);
  p_fields.Ref("viewPlane", viewPlane);
  p_fields.Ref("viewFuWuQi", viewFuWuQi);
  p_fields.Ref("riChangShouYi", riChangShouYi);
  p_fields.Ref("bt_set", bt_set);
  p_fields.Ref("btShare", btShare);
  p_fields.Ref("bt_money", bt_money);
  p_fields.Ref("bt_loginReward", bt_loginReward);
  p_fields.Ref("bt_rank", bt_rank);
  p_fields.Ref("bt_lottery", bt_lottery);
  p_fields.Ref("bt_timeLevel", bt_timeLevel);
  p_fields.Ref("icon_share_money", icon_share_money);
  p_fields.Ref("redPoint_lottery", redPoint_lottery);
  p_fields.Ref("text_timeMoney", text_timeMoney);
  p_fields.Ref("obj_money_icon", obj_money_icon);
  p_fields.Ref("obj_yaMaXun_icon", obj_yaMaXun_icon);
  p_fields.Ref("obj_yaMaXun_lock", obj_yaMaXun_lock);
  p_fields.Ref("text_tip_yamaxun", text_tip_yamaxun);
  p_fields.Ref("text_shot_lv", text_shot_lv);
  p_fields.Ref("text_atk_lv", text_atk_lv);
  p_fields.Ref("text_shot_count", text_shot_count);
  p_fields.Ref("text_atk_count", text_atk_count);
  p_fields.Ref("bt_shot_up", bt_shot_up);
  p_fields.Ref("bt_atk_up", bt_atk_up);
  p_fields.Ref("box", _box);
  p_fields.Ref("shouYi", _shouYi);
  p_fields.Show("gold", [this] { return text_gold_count->text(); });
  p_fields.Show("tickets", [this] { return text_tickets_count->text(); });
  p_fields.Show("diamonds", [this] { return text_dimond_count->text(); });
  p_fields.Show("money", [this] { return text_count_money->text(); });
  p_fields.Show("level", [this] { return text_level_current->text(); });
  p_fields.Show("boss", [this] { return bossTag->node()->activeSelf(); });
  p_fields.Show("box", [this] { return boxTag->node()->activeSelf(); });
  p_fields.Show("wuQiOpen", [this] { return _wuQiOpen; });
  p_fields.Show("shotLv", [this] { return Record().PLAYER_SHOTSPEED_LV; });
  p_fields.Show("atkLv", [this] { return Record().PLAYER_ATK_LV; });
}

}  // namespace sky
