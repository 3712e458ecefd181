#pragma once
// The tutorial overlay: one full-screen page (0 to 5) over a dimmed layer, until its button is
// pressed. The game behind it freezes 0.2 s of game time after it shows and runs on when it goes.
// Closing page 0 points at main-screen button 0, closing page 4 at button 2. Registers itself
// when the registry wakes it and stays hidden until SetTeach.
#include <vector>

#include "engine/scene/Component.h"

namespace sky {

class View_teach : public Component {
 public:
  static View_teach* Instance();
  static constexpr float kFreezeAfter = 0.2f;

  /// The node whose click closes the page.
  Node* bt = nullptr;
  /// The pages by number.
  std::vector<Node*> teachs;

  /// Shows page p_lv (every other page hidden).
  void SetTeach(int p_lv);
  /// The boxes page (4) of the main screen at level 5: a player without a box is given one first,
  /// so the chain that follows has a box to open.
  void ShowBoxTeach();
  void ClickCallback();
  int index() const { return _index; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  int _index = 0;
};

}  // namespace sky
