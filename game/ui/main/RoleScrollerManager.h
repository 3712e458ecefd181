#pragma once
// The role list of the ship panel: seven heads in a recycling list and a header with the touched
// role's name, description and fragment progress. Touching a head previews that role's ship on
// the main screen and, when the role is unlocked, selects it; when the panel closes on a locked
// role the selected role's ship comes back. The list redraws itself each time the panel opens.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ScrollListDataSource.h"
#include "game/services/AnalyticsManager.h"

namespace sky {

class GameData;
class ScrollList;
class Sprite;
class Template;
class Text;
class ToggleGroup;

/// One entry of the role list.
struct RoleData {
  int index = 0;
  ToggleGroup* toggleGroup = nullptr;
};

class RoleScrollerManager : public Component, public ScrollListDataSource {
 public:
  static constexpr float kCellSize = 176;

  /// Set by the role reward screen before its video, cleared by the result screen's triple
  /// collect. Analytics owns the flag, since it names the video's event by it.
  static inline bool& isGetRole = AnalyticsManager::isGetRole;

  ScrollList* scroller = nullptr;
  const Template* cellTemplate = nullptr;
  ToggleGroup* tg = nullptr;
  Text* count = nullptr;
  Text* role_name = nullptr;
  Text* content = nullptr;
  Node* f_icon = nullptr;
  Node* p_icon = nullptr;

  /// The role on preview; back on the selected role when the panel closes.
  int current_show = 0;
  /// True while the list is rebuilt as the panel opens: the cells then show the selected role on.
  bool OnReload = false;

  /// The head picture of key p_key ("Player_Role_Tom" ...), from "RoleHead/".
  const Sprite* GetHead(const std::string& p_key);
  /// The head key of role p_role; empty for another value.
  static std::string HeadKey(int p_role);
  /// A head's touch: previews role p_role (and selects it when unlocked) unless it is on preview.
  void CellClicked(int p_role);

  int GetNumberOfCells(ScrollList& p_list) override;
  float GetCellViewSize(ScrollList& p_list, int p_dataIndex) override;
  ScrollCell* GetCellView(ScrollList& p_list, int p_dataIndex, int p_cellIndex) override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Bind(Fields& p_fields) override;

 private:
  GameData& Record();
  /// Rebuilds the seven entries and the list, and shows the chosen role's header.
  void Reload();
  void Preview(int p_role);
  /// Replaces the main ship by one of p_role (-1: the selected role) and its sub-weapon.
  void SwapShip(int p_role);
  void DrawHeader(int p_role);

  std::vector<RoleData> _data;
  std::map<std::string, const Sprite*> head_dict;
  bool _started = false;
};

}  // namespace sky
