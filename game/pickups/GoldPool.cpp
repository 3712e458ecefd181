#include "game/pickups/GoldPool.h"

#include "engine/bullets/Bullet.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "engine/tween/Tween.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "game/flow/LevelFlow.h"
#include "game/fx/AudioManager.h"
#include "game/pickups/GoldAnimation.h"

namespace sky {

namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.01f;

}  // namespace

void GoldPool::Load(const Props& p_props) {
  const std::string kind = p_props.String("type", "GameView");
  if (kind == "MainView" || kind == "0") {
    type = GoldPoolView::MainView;
  } else if (kind == "GameView" || kind == "1") {
    type = GoldPoolView::GameView;
  } else {
    Log::Error("{}: GoldPool type '{}' is neither MainView nor GameView", p_props.path(), kind);
  }
  if (p_props.Has("gold_pos")) gold_pos = p_props.NodeRef("gold_pos");
  if (p_props.Has("goldIcon")) goldIcon = p_props.NodeRef("goldIcon");
}

void GoldPool::Start() {
  if (gold_pos) node()->SetPosition(gold_pos->position());
}

void GoldPool::OnTriggerEnter2D(Collider2D* p_other) {
  if (!p_other) return;
  _tempColliderTransform = p_other->node();
  if (_tempColliderTransform->name().find(NAME_COIN) == std::string::npos) return;
  if (Bullet* coin = Bullet::Of(_tempColliderTransform)) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play("Sound_money");
    coin->Release();
  }
  _tempColliderTransform = nullptr;
  if (goldIcon) {
    goldIcon->SetLocalScale(kPulseScale);
    Tween::Scale(goldIcon, 1.0f, kPulseSeconds);
  }
  Book();
}

void GoldPool::Book() {
  GoldAnimation* coins = GoldAnimation::Instance();
  if (!coins) return;
  if (type == GoldPoolView::GameView) {
    if (LevelFlow* level = LevelFlow::Instance()) level->AddGold(coins->gameGoldCount);
    return;
  }
  if (coins->mainGoldCount.IsZero()) return;
  GameDataManager* data = GameDataManager::Instance();
  if (!data) {
    Log::Error("GoldPool: no player record to book {} gold into", coins->mainGoldCount.ToString());
    return;
  }
  GameData& record = data->gameData();
  const BigInteger held(record.GOLD_COUNT());
  record.SetGOLD_COUNT((held + coins->mainGoldCount).ToString());
  data->Save();
  coins->mainGoldCount = BigInteger();
}

void GoldPool::Describe(Report& p_report) const {
  p_report.Add("type", type == GoldPoolView::MainView ? "MainView" : "GameView");
}

}  // namespace sky
