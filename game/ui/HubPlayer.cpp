#include "game/ui/HubPlayer.h"

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/battle/LevelManager.h"
#include "game/config/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/pickups/GoldAnimation.h"
#include "game/player/PlayerManager.h"
#include "game/ui/main/WuQiCellView.h"
#include "game/ui/main/WuQiInventory.h"

namespace sky {
namespace {

struct Answer {
  const char* when;   // the pop-up
  const char* click;  // what a sensible player presses on it, if it is shown
};

// In order: the first pop-up shown gets its first button shown pressed.
constexpr Answer kAnswers[] = {
    {"SimulatedHost/interstitial", "SimulatedHost/interstitial/close"},
    {"Canvas/View_teach", "Canvas/View_teach/panel/bt"},
    {"Canvas/View_revive", "Canvas/View_revive/panel/bt_skill_revive"},
    {"Canvas/View_revive", "Canvas/View_revive/panel/bt_revive"},
    {"Canvas/View_loginReward", "Canvas/View_loginReward/panel/bt_get"},
    {"Canvas/View_loginReward", "Canvas/View_loginReward/panel/bt_close"},
    {"Canvas/View_getWuQi", "Canvas/View_getWuQi"},
    {"Canvas/View_GetRole", "Canvas/View_GetRole/award/btn_claim"},
    {"Canvas/View_GetRole", "Canvas/View_GetRole/box/btn_give_up"},
    {"Canvas/View_rateUs", "Canvas/View_rateUs/panel/bt_close"},
    {"Canvas/View_over", "Canvas/View_over/money_get_view/bt_money_close"},
    {"Canvas/View_over", "Canvas/View_over/panel/bt_get"},
    {"Canvas/View_main/view_MeiRiShouYi", "Canvas/View_main/view_MeiRiShouYi/panel/bt_shouYi_get"},
    // Nothing to collect yet: a touch beside its buttons closes it.
    {"Canvas/View_main/view_MeiRiShouYi", "Canvas/View_main/view_MeiRiShouYi"},
};

constexpr const char* kMain = "Canvas/View_main";
constexpr const char* kPlane = "Canvas/View_main/viewPlane";
constexpr const char* kWuQi = "Canvas/View_main/viewFuWuQi";
constexpr const char* kStart = "Canvas/View_main/startObj";
constexpr int kMaxMisses = 3;
// Coins that have not landed after this long (a screen in their way) are not waited for.
constexpr float kCoinSeconds = 3.0f;

/// The first shown node named bt_close under p_node, depth first.
Node* CloseButton(Node* p_node) {
  for (int i = 0; i < p_node->childCount(); ++i) {
    Node* child = p_node->GetChild(i);
    if (!child->activeInHierarchy()) continue;
    if (child->name() == "bt_close") return child;
    if (Node* found = CloseButton(child)) return found;
  }
  return nullptr;
}

}  // namespace

void HubPlayer::Start() {
  _data = &scene().Service<GameDataManager>();
  _level = &scene().Service<LevelManager>();
  _coins = &scene().Service<GoldAnimation>();
}

void HubPlayer::Update() {
  if (_level->leveling && !Shown("Canvas/View_teach")) {
    _incomeAsked = false;
    _equipGivenUp = false;
    _misses = 0;
    return;
  }
  _wait -= Time::unscaledDeltaTime();
  // The opening's logo covers everything until the game is ready for a touch; collected gold
  // is booked when its coins land, so the hand waits for them.
  if (_wait > 0.0f || Shown("Canvas/LogoPanel")) return;
  if (_coins->mainGoldCount > BigInteger(0) && _coinWait < kCoinSeconds) {
    _coinWait += Time::unscaledDeltaTime();
    return;
  }
  _coinWait = 0.0f;
  if (Act()) _wait = kClickGap;
}

bool HubPlayer::Act() {
  // What the last purchase click took is the gold spent on upgrades.
  const BigInteger gold = WuQiInventory::Gold(_data->gameData());
  if (_goldBefore > gold) _spent += _goldBefore - gold;
  _goldBefore = BigInteger(0);
  return AnswerPopUp() || PlayHub();
}

bool HubPlayer::AnswerPopUp() {
  for (const Answer& answer : kAnswers)
    if (Shown(answer.when) && Click(answer.click)) return true;
  // A button tutorial lifts the button it points at above its dimming: press that one.
  if (Node* lifted = scene().Find("Canvas/View_teach_bt/btP_teach"); lifted && lifted->activeInHierarchy()) {
    for (int i = 0; i < lifted->childCount(); ++i)
      if (lifted->GetChild(i)->name() != "shou" && Click(lifted->GetChild(i)->Path())) return true;
  }
  // Any other screen in front is closed by its close button.
  Node* canvas = scene().Find("Canvas");
  for (int i = canvas ? canvas->childCount() - 1 : -1; i >= 0; --i) {
    Node* screen = canvas->GetChild(i);
    if (!screen->activeInHierarchy()) continue;
    if (Node* close = CloseButton(screen); close && Click(close->Path())) return true;
  }
  return false;
}

bool HubPlayer::PlayHub() {
  if (!Shown(kMain) || _level->leveling) return false;
  GameData& record = _data->gameData();
  if (!_incomeAsked) {
    _incomeAsked = true;
    if (Click("Canvas/View_main/riChangShouYi")) return true;
  }
  // A panel opens by its button. The other panel is closed first by a touch on the free area
  // (the start touch closes what is open before it starts anything): the ship panel's button
  // leaves the sub-weapon panel open in front of it.
  auto openPanel = [this](const char* p_panel, const char* p_opener) {
    if (Shown(p_panel)) return false;
    if ((Shown(kPlane) || Shown(kWuQi)) && Click(kStart)) return true;
    return Click(p_opener);
  };
  // A button that can't be reached after its panel opened is given up for this visit.
  auto press = [this](const std::string& p_button) {
    if (_misses >= kMaxMisses) return false;
    if (Click(p_button)) return true;
    ++_misses;
    return (Shown(kPlane) || Shown(kWuQi)) && Click(kStart);
  };
  if (_misses >= kMaxMisses) return Click(kStart);
  if (record.BOX_COUNT() > 0) {
    if (openPanel(kWuQi, "Canvas/View_main/downBar/bt_wuQi")) return true;
    if (press("Canvas/View_main/viewFuWuQi/boxArea/box/bt_box")) return true;
  }
  const int strongest = StrongestWuQi();
  if (strongest >= 0 && strongest != record.FUWUQI_ID && !_equipGivenUp) {
    if (openPanel(kWuQi, "Canvas/View_main/downBar/bt_wuQi")) return true;
    Node* list = scene().Find("Canvas/View_main/viewFuWuQi/list/scroller");
    for (int i = 0; list && i < list->childCount(); ++i) {
      const WuQiCellView* cell = list->GetChild(i)->GetComponent<WuQiCellView>();
      if (cell && cell->dataIndex() == strongest && list->GetChild(i)->activeInHierarchy())
        if (press(list->GetChild(i)->Path())) return true;
    }
    // The list shows only the cells in view; a sub-weapon scrolled away waits for a later visit,
    // and the upgrades are bought meanwhile.
    _equipGivenUp = true;
  }
  if (const std::optional<Purchase> buy = CheapestUpgrade(); buy && WuQiInventory::Gold(record) >= buy->price) {
    if (openPanel(buy->panel.c_str(), buy->opener.c_str())) return true;
    _goldBefore = WuQiInventory::Gold(record);
    if (press(buy->button)) return true;
    _goldBefore = BigInteger(0);
  }
  return Click(kStart);
}

std::optional<HubPlayer::Purchase> HubPlayer::CheapestUpgrade() const {
  const GameData& record = _data->gameData();
  std::optional<Purchase> best;
  auto consider = [&best](Purchase p_offer) {
    if (!best || p_offer.price < best->price) best = std::move(p_offer);
  };
  const int shipRows = ConfigLoadManager::playerConfig.Count();
  if (record.PLAYER_ATK_LV < shipRows)
    consider({kPlane, "Canvas/View_main/downBar/bt_plane", "Canvas/View_main/viewPlane/atk/bt_up/Button_price",
              BigInteger(ConfigLoadManager::playerConfig.GetData(record.PLAYER_ATK_LV)->atkPrice)});
  if (record.PLAYER_SHOTSPEED_LV < shipRows)
    consider({kPlane, "Canvas/View_main/downBar/bt_plane", "Canvas/View_main/viewPlane/shot/bt_up/Button_price",
              BigInteger(ConfigLoadManager::playerConfig.GetData(record.PLAYER_SHOTSPEED_LV)->shotPrice)});
  const FuWuQiProperty* wuQi = WuQiInventory::Equipped(const_cast<GameData&>(record));
  for (int row = 0; wuQi && row < WuQiInventory::StarCount(*wuQi); ++row) {
    if (WuQiInventory::KindOfRow(*wuQi, row) != FuWuQiProperty::kAttack) continue;
    const auto property = WuQiInventory::Read(*wuQi, FuWuQiProperty::kAttack);
    if (!property || property->atMax) continue;
    consider({kWuQi, "Canvas/View_main/downBar/bt_wuQi",
              "Canvas/View_main/viewFuWuQi/view_bg_wuqi/row" + std::to_string(row) + "/bt_up/Button_price", property->price});
  }
  return best;
}

int HubPlayer::StrongestWuQi() const {
  const GameData& record = _data->gameData();
  if (!record.FUWUQI_POOL) return -1;
  int best = -1;
  BigInteger bestAtk(-1);
  for (size_t i = 0; i < record.FUWUQI_POOL->size(); ++i) {
    const FuWuQiProperty& wuQi = (*record.FUWUQI_POOL)[i];
    const auto stats = PlayerManager::GetConfigWuQi(wuQi.PROPERTY_TYPE, wuQi.PROPERTY_ATK_LV);
    if (!stats) continue;
    const BigInteger atk(stats->atk);
    // Ties keep the one equipped: no needless switching.
    if (atk > bestAtk || (atk == bestAtk && static_cast<int>(i) == record.FUWUQI_ID)) {
      bestAtk = atk;
      best = static_cast<int>(i);
    }
  }
  return best;
}

bool HubPlayer::Shown(const std::string& p_path) const {
  const Node* node = scene().Find(p_path);
  return node && node->activeInHierarchy();
}

bool HubPlayer::Click(const std::string& p_path) {
  Node* node = scene().Find(p_path);
  if (!node || !node->activeInHierarchy()) return false;
  const Vec2 at = RectTransform::ClickPoint(node);
  // Something in front of it (a panel over another, the opening's logo) would take the click.
  Node* hit = scene().System<UiInput>().Raycast(at);
  if (!hit || !(hit == node || hit->IsChildOf(node))) {
    Log::Debug("hub player: {} is behind {}", p_path, hit ? hit->Path() : "nothing");
    return false;
  }
  Log::Debug("hub player: {}", p_path);
  Input::Instance().Push({PointerEvent::Type::Down, at});
  Input::Instance().Push({PointerEvent::Type::Up, at});
  ++_clicks;

  return true;
}

void HubPlayer::Bind(Fields& p_fields) {
  p_fields.Show("clicks", [this] { return _clicks; });
  p_fields.Show("goldSpent", [this] { return _spent.ToString(); });
}

}  // namespace sky
