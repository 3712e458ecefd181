#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace sky {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;

}  // namespace

// The parent's matrix calls this with the child's local one, so p_local is applied to a point
// first. A parent scaled by 2 at (10, 0) and a child at (3, 0) give tx = 2 * 3 + 10 = 16.
Node::Affine Node::Affine::Then(const Affine& p_local) const {
  Affine r;
  r.a = a * p_local.a + c * p_local.b;
  r.b = b * p_local.a + d * p_local.b;
  r.c = a * p_local.c + c * p_local.d;
  r.d = b * p_local.c + d * p_local.d;
  r.tx = a * p_local.tx + c * p_local.ty + tx;
  r.ty = b * p_local.tx + d * p_local.ty + ty;
  return r;
}

Vec2 Node::Affine::InverseApply(Vec2 p) const {
  const float det = a * d - b * c;
  // A scale of 0 on an axis leaves the matrix without an inverse, so a default Vec2 comes back
  // instead of a division by zero.
  if (std::fabs(det) < 1e-12f) return {};
  const float x = p.x - tx, y = p.y - ty;
  return {(d * x - c * y) / det, (-b * x + a * y) / det};
}

Node::Node(Scene* p_scene, std::string p_name) : _scene(p_scene), _name(std::move(p_name)) {}

Node::~Node() = default;

bool Node::Alive(const Component* p_component) { return !p_component->_destroyed; }

void Node::SetActive(bool p_active) {
  if (_activeSelf == p_active) return;
  _activeSelf = p_active;
  RefreshActive();
}

void Node::RefreshActive() {
  // A node without a parent counts as inactive, so the scene sets the root's flag itself. While a
  // template is being built the result is also false, which holds back Awake and OnEnable until
  // Scene::Instantiate() refreshes the finished tree.
  const bool active = _activeSelf && _parent && _parent->_activeInHierarchy && !_scene->building();
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  // By index: a component's OnEnable or OnDisable may add components or children.
  for (size_t i = 0; i < _components.size(); ++i) _scene->RefreshComponent(_components[i].get());
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
}

Node* Node::GetChild(int p_index) const {
  if (p_index < 0 || p_index >= childCount()) return nullptr;
  return _children[static_cast<size_t>(p_index)].get();
}

Node* Node::FindChild(std::string_view p_name) const {
  // A node waiting to be destroyed is passed over, so a new sibling with the same name is found in
  // its place.
  for (const auto& child : _children)
    if (child->_name == p_name && !child->_destroyed) return child.get();
  return nullptr;
}

Node* Node::Find(std::string_view p_path) const {
  const Node* at = this;
  // Takes one part per turn: "../Shadow" goes to the parent, then to its child Shadow. Empty parts
  // and "." stay put, an empty path gives this node, and ".." above the root ends in null.
  while (at && !p_path.empty()) {
    const size_t slash = p_path.find('/');
    const std::string_view part = p_path.substr(0, slash);
    if (part == "..") at = at->_parent;
    else if (!part.empty() && part != ".") at = at->FindChild(part);
    p_path = slash == std::string_view::npos ? std::string_view{} : p_path.substr(slash + 1);
  }
  return const_cast<Node*>(at);
}

int Node::GetSiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int p_index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const int from = GetSiblingIndex();
  const int last = static_cast<int>(siblings.size()) - 1;
  const int to = p_index < 0 || p_index > last ? last : p_index;
  if (from == to) return;
  std::unique_ptr<Node> self = std::move(siblings[static_cast<size_t>(from)]);
  // The index counts in the finished order: in A B C D, moving A to 2 erases it first, then
  // inserts into B C D at 2, giving B C A D.
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
}

std::string Node::Path() const {
  if (!_parent) return {};
  const std::string above = _parent->Path();
  return above.empty() ? _name : above + "/" + _name;
}

bool Node::IsChildOf(const Node* p_ancestor) const {
  for (const Node* n = this; n; n = n->_parent)
    if (n == p_ancestor) return true;
  return false;
}

void Node::DetachFromParent(std::unique_ptr<Node>& p_out) {
  auto& siblings = _parent->_children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
  // Ownership passes to p_out before the empty entry is erased, so the node outlives its place in
  // the list. The node must have a parent.
  p_out = std::move(*it);
  siblings.erase(it);
  _parent = nullptr;
}

void Node::SetParent(Node* p_parent, bool p_worldPositionStays) {
  if (!p_parent) p_parent = _scene->root();
  if (!_parent || p_parent == _parent || p_parent->IsChildOf(this)) return;  // the root stays
  // Read before the detach, because these go through the old parent's matrix.
  const Vec2 worldPosition = position();
  const float worldRotation = rotation();
  const Vec2 worldScale = lossyScale();
  std::unique_ptr<Node> self;
  DetachFromParent(self);
  _parent = p_parent;
  p_parent->_children.push_back(std::move(self));
  if (p_worldPositionStays) {
    const Vec2 parentScale = p_parent->lossyScale();
    _localRotation = worldRotation - p_parent->rotation();
    _localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
    MarkDirty();
    SetPosition(worldPosition);
  } else {
    MarkDirty();
  }
  RefreshActive();
}

