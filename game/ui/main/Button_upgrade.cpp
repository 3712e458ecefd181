#include "game/ui/main/Button_upgrade.h"

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"
#include "game/data/GameDataManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/ScreenWiring.h"

namespace sky {
namespace {

constexpr Color kAffordable{1.0f, 1.0f, 1.0f};
constexpr Color kTooDear{1.0f, 0.27f, 0.23f};

}  // namespace

void Button_upgrade::FirstUse() {
  if (_wired) return;
  _wired = true;
  // The free child answers its own click: its engine button would run the purchase before the
  // video has paid for it.
  _btFree->SetEnabled(false);
  ScreenWiring::OnClick(_btFree->node(), [this] { FreeUpgrade(); });
}

void Button_upgrade::Set(int p_type, const BigInteger& p_price) {
  FirstUse();
  const std::string shown = God::BigIntToString(p_price);
  _price->SetText(shown);
  _freePrice->SetText(shown);
  if (p_type == kMax) {
    _state = kMax;
  } else if (BigInteger(scene().Service<GameDataManager>().gameData().GOLD_COUNT()) < p_price) {
    _free_gold_count = p_price;
    _price->SetColor(kTooDear);
    _state = kFree;
  } else {
    _price->SetColor(kAffordable);
    _state = kPrice;
  }
  for (int i = 0; i < static_cast<int>(_btPool.size()); ++i) _btPool[i]->SetActive(i == _state);
}

void Button_upgrade::SetCallback(std::function<void()> p_callback) {
  // Every child gets it: the free child's is fired by the video's reward, the maximum child
  // finds no purchase to make (the panel's step checks the level's price).
  FirstUse();
  _btFree->onClick.Add(p_callback);
  _btPrice->onClick.Add(std::move(p_callback));
}

void Button_upgrade::FreeUpgrade() {
  ScreenWiring::PlayClick();
  scene().Service<AdsManager>().ShowRewardVideo(ADScene::rewardVideo_upgrade, [this] {
    GameData& record = scene().Service<GameDataManager>().gameData();
    record.SetGOLD_COUNT((BigInteger(record.GOLD_COUNT()) + _free_gold_count).ToString());
    _btFree->onClick.Send();
  });
}

void Button_upgrade::Bind(Fields& p_fields) {
  p_fields.Ref("Button_free", _btFree);
  p_fields.Ref("Button_price", _btPrice);
  p_fields.Ref("Button_max", _btPool[kMax]);
  if (_btFree) _btPool[kFree] = _btFree->node();
  if (_btPrice) _btPool[kPrice] = _btPrice->node();
  p_fields.Ref("_price", _price);
  p_fields.Ref("_freePrice", _freePrice);
  p_fields.Show("state", [this] { return _state; });
  p_fields.Show("price", [this] { return _price->text(); });
}

}  // namespace sky
