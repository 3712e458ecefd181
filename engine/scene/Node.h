#pragma once
// A node of the scene tree: a name, a place in the plane (position, scale, z rotation, relative
// to its parent), its children and the components that give it behaviour.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/KindCast.h"
#include "engine/scene/Vec2.h"

namespace sky {

class Component;
class Scene;

class Node {
 public:
  Node(Scene* p_scene, std::string p_name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& name() const { return _name; }
  void SetName(std::string p_name) { _name = std::move(p_name); }
  Scene* scene() const { return _scene; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool p_active);
  /// Destroy was asked for; the node goes at the end of the frame.
  bool destroyed() const { return _destroyed; }

  Node* parent() const { return _parent; }
  /// Moves the node under p_parent (null: the scene root) as its last child. With
  /// p_worldPositionStays the node keeps its world placement, else its local one.
  void SetParent(Node* p_parent, bool p_worldPositionStays = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  Node* GetChild(int p_index) const;
  Node* FindChild(std::string_view p_name) const;
  /// A descendant by a path of child names ("a/b/c"), or null.
  Node* Find(std::string_view p_path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int p_index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  /// The path from the scene root ("Canvas/View_main/bt_start").
  std::string Path() const;
  bool IsChildOf(const Node* p_ancestor) const;

  Vec2 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vec2 p_position);
  Vec2 localScale() const { return _localScale; }
  void SetLocalScale(Vec2 p_scale);
  void SetLocalScale(float p_scale) { SetLocalScale({p_scale, p_scale}); }
  /// Degrees, counter-clockwise.
  float localRotation() const { return _localRotation; }
  void SetLocalRotation(float p_degrees);

  Vec2 position() const;
  void SetPosition(Vec2 p_world);
  float rotation() const;
  void SetRotation(float p_worldDegrees);
  /// The world scale along the node's own axes.
  Vec2 lossyScale() const;
  Vec2 up() const;
  Vec2 right() const;
  Vec2 TransformPoint(Vec2 p_local) const { return World().Apply(p_local); }
  Vec2 InverseTransformPoint(Vec2 p_world) const;
  Vec2 TransformVector(Vec2 p_local) const { return World().ApplyVector(p_local); }

  template <typename T, typename... Args> T* AddComponent(Args&&... p_args) {
    return static_cast<T*>(AddComponent(T::template MakeKind<T>(std::forward<Args>(p_args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> p_component);
  template <typename T> T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* hit = KindCast<T>(c.get()); hit && Alive(c.get())) return hit;
    return nullptr;
  }
  template <typename T> void GetComponents(std::vector<T*>& p_out) const {
    for (const auto& c : _components)
      if (auto* hit = KindCast<T>(c.get()); hit && Alive(c.get())) p_out.push_back(hit);
  }
  /// The first T on this node or below (depth first); inactive nodes only when asked.
  template <typename T> T* GetComponentInChildren(bool p_includeInactive = false) const {
    if (!p_includeInactive && !_activeInHierarchy) return nullptr;
    if (T* hit = GetComponent<T>()) return hit;
    for (const auto& child : _children)
      if (T* hit = child->GetComponentInChildren<T>(p_includeInactive)) return hit;
    return nullptr;
  }
  template <typename T> void GetComponentsInChildren(std::vector<T*>& p_out, bool p_includeInactive = false) const {
    if (!p_includeInactive && !_activeInHierarchy) return;
    GetComponents(p_out);
    for (const auto& child : _children) child->GetComponentsInChildren(p_out, p_includeInactive);
  }
  template <typename T> T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->_parent)
      if (T* hit = n->GetComponent<T>()) return hit;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
  /// Whether a component here handles trigger stays: most colliders' nodes have none, and the
  /// contacts skip them without looking at each component.
  bool hearsTriggerStay() const { return _stayHearers > 0; }
  /// The same for enters and exits.
  bool hearsTriggerEnterExit() const { return _enterExitHearers > 0; }

  struct Affine {  // columns (a, b) and (c, d), translation (tx, ty)
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    Affine Then(const Affine& p_local) const;
    Vec2 InverseApply(Vec2 p) const;
  };
  /// The world transform, for a caller that applies it several times (a collider placing its
  /// shape). Read for every collider and sprite each frame: the clean case stays inline.
  const Affine& World() const { return _worldDirty ? RefreshWorld() : _world; }
  /// Changes whenever the turn and scale part of World() is worked out again (never 0), so what
  /// depends on it alone can be kept meanwhile. Read after World().
  uint64_t worldLinearVersion() const { return _linearVersion; }

 private:
  friend class Scene;

  static bool Alive(const Component* p_component);
  const Affine& RefreshWorld() const;
  [[gnu::noinline]] const Affine& RefreshWholeWorld() const;
  /// The world transforms here and below are to be worked out again: with p_linear their turns
  /// and scales too, else only where they sit.
  void MarkDirty(bool p_linear = true);
  void RefreshActive();
  void DetachFromParent(std::unique_ptr<Node>& p_out);

  Scene* _scene;
  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  uint32_t _stayHearers = 0;  // components above that handle trigger stays
  uint32_t _enterExitHearers = 0;  // and enters or exits
  Vec2 _localPosition{};
  Vec2 _localScale{1.0f, 1.0f};
  float _localRotation = 0.0f;
  mutable Affine _world{};
  // The cosine and sine of the local rotation, kept while it stays the same: most nodes move
  // without turning.
  mutable float _turnedBy = 0.0f, _cos = 1.0f, _sin = 0.0f;
  mutable bool _worldDirty = true;
  mutable bool _linearDirty = true;  // the turn and scale part of _world too
  mutable uint64_t _linearVersion = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyed = false;
};

}  // namespace sky
