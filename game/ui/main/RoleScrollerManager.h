#pragma once
// The role list of the ship panel. What other screens read of it lives here: the flag the role
// reward screen raises before its video, which tells analytics a role reward from tripled gold.
// Analytics owns the flag, since it names the video's event by it; the screens keep this name.
#include "game/services/AnalyticsManager.h"

namespace sky {

class RoleScrollerManager {
 public:
  /// Set by the role reward screen before its video, cleared by the result screen's triple collect.
  static inline bool& isGetRole = AnalyticsManager::isGetRole;
};

}  // namespace sky
