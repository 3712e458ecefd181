/*
 * Adds the activity screens' component types to the shared registry under their class names, and
 * separately defines the settings that two of them own.
 */
#include "game/ui/activities/ActivityComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/activities/Rank_grade_shareMgr.h"
#include "game/ui/activities/View_loginReward.h"
#include "game/ui/activities/View_lottery.h"
#include "game/ui/activities/View_money.h"
#include "game/ui/activities/View_rateUs.h"
#include "game/ui/activities/View_share.h"
#include "game/ui/activities/View_yamaxun.h"

namespace sky {

void RegisterActivityComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<View_money>("View_money");
  registry.Add<View_yamaxun>("View_yamaxun");
  registry.Add<View_lottery>("View_lottery");
  registry.Add<View_loginReward>("View_loginReward");
  registry.Add<View_share>("View_share");
  registry.Add<View_rateUs>("View_rateUs");
  registry.Add<Rank_grade_shareMgr>("Rank_grade_shareMgr");
}

// Touches the settings, not the registry, so it is called apart from RegisterActivityComponents.
// Each class defines its own entry, which keeps a setting's key beside the code that uses it.
void DefineActivitySettings() {
  Rank_grade_shareMgr::DefineSettings();
  View_rateUs::DefineSettings();
}

}  // namespace sky
