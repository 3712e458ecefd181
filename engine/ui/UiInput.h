#pragma once
// Delivers the primary touch to the UI: each pointer event raycasts to the topmost raycast target
// (highest sorting order, then last in tree order, inside its clips) and the handlers of the nodes
// above it get enter / exit, down / up / click, select, and the drag handler begin / drag / end /
// drop. Made by the first canvas; listens to Input for as long as the scene lives.
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerHandler.h"

namespace sky {

class Graphic;
class PointerHandler;

class UiInput : public SceneSystem {
 public:
  /// How far (world units) a press moves before it becomes a drag: 10 UI units.
  static constexpr float kDragThreshold = 0.1f;

  explicit UiInput(Scene& p_scene);
  ~UiInput() override;
  UiInput(const UiInput&) = delete;
  UiInput& operator=(const UiInput&) = delete;

  void Run(FramePhase) override {}
  void OnNodeDestroyed(Node* p_node) override;

  /// The topmost raycast target at p_world, or null.
  Node* Raycast(Vec2 p_world);
  /// Every raycast target drawn now, in drawing order: what a finger could land on (a target
  /// may be covered by a later one).
  std::vector<Node*> Targets();
  void Handle(const PointerEvent& p_event);

  Node* pressed() const { return _press; }
  Node* dragged() const { return _dragging ? _drag : nullptr; }
  Node* selected() const { return _selected; }

 private:
  struct Candidate {
    const Graphic* graphic;
    int order;
    uint32_t sequence;
    bool clipped;
    Vec2 clipMin, clipMax;
  };
  class Collector;

  void Hover(Node* p_hit);
  void Down();
  void Move();
  void Up();
  void Select(Node* p_node);
  static Node* Receiver(Node* p_hit, bool p_drags);
  template <typename F> void Send(Node* p_node, F&& p_call);

  static inline UiInput* _listening = nullptr;  // the one Input reports to: the newest scene's

  Scene& _scene;
  std::vector<Candidate> _candidates;
  std::vector<Node*> _hovered;
  std::vector<Node*> _hoverScratch;
  std::vector<PointerHandler*> _handlers;
  PointerEventData _data;
  Node* _press = nullptr;
  Node* _drag = nullptr;
  Node* _selected = nullptr;
  bool _down = false;
  bool _dragging = false;
  bool _clickable = false;
};

}  // namespace sky
