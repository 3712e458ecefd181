#pragma once
// The one scene: owns the node tree, runs the frame in its fixed order and hosts the systems
// (contacts, tweens, pointer input, drawing) that plug into the frame's phases.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/time/Scheduler.h"

namespace sky {

class Component;
class Template;

/// Points in the frame where systems run, in frame order.
enum class FramePhase { Input, Contacts, Tweens, Draw, Count };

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
    auto it = _systems.find(std::type_index(typeid(T)));
    if (it != _systems.end()) return static_cast<T&>(*it->second);
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    _systems.emplace(std::type_index(typeid(T)), std::move(made));
    return ref;
  }
  template <typename T> T* FindSystem() const {
    auto it = _systems.find(std::type_index(typeid(T)));
    return it == _systems.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  void RunAt(FramePhase p_phase, SceneSystem* p_system);

  // Used by Node and Component.
  void Register(Component* p_component);
  void RefreshComponent(Component* p_component);

  size_t componentCount() const { return _components.size() - _vacant; }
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

  static inline Scene* _current = nullptr;

  std::unique_ptr<Node> _root;
  std::vector<Component*> _components;  // creation order; null where one was destroyed
  size_t _vacant = 0;
  std::vector<Component*> _pendingStarts;
  std::vector<Node*> _destroyNodes;
  std::vector<Component*> _destroyComponents;
  Scheduler _scheduler;
  std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> _systems;
  std::vector<SceneSystem*> _phases[static_cast<int>(FramePhase::Count)];
  bool _drawing = false;
  bool _building = false;
  bool _closing = false;
};

}  // namespace sky
