#pragma once
// The shared reward pop-up: shows what the player just got (gold, money, boxes, a sub-weapon, or
// a box that opens and reveals one). It only shows; callers credit the reward themselves. A touch
// closes it once its content is visible. Registers itself when the registry wakes it.
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/BigInteger.h"

namespace sky {

class Animator;
class FuWuQiProperty;
class Image;
class Text;
class WuQiIcon;

class View_getWuQi : public Component {
 public:
  static View_getWuQi* Instance();

  /// Seconds of the box opening: the sound after 0.5 s, the sub-weapon 1.2 s later.
  static constexpr float kOpenSoundDelay = 0.5f;
  static constexpr float kRevealDelay = 1.2f;

  Node* obj_wuQi = nullptr;
  Node* obj_box = nullptr;
  Node* obj_goods = nullptr;
  Node* obj_star = nullptr;
  Animator* boxAnimator = nullptr;
  WuQiIcon* icon = nullptr;
  std::vector<Node*> stars;
  Image* icon_goods = nullptr;
  Text* count_goods = nullptr;

  void Set_gold(const BigInteger& p_count);
  void Set_money(float p_count);
  void Set_box(int p_count, bool star3);
  void Set_fuWuQi(const FuWuQiProperty& p_data);
  void Set(const FuWuQiProperty& p_data);
  void ClickCallback();

  void Awake() override;
  void OnEnable() override;
  void Bind(Fields& p_fields) override;

 private:
  void ShowGoods(const char* p_picture, std::string p_count);
  void ShowWuQi(const FuWuQiProperty& p_data);
  Task OpenBox();

};

}  // namespace sky
