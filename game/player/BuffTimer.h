#pragma once
// One bar of the power-up timer strip: refilled by Set each time its power-up is taken, it drains
// in the 10 s a power-up runs, then hides itself and leaves its slot for the next bar.
#include "engine/scene/Component.h"

namespace sky {

class Image;

class BuffTimer : public Component {
 public:
  /// Share of a full bar drained per second of game time.
  static constexpr float kDrainPerSecond = 0.1f;

  /// (Re)starts the bar: full and shown.
  void Set();
  float fillAmount() const;

  void Update() override;
  void Bind(Fields& p_fields) override;

 private:
  Image* _bar = nullptr;  // the image on the child "Image", found on first use
};

}  // namespace sky
