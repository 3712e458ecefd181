#pragma once
// Fills a bar on the main screen over ten seconds and keeps it full; Reset empties it.
//
//   <gold_bar_animation image="bar"/>
#include "engine/scene/Component.h"

namespace sky {

class Image;

class gold_bar_animation : public Component {
 public:
  Image* image = nullptr;

  void Reset();
  float value() const { return _value; }

  void Update() override;
  void Bind(Fields& p_fields) override;

 private:
  float _value = 0.0f;
};

}  // namespace sky
