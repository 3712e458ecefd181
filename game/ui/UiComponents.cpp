/*
 * Fills the shared component registry with the component types of the hub, battle and activity
 * screens, each under a string key spelled like its class. A single function does this: it fetches
 * the registry, adds the types one after another and hands the activity kinds to
 * RegisterActivityComponents. The keys are plain literals, separate from the types, so renaming a
 * class leaves its key as it was and templates that use the key don't have to change with it.
 */
#include "game/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/BackgroundManager.h"
#include "game/battle/Bg.h"
#include "game/battle/BgManager.h"
#include "game/ui/HubPlayer.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/SimulatedHost.h"
#include "game/ui/activities/ActivityComponents.h"
#include "game/ui/battle/DesktopControls.h"
#include "game/ui/battle/StringEnable.h"
#include "game/ui/battle/UIScaleAnimation.h"
#include "game/ui/battle/VideoMark.h"
#include "game/ui/battle/View_buffTimer.h"
#include "game/ui/battle/View_game.h"
#include "game/ui/battle/View_gameblack.h"
#include "game/ui/battle/View_over.h"
#include "game/ui/battle/View_pause.h"
#include "game/ui/battle/View_prompt.h"
#include "game/ui/battle/View_quit.h"
#include "game/ui/battle/View_revive.h"
#include "game/ui/battle/View_set.h"
#include "game/ui/battle/View_teach.h"
#include "game/ui/battle/View_teach_bt.h"
#include "game/ui/main/Button_upgrade.h"
#include "game/ui/main/FuWuQiBox.h"
#include "game/ui/main/MeiRiShouYi.h"
#include "game/ui/battle/View_timeLevel.h"
#include "game/ui/main/PanelScreen.h"
#include "game/ui/main/RoleCellView.h"
#include "game/ui/main/RoleScrollerManager.h"
#include "game/ui/main/UIMananger.h"
#include "game/ui/main/View_GetRole.h"
#include "game/ui/main/View_getWuQi.h"
#include "game/ui/main/View_fuWuQi.h"
#include "game/ui/main/View_main.h"
#include "game/ui/main/WuQiCellView.h"
#include "game/ui/main/WuQiIcon.h"
#include "game/ui/widgets/Toggle_Self.h"

namespace sky {

// A new component needs both its include above and an Add here. A forgotten Add still compiles,
// because nothing in this function ties the includes to the list.
void RegisterUiComponents() {
  // Instance() hands out one shared registry. RegisterActivityComponents fetches the same one for
  // itself, which is why nothing is passed to it below.
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<UIMananger>("UIMananger");
  registry.Add<HubPlayer>("HubPlayer");
  registry.Add<View_main>("View_main");
  registry.Add<MeiRiShouYi>("MeiRiShouYi");
  registry.Add<FuWuQiBox>("FuWuQiBox");
  registry.Add<Button_upgrade>("Button_upgrade");
  registry.Add<View_game>("View_game");
  registry.Add<View_gameblack>("View_gameblack");
  registry.Add<View_buffTimer>("View_buffTimer");
  registry.Add<View_over>("View_over");
  registry.Add<View_revive>("View_revive");
  registry.Add<View_getWuQi>("View_getWuQi");
  registry.Add<View_GetRole>("View_GetRole");
  registry.Add<View_set>("View_set");
  registry.Add<View_teach>("View_teach");
  registry.Add<View_teach_bt>("View_teach_bt");
  registry.Add<View_prompt>("View_prompt");
  registry.Add<View_pause>("View_pause");
  registry.Add<View_quit>("View_quit");
  registry.Add<View_timeLevel>("View_timeLevel");
  registry.Add<DesktopControls>("DesktopControls");
  registry.Add<SimulatedHost>("SimulatedHost");
  registry.Add<SaveNotice>("SaveNotice");
  // The activity kinds come in through this call, so running RegisterUiComponents covers them too.
  // Calling RegisterActivityComponents separately as well would add each of its names a second
  // time.
  RegisterActivityComponents();
  registry.Add<PanelScreen>("PanelScreen");
  registry.Add<WuQiIcon>("WuQiIcon");
  // The main screen's sub-weapon panel and role list, and their widgets.
  registry.Add<View_fuWuQi>("View_fuWuQi");
  registry.Add<WuQiCellView>("WuQiCellView");
  registry.Add<RoleScrollerManager>("RoleScrollerManager");
  registry.Add<RoleCellView>("RoleCellView");
  registry.Add<Toggle_Self>("Toggle_Self");
  registry.Add<StringEnable>("StringEnable");
  registry.Add<UIScaleAnimation>("UIScaleAnimation");
  registry.Add<VideoMark>("VideoMark");
  // The background is the battle's backdrop but belongs with the screens' templates.
  registry.Add<BackgroundManager>("BackgroundManager");
  registry.Add<BgManager>("BgManager");
  registry.Add<Bg>("Bg");
}

}  // namespace sky
