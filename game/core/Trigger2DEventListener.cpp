#include "game/core/Trigger2DEventListener.h"

#include "engine/scene/Report.h"
#include "game/core/AdapterLookup.h"

namespace sky {

Trigger2DEventListener* Trigger2DEventListener::Get(Node* p_node) {
  return GetOrAddAdapter<Trigger2DEventListener>(p_node, "Trigger2DEventListener");
}

void Trigger2DEventListener::Describe(Report& p_report) const {
  p_report.Add("enterListeners", static_cast<int>(mTriggerEnter.Count()));
  p_report.Add("exitListeners", static_cast<int>(mTriggerExit.Count()));
}

}  // namespace sky
