#pragma once
// The tutorial overlay: shows the page of a level (pages 0 to 5) on a panel until its button is
// pressed. Registers itself when the registry wakes it and stays hidden until SetTeach.
#include <vector>

#include "engine/scene/Component.h"

namespace sky {

class View_teach : public Component {
 public:
  static View_teach* Instance();

  /// The node whose click closes the page.
  Node* bt = nullptr;
  /// The pages by number.
  std::vector<Node*> teachs;

  /// Shows page p_lv (every other page hidden).
  void SetTeach(int p_lv);
  void ClickCallback();
  int index() const { return _index; }

  void Awake() override;
  void Bind(Fields& p_fields) override;

 private:
  int _index = 0;
};

}  // namespace sky
