/*
 * Shows an upgrade's price as one of three buttons: pay, free by video, or maxed out. Set picks
 * the button by comparing the record's gold with the price, and both the pay click and a rewarded
 * video end in the same callbacks. It compares only when called, so it has to be called again
 * after gold or price changes.
 */
#include "game/ui/widgets/UpgradeButton.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/ScreenWiring.h"

namespace sky {
namespace {

constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kShort{1.0f, 0.33f, 0.3f, 1};

}  // namespace

void UpgradeButton::Awake() {
  ScreenWiring::OnClick(_pay, [this] { _callbacks.Send(); });
  ScreenWiring::OnClick(_free, [this] { RequestFreeUpgrade(); });
}

void UpgradeButton::Set(int p_type, const BigInteger& p_price) {
  const std::string shown = God::BigIntToString(p_price);
  _price->SetText(shown);
  _freePrice->SetText(shown);
  _state = kMax;
  if (p_type != kMax) {
    const GameData& record = scene().Service<GameDataManager>().gameData();
    const std::optional<BigInteger> gold = BigInteger::TryParse(record.GOLD_COUNT());
    // Unreadable gold counts as too little. Gold equal to the price shows the pay button.
    const bool shortOfGold = !gold || *gold < p_price;
    _state = shortOfGold ? kFree : kPrice;
    // Kept for the video reward, which grants this whole price and not just the missing part.
    if (shortOfGold) _free_gold_count = p_price;
    _price->SetColor(shortOfGold ? kShort : kAffordable);
  }
  ScreenWiring::SetActive(_free, _state == kFree);
  ScreenWiring::SetActive(_pay, _state == kPrice);
  ScreenWiring::SetActive(_max, _state == kMax);
}

void UpgradeButton::SetCallback(std::function<void()> p_callback) { _callbacks.Add(std::move(p_callback)); }

void UpgradeButton::RequestFreeUpgrade() {
  ScreenWiring::PlayClick();
  scene().Service<AdsManager>().ShowRewardVideo(ADScene::rewardVideo_upgrade, [this] {
    GameData& record = scene().Service<GameDataManager>().gameData();
    const std::optional<BigInteger> gold = BigInteger::TryParse(record.GOLD_COUNT());
    // The gold is credited before the callbacks run, so they find enough for this price: 30 gold
    // and a price of 100 make 130.
    record.SetGOLD_COUNT(((gold ? *gold : BigInteger(0)) + _free_gold_count).ToString());
    _callbacks.Send();
  });
}

void UpgradeButton::Bind(Fields& p_fields) {
  p_fields.Ref("Button_free", _free);
  p_fields.Ref("Button_price", _pay);
  p_fields.Ref("Button_max", _max);
  p_fields.Ref("price", _price);
  p_fields.Ref("freePrice", _freePrice);
  p_fields.Show("state", [this] { return _state; });
  p_fields.Show("price", [this] { return _price->text(); });
}

}  // namespace sky
