#pragma once
// Easing curves: how a tween's progress (0 to 1 in time) maps to progress along its path.
#include <optional>
#include <string_view>

namespace sky {

/// Every curve the tweens know. OutQuad is the default of a new tween.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Count
};

class Easing {
 public:
  /// The curve at p_t in [0, 1]; 0 and 1 map exactly to 0 and 1.
  static float Evaluate(Ease p_ease, float p_t);
  /// The curve's name ("OutBack").
  static std::string_view Name(Ease p_ease);
  /// A curve by name, with or without the "ease" prefix and in any case ("easeOutBounce",
  /// "outbounce"); nothing for an unknown name.
  static std::optional<Ease> FromName(std::string_view p_name);
};

}  // namespace sky
