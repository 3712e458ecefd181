#pragma once
// A label bound to the string table: shows text `id` in the device language when first shown and
// every time it is shown again.
#include "engine/scene/Component.h"

namespace sky {

class Text;

class StringEnable : public Component {
 public:
  int id = 0;

  void UpdateString();

  void Start() override;
  void OnEnable() override;
  void Bind(Fields& p_fields) override;

 private:
  Text* _text = nullptr;  // the label on this node, found on first use
  bool _missLogged = false;
};

}  // namespace sky
