#pragma once
// Marks a node that homing bullets steer towards. The bullet system adds it when the node is
// first made a target; when the node (or this marker) goes, the node's target slot is freed so
// every handle to it reads as empty. Not for templates.
#include "engine/bullets/TargetHandle.h"
#include "engine/scene/Component.h"

namespace sky {

class BulletSystem;

class HomingTarget : public Component {
 public:
  // The slot is freed in the destructor rather than in OnDestroy: a node that was never active
  // never runs OnDestroy, yet it can be a target.
  ~HomingTarget() override;

  TargetHandle handle() const { return _handle; }

 private:
  friend class BulletSystem;
  BulletSystem* _system = nullptr;
  TargetHandle _handle;
};

}  // namespace sky
