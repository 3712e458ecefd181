#pragma once
// The power-up timer strip: one timer bar per power-up type, placed into the first free slot of
// the strip when its power-up is taken and refilled in place when it is taken again.
#include <vector>

#include "engine/scene/Component.h"

namespace sky {

class BuffTimer;
enum class PropType;

class View_buffTimer : public Component {
 public:
  /// The strip; set when it is created.
  static View_buffTimer* Instance();

  /// One bar per power-up type, by the type's number.
  std::vector<BuffTimer*> buffBar;
  /// The strip's slots in display order.
  std::vector<Node*> pos;

  /// A power-up of p_type was taken: its bar takes a free slot unless it runs already, then
  /// starts full.
  void AddBuff(PropType p_type);
  void AddBuff(int p_type);

  void Awake() override;
  void OnEnable() override;
  void Bind(Fields& p_fields) override;

 private:
};

}  // namespace sky
