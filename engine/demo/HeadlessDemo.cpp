/*
 * Builds a two-node scene in code and moves its marker towards the touch, scaling each step by the
 * frame time so the speed holds at any frame rate.
 */
#include "engine/demo/HeadlessDemo.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Input.h"
#include "engine/scene/Report.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace sky {

void HeadlessDemo::Register() { ComponentRegistry::Instance().Add<HeadlessDemo>("HeadlessDemo"); }

void HeadlessDemo::Build(Scene& p_scene) {
  Node* root = p_scene.CreateNode("Demo");
  Node* marker = p_scene.CreateNode("Marker", root);
  marker->SetPosition({0.0f, -6.0f});
  marker->AddComponent<HeadlessDemo>();
}

void HeadlessDemo::Update() {
  const Input& input = Input::Instance();
  if (input.touchBegan()) ++_touches;
  if (!input.touching()) return;
  const Vec2 to = input.touchPosition() - node()->position();
  const float step = _speed * Time::deltaTime();
  // Within one step's reach it lands exactly on the touch, so it neither overshoots nor normalises
  // a zero vector. A frame of 0.1 s at speed 6 reaches 0.6 units.
  node()->SetPosition(to.Length() <= step ? input.touchPosition() : node()->position() + to.Normalized() * step);
}

void HeadlessDemo::Describe(Report& p_report) const { p_report.Add("touches", _touches); }

}  // namespace sky
