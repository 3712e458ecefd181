/*
 * Runs the life of a scene: it builds node trees from templates, takes components through Awake,
 * OnEnable, Start, the update passes, OnDisable and OnDestroy, and frees what was destroyed.
 * Instantiate has TemplateBuilder create the whole tree, then loads its components, and activates
 * the result only if no error was collected. Step drives one frame; Destroy merely queues, and
 * FlushDestroyed does the freeing as the frame's last step. A component's slot indexes _components
 * and both update bit sets, so the three must grow, shrink and move together.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstdlib>

#include <cxxabi.h>

#include <fmt/format.h>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Props.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

// Templates that include templates stop here, so a loop of includes can't run away.
constexpr int kMaxTemplateDepth = 24;

// A component created but not yet loaded. The path points into the Template the element came from,
// so that template must stay alive until LoadComponent has run.
struct PendingLoad {
  Component* component;
  pugi::xml_node element;
  const std::string* path;
};

// An attribute nothing read is a misspelling or a field that went away: either way the template
// does not say what its author meant.
void CheckAllRead(const Props& p_props, std::vector<std::string>& p_errors) {
  for (const std::string& name : p_props.UnreadAttributes())
    p_errors.push_back(fmt::format("{}: node \"{}\": <{}> {}=\"{}\" names no field", p_props.path(),
                                   p_props.node()->Path(), p_props.element().name(), name,
                                   p_props.element().attribute(name.c_str()).value()));
}

// Sets only what the element names, so an including node overrides its base piecemeal: a base with
// scale="0.8" included with just a pos keeps its 0.8.
void ApplyNodeAttributes(Node* p_node, pugi::xml_node p_element, const std::string* p_path,
                         std::vector<std::string>& p_errors) {
  const Props props(p_element, p_node, p_path);
  // Called for its side effect: Has marks the attribute as read, which keeps CheckAllRead from
  // reporting it.
  props.Has("template");  // read by the builder
  if (props.Has("name")) p_node->SetName(props.String("name"));
  if (props.Has("pos")) p_node->SetLocalPosition(props.Vector("pos"));
  if (props.Has("scale")) p_node->SetLocalScale(props.Vector("scale", {1, 1}));
  if (props.Has("rot")) p_node->SetLocalRotation(props.Float("rot"));
  if (props.Has("active")) p_node->SetActive(props.Bool("active", true));
  CheckAllRead(props, p_errors);
}

// Bind and Load draw on the same Props, and the check must come after both, since an attribute
// counts as read only once it has been asked for.
void LoadComponent(const PendingLoad& p_load, std::vector<std::string>& p_errors) {
  const Props props(p_load.element, p_load.component->node(), p_load.path);
  Fields fields = Fields::Loader(props, p_errors);
  p_load.component->Bind(fields);
  p_load.component->Load(props);
  CheckAllRead(props, p_errors);
}

// Turns "sky::Foo" into "Foo" for messages. If demangling fails, the raw type name is used. The
// demangled buffer is allocated with malloc, hence the free once it has been copied.
std::string TypeName(const std::type_info& p_type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(p_type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : p_type.name();
  std::free(readable);
  if (name.rfind("sky::", 0) == 0) name.erase(0, 5);
  return name;
}

}  // namespace

// Collects loads and errors while the tree is made. Loading waits until every node exists, so a
// reference such as "../Shadow" can reach a node that comes later in the template.
struct TemplateBuilder {
  Scene& scene;
  std::vector<PendingLoad> loads;
  std::vector<std::string> errors;

  // An element with a template attribute first builds that template's root in its own place, then
  // adds its own attributes, children and components on top. Depth grows per include, not per
  // nested node. A null from a child needs no handling here, because the recorded error makes
  // Instantiate discard the whole tree.
  Node* Build(pugi::xml_node p_element, const std::string* p_path, Node* p_parent, int p_depth) {
    Node* node = nullptr;
    if (const char* included = p_element.attribute("template").value(); *included) {
      const Template* base = p_depth < kMaxTemplateDepth ? Resources::Instance().LoadTemplate(included) : nullptr;
      if (!base) {
        errors.push_back(fmt::format("{}: included template \"{}\" is missing or nested too deep", *p_path, included));
        return nullptr;
      }
      node = Build(base->root(), &base->path(), p_parent, p_depth + 1);
      if (!node) return nullptr;
    } else {
      node = scene.CreateNode("Node", p_parent);
    }
    ApplyNodeAttributes(node, p_element, p_path, errors);
    for (pugi::xml_node child : p_element.children()) {
      if (child.type() != pugi::node_element) continue;
      if (std::string_view(child.name()) == "Node") {
        Build(child, p_path, node, p_depth);
        continue;
      }
      auto factory = ComponentRegistry::Instance().Find(child.name());
      if (!factory) continue;  // checked when parsed
      Component* component = node->AddComponent(factory());
      loads.push_back({component, child, p_path});
    }
    return node;
  }
};

MissingService::MissingService(const std::type_info& p_type)
    : std::runtime_error(fmt::format("the scene has no {}: the boot did not provide it", TypeName(p_type))) {}

// The counter is shared by all scenes, so a kind of system has the same slot in each, and a scene
// that lacks some kinds has null gaps in _systems.
size_t Scene::NextSystemSlot() {
  static size_t next = 0;
  return next++;
}

Scene::Scene() : _root(std::make_unique<Node>(this, "")) {
  // The root has no parent to take its active state from, so it is set by hand.
  _root->_activeInHierarchy = true;
  _current = this;
  Time::Reset();
}

Scene::~Scene() {
  _closing = true;
  // Components go first, while the systems they unregister from still exist.
  TearDown(_root.get());
  _root->_children.clear();
  _components.clear();
  _updates.Clear();
  _lateUpdates.Clear();
  // Out of the list first, so a system going away finds none of the others.
  std::vector<std::unique_ptr<SceneSystem>> systems = std::move(_systems);
  _systems.clear();
  systems.clear();
  // A scene made later may already have taken over as the current one; that one stays.
  if (_current == this) _current = nullptr;
}

Node* Scene::CreateNode(std::string p_name, Node* p_parent) {
  if (!p_parent) p_parent = _root.get();
  auto node = std::make_unique<Node>(this, std::move(p_name));
  Node* raw = node.get();
  raw->_parent = p_parent;
  p_parent->_children.push_back(std::move(node));
  // Needs the parent link set above, since whether a node is active in the hierarchy depends on
  // its ancestors.
  raw->RefreshActive();
  return raw;
}

Node* Scene::Find(std::string_view p_path) const {
  if (!p_path.empty() && p_path.front() == '/') p_path.remove_prefix(1);
  return _root->Find(p_path);
}

// Only the outermost call clears _building and activates its tree, so an Instantiate made while
// another is loading doesn't end the building state early. Any error at all, even one misspelled
// attribute, gives null.
Node* Scene::Instantiate(const Template* p_template, Node* p_parent) {
  if (!p_template) return nullptr;
  if (!p_parent) p_parent = _root.get();
  const bool outer = !_building;
  _building = true;
  TemplateBuilder builder{*this, {}, {}};
  Node* made = builder.Build(p_template->root(), &p_template->path(), p_parent, 0);
  for (const PendingLoad& load : builder.loads) LoadComponent(load, builder.errors);
  if (!builder.errors.empty()) made = Discard(made, builder.errors);
  if (outer) {
    _building = false;
    if (made) made->RefreshActive();
  }
  return made;
}

Node* Scene::Discard(Node* p_made, const std::vector<std::string>& p_errors) {
  for (const std::string& error : p_errors) Log::Error("{}", error);
  if (!p_made) return nullptr;
  // Nothing of the tree has gone live yet, so it can go at once, before anyone sees it.
  p_made->_activeSelf = false;
  TearDown(p_made);
  std::unique_ptr<Node> owned;
  p_made->DetachFromParent(owned);
  return nullptr;
}

// Both bits start off; RefreshRuns turns them on once the component is live and started.
void Scene::Register(Component* p_component) {
  p_component->_slot = _components.size();
  if (p_component->hearsTriggerStay() || p_component->hearsTriggerEnterExit()) ++_triggerHearersAdded;
  _components.push_back(p_component);
  _updates.PushBack(false);
  _lateUpdates.PushBack(false);
}

void Scene::RefreshRuns(const Component& p_component) {
  // SIZE_MAX marks a component that holds no slot, such as one already retired, so there is no bit
  // to set.
  if (p_component._slot == SIZE_MAX) return;
  const uint8_t runs = p_component._live && p_component._started && !p_component._destroyed && !p_component._resting
                           ? p_component._runs
                           : 0;
  _updates.Set(p_component._slot, runs & Component::kRunsUpdate);
  _lateUpdates.Set(p_component._slot, runs & Component::kRunsLateUpdate);
}

// Brings a component in line with its node and its own flags, and does nothing if its live state
// hasn't changed. Awake runs once, when the node is first active, even if the component is
// disabled. Liveness is worked out after it, because Awake may change those flags.
void Scene::RefreshComponent(Component* p_component) {
  Component& c = *p_component;
  const bool nodeActive = c._node->_activeInHierarchy && !c._destroyed;
  if (nodeActive && !c._awoken) {
    c._awoken = true;
    c.Awake();
  }
  const bool live = c._node->_activeInHierarchy && c._enabled && !c._destroyed;
  if (live == c._live) return;
  c._live = live;
  RefreshRuns(c);
  if (live) {
    c.OnEnable();
    // _startQueued prevents a second entry when a component is switched off and on again before
    // its Start has run.
    if (!c._started && !c._startQueued) {
      c._startQueued = true;
      _pendingStarts.push_back(p_component);
    }
    return;
  }
  c.OnDisable();
  // Disabling just the component leaves its routines running; an inactive node or destruction
  // stops them.
  if (!c._node->_activeInHierarchy || c._destroyed) _scheduler.StopAll(p_component);
}

// The root can't be destroyed this way, and the flag keeps a repeated call from queueing the node
// twice.
void Scene::Destroy(Node* p_node) {
  if (!p_node || p_node == _root.get() || p_node->_destroyed) return;
  p_node->_destroyed = true;
  _destroyNodes.push_back(p_node);
}

void Scene::Destroy(Component* p_component) {
  if (!p_component || p_component->_destroyed) return;
  _destroyComponents.push_back(p_component);
}

void Scene::RunAt(FramePhase p_phase, SceneSystem* p_system) {
  _phases[static_cast<int>(p_phase)].push_back(p_system);
}

void Scene::RunPhase(FramePhase p_phase) {
  for (SceneSystem* system : _phases[static_cast<int>(p_phase)]) system->Run(p_phase);
}

void Scene::RunStarts() {
  // Starts may make components that want their Start too: run until none is left.
  for (size_t i = 0; i < _pendingStarts.size(); ++i) {
    Component* c = _pendingStarts[i];
    c->_startQueued = false;
    // A component switched off since it was queued is dropped, not kept waiting. With _startQueued
    // cleared, going live again queues it anew.
    if (!c->_live || c->_started || c->_destroyed) continue;
    // Set before Start so that RefreshRuns can switch on the update bits, which gives the
    // component its first Update in this same frame.
    c->_started = true;
    RefreshRuns(*c);
    c->Start();
  }
  _pendingStarts.clear();
}

void Scene::RunUpdates(bool p_late) {
  const size_t count = _components.size();  // made during this pass: first Update next frame
  const SlotBits& due = p_late ? _lateUpdates : _updates;
  due.ForEach(count, [this, p_late](size_t p_slot) {
    Component* c = _components[p_slot];
    // The bits are read as the pass goes, so a component that an earlier Update switched off is
    // passed over.
    if (!c || !c->_live || !c->_started) return;
    if (p_late) c->LateUpdate();
    else c->Update();
  });
}

// Starts run once per frame, ahead of contacts and updates, so a component enabled during Update
// gets its Start in the next frame.
void Scene::Step(float p_realDelta) {
  // A replay that plays gives the frame's step; a recorded run notes it.
  Time::BeginFrame(Input::Instance().FrameDelta(p_realDelta));
  Input::Instance().ApplyQueued();
  RunPhase(FramePhase::Input);
  RunStarts();
  RunPhase(FramePhase::Contacts);
  RunUpdates(false);
  RunPhase(FramePhase::Flights);
  _scheduler.RunDue();
  RunPhase(FramePhase::Tweens);
  RunUpdates(true);
  if (_drawing) RunPhase(FramePhase::Draw);
  _scheduler.RunEndOfFrame();
  FlushDestroyed();
}

// Ends a component's part in the scene without freeing it; the caller does that. A second call
// returns at once because the slot is gone. OnDisable comes through RefreshComponent if it was
// live, and OnDestroy follows only if Awake ever ran.
void Scene::Retire(Component& p_component) {
  if (p_component._slot == SIZE_MAX) return;
  p_component._destroyed = true;
  RefreshComponent(&p_component);
  // Still needed after RefreshComponent, which returns early for a component that was already
  // disabled but may have routines running.
  _scheduler.StopAll(&p_component);
  _scheduler.CancelAllInvokes(&p_component);
  if (p_component._awoken) p_component.OnDestroy();
  std::erase_if(_services, [&p_component](const auto& p_entry) { return p_entry.second.owner == &p_component; });
  if (p_component._startQueued) std::erase(_pendingStarts, &p_component);
  // Emptied rather than erased, so the slots of all later components stay valid, even in the
  // middle of a pass.
  _components[p_component._slot] = nullptr;
  _updates.Set(p_component._slot, false);
  _lateUpdates.Set(p_component._slot, false);
  ++_vacant;
  p_component._slot = SIZE_MAX;
}

// Retires the components of a whole subtree but frees nothing. The loops go by index, so a list
// that grows during a callback doesn't break them.
void Scene::TearDown(Node* p_node) {
  // Children first, then this node's components.
  for (size_t i = 0; i < p_node->_children.size(); ++i) TearDown(p_node->_children[i].get());
  for (size_t i = 0; i < p_node->_components.size(); ++i) Retire(*p_node->_components[i]);
  for (auto& system : _systems)
    if (system) system->OnNodeDestroyed(p_node);
}

void Scene::FlushDestroyed() {
  while (!_destroyComponents.empty() || !_destroyNodes.empty()) {
    std::vector<Component*> components;
    // Swapped out so that a Destroy made from OnDisable or OnDestroy lands in a fresh list, which
    // the outer loop then picks up.
    components.swap(_destroyComponents);
    for (Component* c : components) {
      if (c->_slot == SIZE_MAX) continue;
      Retire(*c);
      if (c->hearsTriggerStay()) --c->_node->_stayHearers;
      if (c->hearsTriggerEnterExit()) --c->_node->_enterExitHearers;
      std::erase_if(c->_node->_components, [c](const auto& owned) { return owned.get() == c; });
    }
    std::vector<Node*> nodes;
    nodes.swap(_destroyNodes);
    // A node whose ancestor is also going is freed with it; decided before anything is freed.
    std::vector<Node*> tops;
    // With A, A/B and C queued, only A and C are kept, and B goes along with A.
    for (Node* node : nodes)
      if (std::none_of(nodes.begin(), nodes.end(), [node](Node* o) { return o != node && node->IsChildOf(o); }))
        tops.push_back(node);
    for (Node* node : tops) {
      node->_activeSelf = false;
      node->RefreshActive();
      TearDown(node);
      std::unique_ptr<Node> owned;
      node->DetachFromParent(owned);
    }
  }
  // Compacts only when over a quarter of the slots are empty: 100 empty of 300 does it (400 >
  // 300), 100 of 500 doesn't.
  if (_vacant > 64 && _vacant * 4 > _components.size()) CompactComponents();
}

// Closes the gaps while keeping creation order: A, null, C becomes A, C, with C moving from slot 2
// to 1. As out never passes i, each bit is read before it can be overwritten. Slots change here,
// so it must not run during an update pass.
void Scene::CompactComponents() {
  size_t out = 0;
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i];
    if (!c) continue;
    c->_slot = out;
    _updates.Set(out, _updates.Test(i));
    _lateUpdates.Set(out, _lateUpdates.Test(i));
    _components[out++] = c;
  }
  _components.resize(out);
  _updates.Shrink(out);
  _lateUpdates.Shrink(out);
  _vacant = 0;
}

}  // namespace sky
