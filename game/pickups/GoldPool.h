#pragma once
// A coin catcher on a gold counter: a trigger where the coins end their flight. Each arriving
// coin plays "Sound_money", goes back to its pool and pulses the counter's icon; the battle
// catcher books the per-coin gold into the level, the main-screen catcher books the whole
// amount with the first coin and saves.
//
//   <Node name="goldPool">
//     <GoldPool type="GameView" gold_pos="../icon" goldIcon="../icon"/>
//     <CircleCollider2D radius="0.3"/>
//   </Node>
#include "engine/scene/Component.h"
#include "game/pickups/GoldPoolView.h"

namespace sky {

class AudioManager;
class GameDataManager;
class GoldAnimation;
class LevelFlow;

class GoldPool : public Component {
 public:
  /// Object names that count as coins contain this.
  static constexpr const char* NAME_COIN = "jinbi";

  GoldPoolView type = GoldPoolView::GameView;
  /// If set, the catcher moves onto it before its first frame.
  Node* gold_pos = nullptr;
  /// The counter's coin icon, pulsed on each arrival.
  Node* goldIcon = nullptr;

  void Start() override;
  void OnTriggerEnter2D(Collider2D* p_other) override;
  void Bind(Fields& p_fields) override;

 private:
  void Book();

  Node* _tempColliderTransform = nullptr;
  GoldAnimation* _coins = nullptr;
  LevelFlow* _level = nullptr;
  GameDataManager* _data = nullptr;
  AudioManager* _audio = nullptr;
};

}  // namespace sky
