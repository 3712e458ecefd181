#pragma once
// The ten sub-weapon kinds. A kind's value is the number stored in a sub-weapon record
// (PROPERTY_TYPE) and the column index of the arms table; its template is "WuQi/WuQi00N".
#include <string_view>

namespace sky {

enum class WuQiType {
  WuQI01 = 0,
  WuQI02 = 1,
  WuQI03 = 2,
  WuQI04 = 3,
  WuQI05 = 4,
  WuQI06 = 5,
  WuQI07 = 6,
  WuQI08 = 7,
  WuQI09 = 8,
  WuQI10 = 9,
};

constexpr int kWuQiTypeCount = 10;

constexpr bool IsWuQiType(int p_value) { return p_value >= 0 && p_value < kWuQiTypeCount; }

/// "WuQi001" ... "WuQi010"; empty for a value outside the ten kinds.
constexpr std::string_view WuQiTemplateName(WuQiType p_type) {
  constexpr std::string_view kNames[] = {"WuQi001", "WuQi002", "WuQi003", "WuQi004", "WuQi005",
                                         "WuQi006", "WuQi007", "WuQi008", "WuQi009", "WuQi010"};
  const int index = static_cast<int>(p_type);
  return IsWuQiType(index) ? kNames[index] : std::string_view();
}

}  // namespace sky
