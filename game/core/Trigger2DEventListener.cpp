/*
 * Finds or attaches the node's adapter, and exposes how many callbacks wait for enter and exit
 * contacts, counted when the field is read rather than when Bind runs.
 */
#include "game/core/Trigger2DEventListener.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Report.h"
#include "game/core/AdapterLookup.h"

namespace sky {

Trigger2DEventListener* Trigger2DEventListener::Get(Node* p_node) {
  return GetOrAddAdapter<Trigger2DEventListener>(p_node, "Trigger2DEventListener");
}

void Trigger2DEventListener::Bind(Fields& p_fields) {
  p_fields.Show("enterListeners", [this] { return static_cast<int>(mTriggerEnter.Count()); });
  p_fields.Show("exitListeners", [this] { return static_cast<int>(mTriggerExit.Count()); });
}

}  // namespace sky
