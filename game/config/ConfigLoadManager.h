#pragma once
// The seven tuning tables, loaded once at boot and looked up by id afterwards.
#include <vector>

#include "game/config/ConfigLoader.h"
#include "game/config/FragmentConfig.h"
#include "game/config/GoldConfig.h"
#include "game/config/LevelConfigManager.h"
#include "game/config/PlayerConfig.h"
#include "game/config/StringConfig.h"
#include "game/config/armsConfig.h"
#include "game/config/limitConfig.h"

namespace sky {

class ConfigLoadManager {
 public:
  static inline PlayerConfigManager playerConfig;
  static inline LevelConfigManager levelConfig;
  static inline GoldConfigManager goldConfig;
  static inline armsConfigManager armsConfigM;
  static inline limitConfigManager limitConfigM;
  static inline StringConfigManager stringConfig;
  static inline FragmentConfigManager fragmentConfig;

  /// Loads every table, in the order above, from "Config/" + its row type's name.
  static void LoadLocalConfig();

  /// Reads one table file into rows, in file order.
  template <typename Row>
  static std::vector<Row> Load() {
    return ConfigLoader::Load<Row>();
  }
};

}  // namespace sky
