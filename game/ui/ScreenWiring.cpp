/*
 * Small static helpers that keep no state of their own: clicks go through the node's
 * UiEventListener, while sounds and strings come from services of the current scene, so those need
 * a scene to be running.
 */
#include "game/ui/ScreenWiring.h"

#include <fmt/format.h>

#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/God.h"
#include "game/core/UiEventListener.h"
#include "game/fx/AudioManager.h"

namespace sky {

void ScreenWiring::OnClick(Node* p_node, std::function<void()> p_fn) {
  if (!p_node) return;
  if (UiEventListener* listener = UiEventListener::Get(p_node)) listener->onPointerClickNoParameter.Add(std::move(p_fn));
}

void ScreenWiring::PlaySound(std::string_view p_name) {
  Scene::Current()->Service<AudioManager>().Play(p_name);
}

void ScreenWiring::ReportMissing(bool& p_logged, const Node& p_node, std::string_view p_what) {
  if (p_logged) return;
  // The flag belongs to the caller, so each caller decides how often its message can repeat.
  p_logged = true;
  Log::Error("{}: no {}", p_node.Path(), p_what);
}

Node* ScreenWiring::ParentOf(const Text& p_text) { return p_text.node()->parent(); }

std::string ScreenWiring::GetString(int p_id) { return Scene::Current()->Service<God>().GetString(p_id); }

std::string ScreenWiring::Dollars(float p_amount) { return fmt::format("${:.2f}", p_amount); }

std::string ScreenWiring::Format(std::string p_text, std::string_view p_arg) {
  // The search resumes after the inserted text, so a p_arg that itself holds "{0}" cannot loop
  // forever.
  for (size_t at = p_text.find("{0}"); at != std::string::npos; at = p_text.find("{0}", at + p_arg.size()))
    p_text.replace(at, 3, p_arg);
  return p_text;
}

std::string ScreenWiring::Countdown(const TimeSpan& p_left) {
  // The cast drops the fraction: 2 days and 23.5 hours give 71 hours.
  return fmt::format("{}:{}:{}", static_cast<int64_t>(p_left.TotalHours()), p_left.Minutes(), p_left.Seconds());
}

}  // namespace sky
