#pragma once
// What a tween drives: a node's placement, a shake around it, or a value handed to a setter.
#include <cstdint>

namespace sky {

enum class TweenKind : uint8_t { Move, LocalMove, Scale, LocalRotate, ShakePosition, ShakeScale, Float, Vector, Int };

}  // namespace sky
