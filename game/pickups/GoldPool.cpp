/*
 * Catches coins at a gold counter and books their gold. A trigger hit by an object with a matching
 * name releases the coin bullet, pulses the icon and calls Book, which reads the amount
 * GoldAnimation left: a share per coin for the battle, the whole sum for the main screen.
 */
#include "game/pickups/GoldPool.h"

#include "engine/bullets/Bullet.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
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

void GoldPool::Bind(Fields& p_fields) {
  p_fields.Named("type", type, {"MainView", "GameView"}, Fields::Shown);
  p_fields.Ref("gold_pos", gold_pos, Fields::Optional);
  p_fields.Ref("goldIcon", goldIcon, Fields::Optional);
}

void GoldPool::Start() {
  // At Start: the catchers are built with the screens, before the coin launcher.
  _coins = &scene().Service<GoldAnimation>();
  _level = &scene().Service<LevelFlow>();
  _data = &scene().Service<GameDataManager>();
  _audio = &scene().Service<AudioManager>();
  if (gold_pos) node()->SetPosition(gold_pos->position());
}

void GoldPool::OnTriggerEnter2D(Collider2D* p_other) {
  if (!p_other) return;
  _tempColliderTransform = p_other->node();
  if (_tempColliderTransform->name().find(NAME_COIN) == std::string::npos) return;
  if (Bullet* coin = Bullet::Of(_tempColliderTransform)) {
    _audio->Play("Sound_money");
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
  // Each battle coin adds one share: 10 gold launched as two coins sets gameGoldCount to 5, and
  // each arrival adds that 5.
  if (type == GoldPoolView::GameView) {
    _level->AddGold(_coins->gameGoldCount);
    return;
  }
  // The first coin of a ring books the whole sum and zeroes it below, so the coins after it stop
  // here until new gold is added.
  if (_coins->mainGoldCount.IsZero()) return;
  GameData& record = _data->gameData();
  const BigInteger held(record.GOLD_COUNT());
  record.SetGOLD_COUNT((held + _coins->mainGoldCount).ToString());
  _data->Save();
  _coins->mainGoldCount = BigInteger();
}

}  // namespace sky
