#pragma once
// Behaviour attached to a node. The scene calls the lifecycle methods: Awake once when the node
// is first active, OnEnable / OnDisable each time the component goes live or stops being live,
// Start once before the first Update, OnDestroy when it goes away.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/time/Task.h"

namespace sky {

class Collider2D;
class Fields;
class Props;
class Report;
class Scene;

class Component {
 public:
  // Room for a few pending named calls from the start: pooled objects often make their first
  // call deep in play (an enemy's first hit), where growing the list would allocate.
  Component() { _invokeSerials.reserve(kInvokeSerialsKept); }
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Node* node() const { return _node; }
  const std::string& name() const { return _node->name(); }
  Scene& scene() const { return *_node->scene(); }

  bool enabled() const { return _enabled; }
  void SetEnabled(bool p_enabled);
  /// Enabled and on an active node: the state in which Update runs. (Trigger messages reach
  /// every component of the node that is not destroyed, so exits arrive while switching off.)
  bool isActiveAndEnabled() const { return _live; }
  /// Being torn down: it gets no more calls, trigger messages included.
  bool destroyed() const { return _destroyed; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* /*p_other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*p_other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*p_other*/) {}
  /// Whether the kind overrides OnTriggerStay2D. Stays are most of the trigger messages and few
  /// kinds want them, so the contacts hand them only to those that do.
  bool hearsTriggerStay() const { return _hearsStay; }
  /// Whether the kind overrides OnTriggerEnter2D or OnTriggerExit2D: colliders and most other
  /// parts of a node don't, and the contacts skip a node where nothing does.
  bool hearsTriggerEnterExit() const { return _hearsEnterExit; }
  /// Whether the kind has an Update of its own (components not made by MakeKind count as having one).
  bool hasUpdate() const { return _runs & kRunsUpdate; }
  /// The number of the kind it was made as by MakeKind, 0 if made otherwise (see KindCast).
  uint32_t kind() const { return _kindNumber; }

  /// A new component of kind T that knows which trigger messages and per-frame calls its kind
  /// handles. Components made any other way are handed all of them.
  template <typename T, typename... Args> static std::unique_ptr<T> MakeKind(Args&&... p_args) {
    auto made = std::make_unique<T>(std::forward<Args>(p_args)...);
    static_cast<Component&>(*made)._kindNumber = KindNumber<T>();
    made->_hearsStay = !std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D*)>;
    made->_hearsEnterExit = !std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D*)> ||
                            !std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D*)>;
    made->_runs = (std::is_same_v<decltype(&T::Update), void (Component::*)()> ? 0 : kRunsUpdate) |
                  (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()> ? 0 : kRunsLateUpdate);
    return made;
  }

  /// Declares the component's fields once: the template loader reads them (after the whole tree
  /// exists, so node references resolve) and state dumps show the ones marked shown.
  virtual void Bind(Fields& /*p_fields*/) {}
  /// What the field list can't say: nested elements, values worked out from several attributes.
  /// Runs after the fields are loaded.
  virtual void Load(const Props& /*p_props*/) {}
  /// Dump entries beyond the field list's.
  virtual void Describe(Report& /*p_report*/) const {}
  /// The whole dump of this component: its shown fields, then Describe.
  void DescribeAll(Report& p_report) const;

  // Timed routines stop when the node is deactivated or the component destroyed.
  CoroutineHandle StartCoroutine(Task p_task);
  void StopCoroutine(CoroutineHandle p_handle);
  void StopAllCoroutines();

  // Named delayed calls run in game time, also while the node is inactive, until cancelled.
  void Invoke(std::string p_name, float p_delay, std::function<void()> p_fn);
  void InvokeRepeating(std::string p_name, float p_delay, float p_rate, std::function<void()> p_fn);
  void CancelInvoke(const std::string& p_name);
  void CancelInvoke();
  bool IsInvoking(const std::string& p_name) const;

  template <typename T> T* GetComponent() const { return _node->GetComponent<T>(); }
  template <typename T> T* GetComponentInChildren(bool p_includeInactive = false) const {
    return _node->GetComponentInChildren<T>(p_includeInactive);
  }
  template <typename T> T* GetComponentInParent() const { return _node->GetComponentInParent<T>(); }
  template <typename T> T* AddComponent() { return _node->AddComponent<T>(); }

 protected:
  /// A component with nothing to do for a while (an effect that has played out) leaves the
  /// per-frame passes until it is woken; pools keep hundreds of those live. Disabling and
  /// enabling it again does not wake it.
  void SetResting(bool p_resting);

 private:
  friend class Node;
  friend class Scene;
  friend class Scheduler;

  static constexpr size_t kInvokeSerialsKept = 4;
  // Which per-frame calls the kind overrides, so the scene's update passes skip the others.
  static constexpr uint8_t kRunsUpdate = 1, kRunsLateUpdate = 2;

  Node* _node = nullptr;
  size_t _slot = 0;           // index in the scene's update list
  uint32_t _routines = 0;     // live timed routines, so stopping none costs nothing
  uint32_t _kindNumber = 0;
  // Serials of this component's pending named calls: cancelling one looks at these alone, not
  // at every call of the scene (effects and sounds keep thousands pending in a busy battle).
  std::vector<uint64_t> _invokeSerials;
  bool _enabled = true;
  bool _hearsStay = true;
  bool _hearsEnterExit = true;
  uint8_t _runs = kRunsUpdate | kRunsLateUpdate;
  bool _awoken = false;
  bool _live = false;         // OnEnable ran and OnDisable has not yet
  bool _started = false;
  bool _startQueued = false;
  bool _destroyed = false;
  bool _resting = false;
};

}  // namespace sky
