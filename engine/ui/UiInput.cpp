/*
 * Turns each pointer event into calls on the handlers of scene nodes. Handle raycasts and updates
 * hover before it runs the press step, so Down, Move and Up read the same hit from _data.target.
 * Receiver climbs from that hit to the nearest node with a live handler, and Send calls the live
 * handlers on that one node. The press and drag nodes are picked at the press, so a drag goes to
 * its node wherever the pointer moves.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicIndex.h"

namespace sky {

// Collects raycast targets in the order the render walk visits them; it holds the vector by
// reference, so the vector must outlive it.
class UiInput::Collector : public DrawVisitor {
 public:
  explicit Collector(std::vector<Candidate>& p_out) : _out(p_out) {}
  void Visit(const DrawVisit& p_visit) override {
    const auto* graphic = KindCast<const Graphic>(p_visit.component);
    if (!graphic || !graphic->raycastTarget()) return;
    Candidate c{graphic, p_visit.order, static_cast<uint32_t>(_out.size()), p_visit.clip != nullptr, {}, {}};
    if (p_visit.clip) {
      c.clipMin = p_visit.clip->min;
      c.clipMax = p_visit.clip->max;
    }
    _out.push_back(c);
  }

 private:
  std::vector<Candidate>& _out;
};

UiInput::UiInput(Scene& p_scene) : _scene(p_scene) {
  _listening = this;
  Input::Instance().SetListener([this](const PointerEvent& p_event) { Handle(p_event); });
}

UiInput::~UiInput() {
  if (_listening != this) return;  // a newer scene's UI has the pointer now
  _listening = nullptr;
  Input::Instance().SetListener(nullptr);
}

// These raw pointers are kept between events, so a dying node has to be dropped here. _down stays
// set, and the coming release still ends the press, without a click.
void UiInput::OnNodeDestroyed(Node* p_node) {
  std::erase(_hovered, p_node);
  if (_press == p_node) _press = nullptr;
  if (_drag == p_node) {
    _drag = nullptr;
    _dragging = false;
  }
  if (_selected == p_node) _selected = nullptr;
}

Node* UiInput::Raycast(Vec2 p_world) {
  // Drawn the way the render walk would draw it: the highest order wins, then the last walked.
  const Graphic* best = nullptr;
  int bestOrder = 0;
  for (const Graphic* graphic : _scene.System<GraphicIndex>().live()) {
    if (!graphic->raycastTarget() || !graphic->Raycast(p_world)) continue;
    ClipRect clip;
    bool clipped = false;
    const int order = RenderSystem::PlacementOf(*graphic, *graphic, clip, clipped);
    if (clipped && !clip.Contains(p_world)) continue;
    // The order of live() doesn't matter: with a best of order 5, a graphic of order 3 is skipped,
    // and another of order 5 wins unless it is walked earlier.
    if (best && (order < bestOrder || (order == bestOrder && RenderSystem::WalkedBefore(*graphic, *best)))) continue;
    best = graphic;
    bestOrder = order;
  }
  return best ? best->node() : nullptr;
}

std::vector<Node*> UiInput::Targets() {
  _candidates.clear();
  Collector collector(_candidates);
  _scene.System<RenderSystem>().Walk(_scene.root(), collector);
  // Stability keeps walk order among equals: orders 2, 0, 2 become 0, then the two 2s as walked.
  std::stable_sort(_candidates.begin(), _candidates.end(),
                   [](const Candidate& p_a, const Candidate& p_b) { return p_a.order < p_b.order; });
  std::vector<Node*> nodes;
  nodes.reserve(_candidates.size());
  for (const Candidate& c : _candidates) nodes.push_back(c.graphic->node());
  return nodes;
}

template <typename F> void UiInput::Send(Node* p_node, F&& p_call) {
  if (!p_node) return;
  _handlers.clear();
  for (const auto& owned : p_node->components())
    if (auto* handler = KindCast<PointerHandler>(owned.get()); handler && owned->isActiveAndEnabled())
      _handlers.push_back(handler);
  // A handler may send more events (and refill _handlers): call from a copy of the few found.
  PointerHandler* found[8];
  // At most eight handlers of one node are called for an event.
  const size_t count = std::min(_handlers.size(), std::size(found));
  std::copy_n(_handlers.begin(), count, found);
  for (size_t i = 0; i < count; ++i) p_call(*found[i]);
}

// With p_drags, nodes that take no drags are passed over, so a press inside a scroll list can go
// to a cell's button while the list gets the drag.
Node* UiInput::Receiver(Node* p_hit, bool p_drags) {
  for (Node* n = p_hit; n; n = n->parent())
    for (const auto& owned : n->components()) {
      const auto* handler = KindCast<const PointerHandler>(owned.get());
      if (handler && owned->isActiveAndEnabled() && (!p_drags || handler->HandlesDrag())) return n;
    }
  return nullptr;
}

void UiInput::Handle(const PointerEvent& p_event) {
  // Must come before world is overwritten: moving from x 2 to 2.5 gives a delta of 0.5.
  _data.delta = p_event.world - _data.world;
  _data.world = p_event.world;
  _data.target = Raycast(p_event.world);
  Hover(_data.target);
  switch (p_event.type) {
    case PointerEvent::Type::Down: Down(); break;
    case PointerEvent::Type::Move: Move(); break;
    case PointerEvent::Type::Up: Up(); break;
  }
}

void UiInput::Hover(Node* p_hit) {
  // Every node with handlers from the target up is "in"; entering a child doesn't leave its parent.
  _hoverScratch.clear();
  for (Node* n = Receiver(p_hit, false); n; n = Receiver(n->parent(), false)) _hoverScratch.push_back(n);
  // Exits go out before enters, and only for the difference: moving between two siblings leaves
  // their parent untouched.
  for (Node* n : _hovered)
    if (std::find(_hoverScratch.begin(), _hoverScratch.end(), n) == _hoverScratch.end())
      Send(n, [this](PointerHandler& h) { h.OnPointerExit(_data); });
  for (Node* n : _hoverScratch)
    if (std::find(_hovered.begin(), _hovered.end(), n) == _hovered.end())
      Send(n, [this](PointerHandler& h) { h.OnPointerEnter(_data); });
  _hovered.swap(_hoverScratch);
}

void UiInput::Select(Node* p_node) {
  if (p_node == _selected) return;
  Send(_selected, [this](PointerHandler& h) { h.OnDeselect(_data); });
  // A press that finds no handler passes null, which clears the selection.
  _selected = p_node;
  Send(_selected, [this](PointerHandler& h) { h.OnSelect(_data); });
}

void UiInput::Down() {
  if (_down) {
    _clickable = false;  // a lost release (focus gone): finish the old press first, without a click
    Up();
  }
  _down = true;
  _dragging = false;
  _clickable = true;
  _data.pressWorld = _data.world;
  _data.dragging = false;
  _press = Receiver(_data.target, false);
  _drag = Receiver(_data.target, true);
  Send(_press, [this](PointerHandler& h) { h.OnPointerDown(_data); });
  Select(_press);
  Send(_drag, [this](PointerHandler& h) { h.OnInitializePotentialDrag(_data); });
}

void UiInput::Move() {
  if (!_down) return;
  // Measured from the press point, so small moves add up: steps of 0.04 one way start the drag at
  // the third, 0.12 away.
  if (!_dragging && _drag && Vec2::Distance(_data.world, _data.pressWorld) >= kDragThreshold) {
    _dragging = _data.dragging = true;
    Send(_drag, [this](PointerHandler& h) { h.OnBeginDrag(_data); });
    if (_press != _drag) {
      // The drag belongs to another node: the press ends here, without a click.
      Send(_press, [this](PointerHandler& h) { h.OnPointerUp(_data); });
      _press = nullptr;
      _clickable = false;
    }
  }
  if (_dragging) Send(_drag, [this](PointerHandler& h) { h.OnDrag(_data); });
}

void UiInput::Up() {
  if (!_down) return;
  Move();  // the release point may be a move too
  Node* released = Receiver(_data.target, false);
  Node* press = _press;
  Send(press, [this](PointerHandler& h) { h.OnPointerUp(_data); });
  // When one node has both press and drag, _clickable survives the drag, so a release over it
  // still clicks; _data.dragging is still true then.
  if (_clickable && press && released == press) Send(press, [this](PointerHandler& h) { h.OnPointerClick(_data); });
  if (_dragging) {
    Send(released, [this](PointerHandler& h) { h.OnDrop(_data); });
    Send(_drag, [this](PointerHandler& h) { h.OnEndDrag(_data); });
  }
  _down = _dragging = _clickable = false;
  _data.dragging = false;
  _press = _drag = nullptr;
}

}  // namespace sky
