#pragma once
// A head in the role list: the role's picture, a lock while the role is locked and a toggle that
// is on for the role shown. Every click, also on the head already on, goes to the list.
#include "engine/ui/ScrollCell.h"

namespace sky {

class Image;
class Toggle_Self;
struct RoleData;

class RoleCellView : public ScrollCell {
 public:
  int role_index = 0;
  Image* icon = nullptr;
  Toggle_Self* toggle = nullptr;
  Node* lockTag = nullptr;

  void SetData(const RoleData& p_data);
  /// Redraws the lock, which a role reward may have opened since the list was built.
  void RefreshCellView() override;

  void Awake() override;
  void Bind(Fields& p_fields) override;
};

}  // namespace sky
