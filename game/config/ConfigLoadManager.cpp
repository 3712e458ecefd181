/*
 * Fills the tables one by one; calling it again invalidates row pointers handed out earlier.
 */
#include "game/config/ConfigLoadManager.h"

namespace sky {

void ConfigLoadManager::LoadLocalConfig() {
  playerConfig.LoadData();
  levelConfig.LoadData();
  goldConfig.LoadData();
  armsConfigM.LoadData();
  limitConfigM.LoadData();
  stringConfig.LoadData();
  fragmentConfig.LoadData();
}

}  // namespace sky
