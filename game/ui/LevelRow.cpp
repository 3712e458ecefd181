/*
 * Fills the three number labels from a single level and places the box marker over one of them.
 */
#include "game/ui/LevelRow.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigLoadManager.h"
#include "game/ui/ScreenWiring.h"

namespace sky {

bool LevelRow::Exists(int p_level) { return ConfigLoadManager::levelConfig.JudgeHasData(p_level); }

void LevelRow::Draw(Text& p_last, Text& p_current, Text& p_next, Image& p_boxTag, int p_level) {
  p_current.SetText(std::to_string(p_level));
  p_last.SetText(std::to_string(p_level - 1));
  p_next.SetText(std::to_string(p_level + 1));
  // Hiding the parent takes whatever else sits under it along with the label.
  ScreenWiring::ParentOf(p_last)->SetActive(p_level != 1);
  ScreenWiring::ParentOf(p_next)->SetActive(Exists(p_level + 1));
  // Level 50 marks the current number, 49 the next; at 51 the marker is hidden where it last
  // stood.
  const Text* over = BoxOnCurrent(p_level) ? &p_current : BoxOnNext(p_level) ? &p_next : nullptr;
  if (over) p_boxTag.node()->SetPosition(over->node()->position());
  p_boxTag.node()->SetActive(over != nullptr);
}

}  // namespace sky
