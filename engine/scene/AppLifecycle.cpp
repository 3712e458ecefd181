/*
 * Keeps the process-wide focus and pause flags and passes each reported event to the subscribed
 * listeners.
 */
#include "engine/scene/AppLifecycle.h"

namespace sky {

AppLifecycle& AppLifecycle::Instance() {
  static AppLifecycle lifecycle;
  return lifecycle;
}

int AppLifecycle::Subscribe(Listener p_listener) {
  _listeners.push_back({_nextId, std::move(p_listener)});
  return _nextId++;
}

void AppLifecycle::Unsubscribe(int p_id) {
  std::erase_if(_listeners, [p_id](const Entry& e) { return e.id == p_id; });
}

void AppLifecycle::Report(AppEvent p_event) {
  // Flags change before the listeners run, so focused() and paused() already give the new state
  // inside a callback.
  if (p_event == AppEvent::FocusLost) _focused = false;
  if (p_event == AppEvent::FocusGained) _focused = true;
  if (p_event == AppEvent::Paused) _paused = true;
  if (p_event == AppEvent::Resumed) _paused = false;
  // A listener may unsubscribe (itself or another) while this runs: walk a copy.
  const std::vector<Entry> listeners = _listeners;
  // A listener removed during this loop still hears this event.
  for (const Entry& e : listeners) e.listener(p_event);
}

}  // namespace sky
