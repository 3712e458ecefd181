#pragma once
// The two box buttons of the sub-weapon panel: ordinary boxes and three-star boxes, each opened
// by a rewarded video into a new sub-weapon, their counters and red dots (also the dot on the
// panel's toggle), and, while no three-star box is owned, the view that tells where the next
// one is won.
#include <vector>

#include "engine/scene/Component.h"

namespace sky {

class FuWuQiProperty;
class GameData;
class Text;

class FuWuQiBox : public Component {
 public:
  /// Odds of an ordinary box's star count, by a draw in [0, 100): 60 % one, 35 % two, 5 % three.
  static int StarCount(int p_draw);
  /// The property kinds of a new sub-weapon of p_stars stars: attack alone for one, else that
  /// many kinds drawn without repeats from attack, strength, cost and earnings, in draw order.
  static std::vector<int> DrawKinds(int p_stars);

  Node* bt_box = nullptr;
  Node* bt_box_level = nullptr;
  Text* text_box = nullptr;
  Text* text_box_level = nullptr;
  Node* text_box_level_lock = nullptr;
  Node* redPoint_wuQi = nullptr;
  Node* redPoint_box = nullptr;
  Node* redPoint_box_3Star = nullptr;
  Node* box_level_abount = nullptr;
  Text* text_box_level_abount = nullptr;

  /// Redraws counters, lock and red dots from the record (on every change of a box count).
  void EventBoxCallback();
  /// Opens a box of its kind: one fewer box, a new sub-weapon in the pool marked new, the reward
  /// pop-up, a save.
  void OpenBox(bool p_star3);

  /// Puts the property rows back over the information view (the panel shown again).
  void HideBoxLevelAbout();

  int lastDraw() const { return _lastDraw; }

  void Start() override;
  void Bind(Fields& p_fields) override;

 private:
  void ClickBox(bool p_star3);
  /// The three-star information: question marks where the properties stand.
  void ShowBoxLevelAbout();
  GameData& Record() const;

  int _lastDraw = -1;   // the star draw of the last ordinary box (-1 before one)
  int _lastStars = 0;   // the star count of the last box opened
};

}  // namespace sky
