#pragma once
// What every screen does the same way: hangs click handlers on nodes, plays the click sound that
// every click starts with, and shows or hides the nodes a layout may lack.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/time/TimeSpan.h"
#include "game/config/StringId.h"

namespace sky {

class Text;

class ScreenWiring {
 public:
  static constexpr const char* kClickSound = "Sound_ui_dianji";

  /// Runs p_fn on every pointer click on p_node (nothing when p_node is null).
  static void OnClick(Node* p_node, std::function<void()> p_fn);
  /// Plays a sound by name through the scene's audio manager.
  static void PlaySound(std::string_view p_name);
  static void PlayClick() { PlaySound(kClickSound); }

  /// For the nodes a layout may lack (optional references): nothing without one.
  static void SetActive(Node* p_node, bool p_active) {
    if (p_node) p_node->SetActive(p_active);
  }
  static bool IsActive(const Node* p_node) { return p_node && p_node->activeSelf(); }
  /// Logs once per p_logged flag that p_node lacks p_what (a part the component finds for itself).
  static void ReportMissing(bool& p_logged, const Node& p_node, std::string_view p_what);
  /// The node a label sits on, whose parent is what a layout shows or hides.
  static Node* ParentOf(const Text& p_text);
  /// Row p_id (a StringId) of the string table in the device language.
  static std::string GetString(int p_id);
  /// Dollars as the screens show them: "$0.50".
  static std::string Dollars(float p_amount);
  /// A table text with its "{0}" replaced by p_arg (table texts are data, never a format).
  static std::string Format(std::string p_text, std::string_view p_arg);
  /// Time left as "hours:minutes:seconds", the hours counted whole (71:5:9), no zero padding.
  static std::string Countdown(const TimeSpan& p_left);
};

}  // namespace sky
