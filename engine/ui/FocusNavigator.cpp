/*
 * Turns key and pad presses into focus moves and clicks. While walking is on, Update first drops a
 * focus that a click no longer reaches, then lets Walk move it, then presses; LateUpdate lays the
 * ring around whatever ended up focused. Walk gathers the reachable buttons afresh for each move,
 * so the screens may change between moves. A press goes out as queued pointer events, not as a
 * call on the button.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"

namespace sky {
namespace {

// The ring stands this far (UI units) outside the button it surrounds.
constexpr float kRingMargin = 14.0f;

bool IsWithin(const Node* p_node, const Node* p_ancestor) {
  for (const Node* at = p_node; at; at = at->parent())
    if (at == p_ancestor) return true;
  return false;
}

Vec2 Center(const Node* p_node) { return RectTransform::ClickPoint(p_node); }

}  // namespace

void FocusNavigator::Collect(Node* p_node, std::vector<Node*>& p_out) {
  // An inactive node cuts off its whole subtree, and the ring is never a candidate itself.
  if (!p_node->activeSelf() || p_node == ring) return;
  for (const auto& owned : p_node->components())
    if (const auto* selectable = KindCast<const Selectable>(owned.get()); selectable && selectable->IsInteractable()) {
      p_out.push_back(p_node);
      // One entry per node, however many selectables it carries; its children are still searched.
      break;
    }
  for (int i = 0; i < p_node->childCount(); ++i) Collect(p_node->GetChild(i), p_out);
}

bool FocusNavigator::IsReachable(Node* p_node) {
  // What a click at its centre would hit must be the button or something on it.
  Node* hit = scene().System<UiInput>().Raycast(Center(p_node));
  // A label on the button counts as the button, while a hit on a layer covering its centre, or no
  // hit, rules it out.
  return hit && IsWithin(hit, p_node);
}

std::vector<Node*> FocusNavigator::Reachable() {
  std::vector<Node*> found;
  Collect(node(), found);
  std::erase_if(found, [this](Node* p_node) { return !IsReachable(p_node); });
  // Rows a little apart in height still read as one row.
  std::stable_sort(found.begin(), found.end(), [](const Node* a, const Node* b) {
    const Vec2 pa = Center(a), pb = Center(b);
    if (std::fabs(pa.y - pb.y) > 0.3f) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  return found;
}

// Scores each candidate by its distance along the direction plus twice its distance to the side,
// lowest winning. Going right, an offset of (3, 0) scores 3 and beats the closer (1, 2), which
// scores 1 + 4 = 5. On a tie the earlier in reading order stays.
Node* FocusNavigator::Nearest(const std::vector<Node*>& p_reachable, Node* p_from, Vec2 p_direction) const {
  const Vec2 from = Center(p_from);
  Node* best = nullptr;
  float bestScore = 0.0f;
  for (Node* candidate : p_reachable) {
    if (candidate == p_from) continue;
    const Vec2 offset = Center(candidate) - from;
    const float along = offset.x * p_direction.x + offset.y * p_direction.y;
    // Leaves out what lies behind or merely level with the start.
    if (along <= 0.01f) continue;
    const float across = std::fabs(offset.x * p_direction.y - offset.y * p_direction.x);
    // Straight ahead beats nearer but far to the side.
    const float score = along + 2.0f * across;
    if (!best || score < bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

void FocusNavigator::Walk(Move p_move) {
  const std::vector<Node*> reachable = Reachable();
  if (reachable.empty()) {
    _focused = nullptr;
    return;
  }
  const auto at = std::find(reachable.begin(), reachable.end(), _focused);
  // Covers no focus as well as one that became unreachable; the move is spent on taking the first
  // button, whatever its direction.
  if (at == reachable.end()) {
    _focused = reachable.front();
    return;
  }
  const size_t index = static_cast<size_t>(at - reachable.begin());
  Node* next = nullptr;
  switch (p_move) {
    case Move::Next: next = reachable[(index + 1) % reachable.size()]; break;
    // The size is added before subtracting because the index is unsigned: from 0 of 3, (0 + 3 - 1)
    // % 3 gives 2, the last.
    case Move::Previous: next = reachable[(index + reachable.size() - 1) % reachable.size()]; break;
    case Move::Up: next = Nearest(reachable, _focused, {0.0f, 1.0f}); break;
    case Move::Down: next = Nearest(reachable, _focused, {0.0f, -1.0f}); break;
    case Move::Left: next = Nearest(reachable, _focused, {-1.0f, 0.0f}); break;
    case Move::Right: next = Nearest(reachable, _focused, {1.0f, 0.0f}); break;
  }
  // With nothing in that direction the focus stays put, so arrows stop at the edge where Tab wraps
  // around.
  if (next) _focused = next;
}

bool FocusNavigator::Press() {
  if (!_focused || !IsReachable(_focused)) return false;
  Click(_focused);
  return true;
}

void FocusNavigator::Click(const Node* p_node) {
  const Vec2 at = Center(p_node);
  Input::Instance().Push({PointerEvent::Type::Down, at});
  Input::Instance().Push({PointerEvent::Type::Up, at});
}

void FocusNavigator::Update() {
  if (!_walking) return;
  if (_focused && (!_focused->activeInHierarchy() || !IsReachable(_focused))) _focused = nullptr;
  const Input& input = Input::Instance();
  auto pressed = [&input](const char* a, const char* b) { return input.GetKeyDown(a) || input.GetKeyDown(b); };
  if (input.GetKeyDown("tab")) Walk(input.GetKey("left shift") || input.GetKey("right shift") ? Move::Previous : Move::Next);
  if (pressed("up", "pad_up")) Walk(Move::Up);
  if (pressed("down", "pad_down")) Walk(Move::Down);
  if (pressed("left", "pad_left")) Walk(Move::Left);
  if (pressed("right", "pad_right")) Walk(Move::Right);
  // Comes after the moves, so a move and a press in the same frame press the newly focused button.
  if (pressed("return", "space") || input.GetKeyDown("pad_a")) Press();
}

void FocusNavigator::LateUpdate() { PlaceRing(); }

void FocusNavigator::PlaceRing() {
  const Input::Device device = Input::Instance().lastDevice();
  const bool keys = device == Input::Device::Keyboard || device == Input::Device::Gamepad;
  // Using another device hides the ring but keeps the focus, so the keys carry on from the same
  // button.
  const bool show = _walking && keys && _focused;
  if (ring->activeSelf() != show) ring->SetActive(show);
  if (!show) return;
  Vec2 corners[4];
  const auto* rect = _focused->GetComponent<RectTransform>();
  auto* ringRect = ring->GetComponent<RectTransform>();
  if (!rect || !ringRect) return;
  rect->GetWorldCorners(corners);
  // Corners are in world units but the ring's size is in its parent's, hence the division. At a
  // parent scale of 0.01, a button 2 wide gives 2 / 0.01 + 28 = 228.
  const Vec2 scale = ring->parent() ? ring->parent()->lossyScale() : Vec2{1.0f, 1.0f};
  const Vec2 size = corners[2] - corners[0];
  ring->SetPosition((corners[0] + corners[2]) * 0.5f);
  ringRect->SetSize({size.x / scale.x + 2.0f * kRingMargin, size.y / scale.y + 2.0f * kRingMargin});
  ring->SetSiblingIndex(-1);  // drawn over the screens
}

void FocusNavigator::Bind(Fields& p_fields) {
  p_fields.Ref("ring", ring);
  p_fields.Show("focused", [this] { return _focused ? _focused->Path() : std::string(); });
  p_fields.Show("walking", [this] { return _walking; });
}

}  // namespace sky
