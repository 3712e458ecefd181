#pragma once
// A scene with a screen canvas to put UI nodes on, a handler that writes down the pointer events
// it gets, and the touch driven through Input the way the backend drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace sky::test {

constexpr float kFrame = 1.0f / 60.0f;

class PointerLog : public Component, public PointerHandler {
 public:
  std::vector<std::string>* log = nullptr;
  bool drags = false;

  void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
  void OnPointerExit(const PointerEventData&) override { Note("exit"); }
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }
  void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
  void OnDrag(const PointerEventData&) override { Note("drag"); }
  void OnEndDrag(const PointerEventData&) override { Note("end"); }
  void OnDrop(const PointerEventData&) override { Note("drop"); }
  bool HandlesDrag() const override { return drags; }

 private:
  void Note(const char* p_what) {
    if (log) log->push_back(name() + "." + p_what);
  }
};

class UiScene {
 public:
  UiScene() {
    Input::Instance().Clear();
    canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
  }
  ~UiScene() { Input::Instance().Clear(); }

  /// An image of p_size UI units at UI position p_pos under p_parent (default: the canvas).
  Node* AddImage(const std::string& p_name, Vec2 p_pos, Vec2 p_size, Node* p_parent = nullptr) {
    Node* node = scene.CreateNode(p_name, p_parent ? p_parent : canvas);
    auto* rect = node->AddComponent<RectTransform>();
    rect->SetSizeDelta(p_size);
    rect->SetAnchoredPosition(p_pos);
    node->AddComponent<Image>();
    return node;
  }
  PointerLog* Listen(Node* p_node, std::vector<std::string>& p_log, bool p_drags = false) {
    auto* handler = p_node->AddComponent<PointerLog>();
    handler->log = &p_log;
    handler->drags = p_drags;
    return handler;
  }

  /// The world point of a canvas point (the canvas is 100 UI units to a world unit).
  static Vec2 World(Vec2 p_ui) { return p_ui / Canvas::kUnitsPerWorldUnit; }
  void Down(Vec2 p_ui) { Push(PointerEvent::Type::Down, p_ui); }
  void Move(Vec2 p_ui) { Push(PointerEvent::Type::Move, p_ui); }
  void Up(Vec2 p_ui) { Push(PointerEvent::Type::Up, p_ui); }
  void Click(Vec2 p_ui) {
    Down(p_ui);
    Up(p_ui);
  }

  Scene scene;
  Node* canvas = nullptr;

 private:
  void Push(PointerEvent::Type p_type, Vec2 p_ui) {
    Input::Instance().Push({p_type, World(p_ui)});
    scene.Step(kFrame);
  }
};

}  // namespace sky::test
