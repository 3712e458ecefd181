#pragma once
// The twelve enemy kinds. A kind's name is also the object name of its pooled enemies and the key
// of its pool list ("Enemy01" ... "Enemy12").
#include <string_view>

namespace sky {

enum class EnemyType {
  Null = 0,
  Enemy01 = 1,
  Enemy02 = 2,
  Enemy03 = 3,
  Enemy04 = 4,
  Enemy05 = 5,
  Enemy06 = 6,
  Enemy07 = 7,
  Enemy08 = 8,
  Enemy09 = 9,
  Enemy10 = 10,
  Enemy11 = 11,
  Enemy12 = 12,
};

/// "Enemy01" ... "Enemy12", "Null" for anything else.
constexpr std::string_view EnemyTypeName(EnemyType p_type) {
  constexpr std::string_view kNames[] = {"Null",    "Enemy01", "Enemy02", "Enemy03", "Enemy04",
                                         "Enemy05", "Enemy06", "Enemy07", "Enemy08", "Enemy09",
                                         "Enemy10", "Enemy11", "Enemy12"};
  const int index = static_cast<int>(p_type);
  return index >= 1 && index <= 12 ? kNames[index] : kNames[0];
}

}  // namespace sky