void Node::MarkDirty(bool p_linear) {
  // A dirty node's descendants are always dirty too, and so are their turns and scales when its
  // own are, so a node already dirty enough stops the walk.
  if (_worldDirty && (_linearDirty || !p_linear)) return;
  _worldDirty = true;
  _linearDirty |= p_linear;
  for (auto& child : _children) child->MarkDirty(p_linear);
}

const Node::Affine& Node::RefreshWorld() const {
  _worldDirty = false;
  // The turn and scale have a function of their own, so this common path stays small.
  if (_linearDirty) return RefreshWholeWorld();
  // Only moved (a bullet in flight, say): the same sums as the whole, for the translation alone.
  if (!_parent) {
    _world.tx = _localPosition.x;
    _world.ty = _localPosition.y;
    return _world;
  }
  const Affine& up = _parent->World();
  _world.tx = up.a * _localPosition.x + up.c * _localPosition.y + up.tx;
  _world.ty = up.b * _localPosition.x + up.d * _localPosition.y + up.ty;
  return _world;
}

const Node::Affine& Node::RefreshWholeWorld() const {
  _linearDirty = false;
  ++_linearVersion;
  // Compared bit for bit, so -0 keeps its own sine (memcmp: the browser's library has no bit_cast).
  if (std::memcmp(&_localRotation, &_turnedBy, sizeof(float)) != 0) {
    const float r = _localRotation / kRadToDeg;
    _cos = std::cos(r);
    _sin = std::sin(r);
    _turnedBy = _localRotation;
  }
  const float cs = _cos, sn = _sin;
  Affine local;
  local.a = cs * _localScale.x;
  local.b = sn * _localScale.x;
  local.c = -sn * _localScale.y;
  local.d = cs * _localScale.y;
  local.tx = _localPosition.x;
  local.ty = _localPosition.y;
  _world = _parent ? _parent->World().Then(local) : local;
  return _world;
}

// Setting what is already there (an animation holding its last key, say) leaves the world
// transforms of the node and everything under it as they are. Compared bit for bit, as -0 is not 0
// to a sine.
void Node::SetLocalPosition(Vec2 p_position) {
  if (std::memcmp(&_localPosition, &p_position, sizeof(Vec2)) == 0) return;
  _localPosition = p_position;
  _worldDirty = false;  // force the walk: children may be clean
  MarkDirty(false);
}

void Node::SetLocalScale(Vec2 p_scale) {
  if (std::memcmp(&_localScale, &p_scale, sizeof(Vec2)) == 0) return;
  _localScale = p_scale;
  _worldDirty = false;
  MarkDirty();
}

void Node::SetLocalRotation(float p_degrees) {
  if (std::memcmp(&_localRotation, &p_degrees, sizeof(float)) == 0) return;
  _localRotation = p_degrees;
  _worldDirty = false;
  MarkDirty();
}

Vec2 Node::position() const {
  const Affine& w = World();
  return {w.tx, w.ty};
}

void Node::SetPosition(Vec2 p_world) {
  SetLocalPosition(_parent ? _parent->World().InverseApply(p_world) : p_world);
}

float Node::rotation() const {
  const Affine& w = World();
  return std::atan2(w.b, w.a) * kRadToDeg;
}

void Node::SetRotation(float p_worldDegrees) {
  SetLocalRotation(_parent ? p_worldDegrees - _parent->rotation() : p_worldDegrees);
}

Vec2 Node::lossyScale() const {
  const Affine& w = World();
  const float sx = std::sqrt(w.a * w.a + w.b * w.b);
  const float sy = std::sqrt(w.c * w.c + w.d * w.d);
  // A mirrored node keeps its sign on x, as its own scale says.
  const float det = w.a * w.d - w.b * w.c;
  return {det < 0 ? -sx : sx, sy};
}

Vec2 Node::up() const { return World().ApplyVector({0, 1}).Normalized(); }
Vec2 Node::right() const { return World().ApplyVector({1, 0}).Normalized(); }
Vec2 Node::InverseTransformPoint(Vec2 p_world) const { return World().InverseApply(p_world); }

Component* Node::AddComponent(std::unique_ptr<Component> p_component) {
  Component* component = p_component.get();
  component->_node = this;
  if (component->hearsTriggerStay()) ++_stayHearers;
  if (component->hearsTriggerEnterExit()) ++_enterExitHearers;
  _components.push_back(std::move(p_component));
  _scene->Register(component);
  _scene->RefreshComponent(component);
  return component;
}

}  // namespace sky
