#pragma once
// Walks the buttons of whatever screen is on top with keys or a gamepad: Tab / Shift+Tab in
// reading order, the arrows and the d-pad to the nearest button in that direction, Enter, Space
// or the pad's A to press the focused one (a click at its centre, so it does exactly what a click
// does). Only buttons a click could reach count: those under a dimmed layer or a dialog don't.
// A ring node follows the focused button while the keyboard or a pad is in use. The game switches
// the walking off while the d-pad steers the ship.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace sky {

class RectTransform;

class FocusNavigator : public Component {
 public:
  enum class Move { Next, Previous, Up, Down, Left, Right };

  /// The ring drawn around the focused button (a UI node under this one, drawn last).
  Node* ring = nullptr;

  /// Whether the keys and the d-pad walk the buttons now.
  void SetWalking(bool p_walking) { _walking = p_walking; }
  bool walking() const { return _walking; }

  /// The buttons a click reaches now, in reading order (top to bottom, then left to right).
  std::vector<Node*> Reachable();
  Node* focused() const { return _focused; }
  /// Focuses p_node (null: nothing).
  void Focus(Node* p_node) { _focused = p_node; }
  /// Moves the focus; with nothing focused, the first reachable button takes it.
  void Walk(Move p_move);
  /// Presses the focused button as a click at its centre would; false with nothing focused.
  bool Press();
  /// A click at the centre of p_node, delivered in the next frame's input step.
  static void Click(const Node* p_node);

  void Update() override;
  void LateUpdate() override;
  void Bind(Fields& p_fields) override;

 private:
  /// The reachable button nearest p_from in direction p_direction, or null.
  Node* Nearest(const std::vector<Node*>& p_reachable, Node* p_from, Vec2 p_direction) const;
  bool IsReachable(Node* p_node);
  void Collect(Node* p_node, std::vector<Node*>& p_out);
  void PlaceRing();

  Node* _focused = nullptr;
  bool _walking = true;
};

}  // namespace sky
