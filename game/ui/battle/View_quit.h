#pragma once
// Asks before the game ends from the bare main screen (Escape or the pad's B there): yes saves
// and quits, no (or backing out again) stays.
#include "engine/scene/Component.h"

namespace sky {

class View_quit : public Component {
 public:
  Node* bt_yes = nullptr;
  Node* bt_no = nullptr;

  void ClickYesCallback();
  void ClickNoCallback();

  void Start() override;
  void Bind(Fields& p_fields) override;
};

}  // namespace sky
