#pragma once
// The video mark on a rewarded button: shown only when a video would really play. Without the
// app's native side (the desktop's default) or with ads off the button pays at once, so it reads
// as a plain bonus button.
#include "engine/scene/Component.h"

namespace sky {

class VideoMark : public Component {
 public:
  void OnEnable() override;
};

}  // namespace sky
