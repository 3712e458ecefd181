#pragma once
// The one scene: owns the node tree, runs the frame in its fixed order and hosts the systems
// (contacts, tweens, pointer input, drawing) that plug into the frame's phases.
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/SlotBits.h"
#include "engine/time/Scheduler.h"

namespace sky {

class Component;
class Template;

/// A manager the scene was asked for and does not have: the message names its type.
class MissingService : public std::runtime_error {
 public:
  explicit MissingService(const std::type_info& p_type);
};

/// Points in the frame where systems run, in frame order. Flights follow the update pass, before
/// timed routines and delayed calls.
enum class FramePhase { Input, Contacts, Flights, Tweens, Draw, Count };

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void Run(FramePhase p_phase) = 0;
  /// The node is about to be freed (its components are already gone): drop what points at it.
  virtual void OnNodeDestroyed(Node* /*p_node*/) {}
};

class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  /// The scene being run (the last one made and not yet gone).
  static Scene* Current() { return _current; }

  Node* root() const { return _root.get(); }
  /// A new node, active, under p_parent (null: the root).
  Node* CreateNode(std::string p_name, Node* p_parent = nullptr);
  /// A node by its path from the root ("Canvas/View_main"), or null.
  Node* Find(std::string_view p_path) const;

  /// Builds a copy of a template under p_parent (null: the root). Null when p_template is null.
  Node* Instantiate(const Template* p_template, Node* p_parent = nullptr);

  /// Destroys at the end of the frame: OnDisable for what is live, then OnDestroy.
  void Destroy(Node* p_node);
  void Destroy(Component* p_component);

  /// One frame of p_realDelta seconds of real time.
  void Step(float p_realDelta);
  /// The frame's drawing phase is skipped headless.
  void SetDrawing(bool p_drawing) { _drawing = p_drawing; }
  bool drawing() const { return _drawing; }

  Scheduler& scheduler() { return _scheduler; }

  /// The scene's system of type T, made on first use; T(Scene&) registers its phases.
  template <typename T> T& System() {
    const size_t slot = SystemSlot<T>();
    if (slot < _systems.size() && _systems[slot]) return static_cast<T&>(*_systems[slot]);
    auto made = std::make_unique<T>(*this);  // may make systems of its own, growing the list
    T& ref = *made;
    if (_systems.size() <= slot) _systems.resize(slot + 1);
    _systems[slot] = std::move(made);
    return ref;
  }
  template <typename T> T* FindSystem() const {
    const size_t slot = SystemSlot<T>();
    return slot < _systems.size() ? static_cast<T*>(_systems[slot].get()) : nullptr;
  }
  void RunAt(FramePhase p_phase, SceneSystem* p_system);

  /// Hands p_service out as the scene's T until it is destroyed (a component) or withdrawn. The
  /// boot provides the managers; components look them up once, when they start.
  template <typename T> void Provide(T& p_service) {
    // A component (or a component behind an interface type) is withdrawn when it goes.
    Component* owner = nullptr;
    if constexpr (std::is_base_of_v<Component, T>) owner = &p_service;
    else if constexpr (std::is_polymorphic_v<T>) owner = dynamic_cast<Component*>(&p_service);
    _services[std::type_index(typeid(T))] = ServiceEntry{&p_service, owner};
  }
  template <typename T> void Withdraw(const T& p_service) {
    auto it = _services.find(std::type_index(typeid(T)));
    if (it != _services.end() && it->second.object == &p_service) _services.erase(it);
  }
  /// The scene's T; a scene without one is a boot fault, thrown as MissingService naming T.
  template <typename T> T& Service() const {
    if (T* found = FindService<T>()) return *found;
    throw MissingService(typeid(T));
  }
  /// The scene's T, or null where having none is fine (tools, partial test scenes).
  template <typename T> T* FindService() const {
    auto it = _services.find(std::type_index(typeid(T)));
    return it == _services.end() ? nullptr : static_cast<T*>(it->second.object);
  }

  // Used by Node and Component.
  void Register(Component* p_component);
  void RefreshComponent(Component* p_component);
  /// Which update passes call p_component now.
  void RefreshRuns(const Component& p_component);

  size_t componentCount() const { return _components.size() - _vacant; }
  /// Components that handle trigger messages added so far: while it stands still, no node has
  /// started hearing more of them (they stop only at the end of a frame).
  uint64_t triggerHearersAdded() const { return _triggerHearersAdded; }
  /// True once the scene is being torn down: systems stop talking to the game.
  bool closing() const { return _closing; }
  /// True while Instantiate builds a tree: nothing in it goes live before it is complete.
  bool building() const { return _building; }

 private:
  void RunStarts();
  void RunUpdates(bool p_late);
  void RunPhase(FramePhase p_phase);
  void FlushDestroyed();
  void TearDown(Node* p_node);
  void Retire(Component& p_component);
  void CompactComponents();
  /// Logs why a template failed and frees the half-built tree.
  Node* Discard(Node* p_made, const std::vector<std::string>& p_errors);

  struct ServiceEntry {
    void* object;
    Component* owner;  // withdrawn when this component goes
  };

  static inline Scene* _current = nullptr;

  std::unique_ptr<Node> _root;
  std::vector<Component*> _components;  // creation order; null where one was destroyed
  // By slot: whether a component takes part in each update pass now (live, started, and its
  // kind overrides the call), so the passes visit only those.
  SlotBits _updates;
  SlotBits _lateUpdates;
  size_t _vacant = 0;
  std::vector<Component*> _pendingStarts;
  std::vector<Node*> _destroyNodes;
  std::vector<Component*> _destroyComponents;
  Scheduler _scheduler;
  // Colliders look their system up each time they go live or leave: by a number each kind of
  // system is given once, an index instead of hashing the type's name.
  static size_t NextSystemSlot();
  template <typename T> static size_t SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
  }
  std::vector<std::unique_ptr<SceneSystem>> _systems;  // by slot; null for a kind not made here
  std::vector<SceneSystem*> _phases[static_cast<int>(FramePhase::Count)];
  std::unordered_map<std::type_index, ServiceEntry> _services;
  bool _drawing = false;
  bool _building = false;
  bool _closing = false;
  uint64_t _triggerHearersAdded = 0;
};

}  // namespace sky
