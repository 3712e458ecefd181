/*
 * Words the loader's log lines: a missing attribute is a warning, a dropped row an error with
 * table and reason.
 */
#include "game/config/ConfigLoader.h"

#include "engine/io/Log.h"

namespace sky {

void ConfigLoader::LogMissing(std::string_view p_field) {
  Log::Warning("the field [{}] is null !!!", p_field);
}

void ConfigLoader::LogDropped(std::string_view p_table, const std::string& p_error) {
  Log::Error("--------------->{} error<---------------", p_table);
  Log::Error("{}", p_error);
  Log::Error("");
}

}  // namespace sky
