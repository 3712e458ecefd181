#pragma once
// A weak reference to a node that homing bullets steer towards: it reads as no node once the
// node is destroyed, so a bullet in flight never follows a freed node.
#include <cstdint>

namespace sky {

struct TargetHandle {
  uint32_t slot = 0;        // 0: no target
  uint32_t generation = 0;

  bool empty() const { return slot == 0; }
  bool operator==(const TargetHandle&) const = default;
};

}  // namespace sky
