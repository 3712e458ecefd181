#pragma once
// A pop-up panel that is opened through the screen registry and closed by its close button (the
// click sound first). The side screens whose content comes later use it as they are.
#include "engine/scene/Component.h"

namespace sky {

class PanelScreen : public Component {
 public:
  Node* bt_close = nullptr;

  void ClickCloseCallback();

  void Start() override;
  void Bind(Fields& p_fields) override;
};

}  // namespace sky
