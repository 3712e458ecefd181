/*
 * Component's calls into its scene: switching and resting make the scene refresh its bookkeeping,
 * while timed routines and named calls go to the scene's scheduler with this component as their
 * owner. Nearly all of it reaches the scene through the node, so the component must be attached
 * first.
 */
#include "engine/scene/Component.h"

#include "engine/io/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace sky {

// Counts from 1, which leaves 0 to mean a component not made by MakeKind.
uint32_t NextKindNumber() {
  static uint32_t last = 0;
  return ++last;
}

void Component::SetEnabled(bool p_enabled) {
  if (_enabled == p_enabled) return;
  _enabled = p_enabled;
  scene().RefreshComponent(this);
}

// Leaves the enabled and live flags alone, so a resting component still counts as active.
void Component::SetResting(bool p_resting) {
  if (_resting == p_resting) return;
  _resting = p_resting;
  scene().RefreshRuns(*this);
}

CoroutineHandle Component::StartCoroutine(Task p_task) {
  // The caller gets an empty handle here, and the task is dropped without being started.
  if (!_node->activeInHierarchy() || _destroyed) {
    Log::Warning("{}: a timed routine can't start while the node is inactive", _node->Path());
    return {};
  }
  return scene().scheduler().Start(this, std::move(p_task));
}

void Component::StopCoroutine(CoroutineHandle p_handle) { scene().scheduler().Stop(p_handle); }
void Component::StopAllCoroutines() { scene().scheduler().StopAll(this); }

void Component::Invoke(std::string p_name, float p_delay, std::function<void()> p_fn) {
  scene().scheduler().Invoke(this, std::move(p_name), p_delay, -1.0, std::move(p_fn));
}

// A negative rate is how Invoke asks for a single call, so a rate of -2 is raised to 0 to keep the
// call repeating.
void Component::InvokeRepeating(std::string p_name, float p_delay, float p_rate, std::function<void()> p_fn) {
  scene().scheduler().Invoke(this, std::move(p_name), p_delay, p_rate < 0 ? 0.0 : p_rate, std::move(p_fn));
}

void Component::CancelInvoke(const std::string& p_name) { scene().scheduler().CancelInvoke(this, p_name); }
void Component::CancelInvoke() { scene().scheduler().CancelAllInvokes(this); }
bool Component::IsInvoking(const std::string& p_name) const { return _node->scene()->scheduler().IsInvoking(this, p_name); }

void Component::DescribeAll(Report& p_report) const {
  // Binding in report mode only reads the fields.
  Fields fields = Fields::Reporter(p_report);
  const_cast<Component*>(this)->Bind(fields);
  Describe(p_report);
}

}  // namespace sky
