#pragma once
// Lets code subscribe callbacks to the trigger contacts of any node: enemies hear their body,
// warning and star-point triggers, which sit on child nodes, through it. One per node.
#include "engine/scene/Component.h"
#include "engine/scene/CallbackList.h"

namespace sky {

class Collider2D;
class Report;

class Trigger2DEventListener : public Component {
 public:
  using ContactList = CallbackList<Collider2D*>;

  /// The node's adapter, attached on first use; null (logged) without a node.
  static Trigger2DEventListener* Get(Node* p_node);

  ContactList mTriggerEnter;
  ContactList mTriggerStay;
  ContactList mTriggerExit;

  void OnTriggerEnter2D(Collider2D* p_other) override { mTriggerEnter.Send(p_other); }
  void OnTriggerStay2D(Collider2D* p_other) override { mTriggerStay.Send(p_other); }
  void OnTriggerExit2D(Collider2D* p_other) override { mTriggerExit.Send(p_other); }

  void Bind(Fields& p_fields) override;
};

}  // namespace sky
