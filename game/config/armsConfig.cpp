#include "game/config/armsConfig.h"

#include <array>

namespace sky {

namespace {

using R = armsConfig;
using Column = std::string R::*;
using KindColumns = std::array<Column, R::kKindCount>;

const KindColumns kStrength = {&R::strength0, &R::strength1, &R::strength2, &R::strength3,
                               &R::strength4, &R::strength5, &R::strength6, &R::strength7,
                               &R::strength8, &R::strength9};
const KindColumns kStrengthExpend = {
    &R::strength_expend0, &R::strength_expend1, &R::strength_expend2, &R::strength_expend3,
    &R::strength_expend4, &R::strength_expend5, &R::strength_expend6, &R::strength_expend7,
    &R::strength_expend8, &R::strength_expend9};
const KindColumns kFirepower = {&R::firepower0, &R::firepower1, &R::firepower2, &R::firepower3,
                                &R::firepower4, &R::firepower5, &R::firepower6, nullptr,
                                &R::firepower8, &R::firepower9};
const KindColumns kFirepowerExpend = {
    &R::firepower_expend0, &R::firepower_expend1, &R::firepower_expend2, &R::firepower_expend3,
    &R::firepower_expend4, &R::firepower_expend5, &R::firepower_expend6, nullptr,
    &R::firepower_expend8, &R::firepower_expend9};

const std::string* Pick(const R& p_row, const KindColumns& p_columns, int p_kind) {
  if (p_kind < 0 || p_kind >= R::kKindCount || p_columns[p_kind] == nullptr) return nullptr;
  return &(p_row.*p_columns[p_kind]);
}

}  // namespace

std::span<const ConfigField<armsConfig>> armsConfig::Fields() {
  static const std::array<ConfigField<R>, 39> kFields = {{
      {"id", &R::id},
      {"strength0", &R::strength0},
      {"strength_expend0", &R::strength_expend0},
      {"firepower0", &R::firepower0},
      {"firepower_expend0", &R::firepower_expend0},
      {"strength1", &R::strength1},
      {"strength_expend1", &R::strength_expend1},
      {"firepower1", &R::firepower1},
      {"firepower_expend1", &R::firepower_expend1},
      {"strength2", &R::strength2},
      {"strength_expend2", &R::strength_expend2},
      {"firepower2", &R::firepower2},
      {"firepower_expend2", &R::firepower_expend2},
      {"strength3", &R::strength3},
      {"strength_expend3", &R::strength_expend3},
      {"firepower3", &R::firepower3},
      {"firepower_expend3", &R::firepower_expend3},
      {"strength4", &R::strength4},
      {"strength_expend4", &R::strength_expend4},
      {"firepower4", &R::firepower4},
      {"firepower_expend4", &R::firepower_expend4},
      {"strength5", &R::strength5},
      {"strength_expend5", &R::strength_expend5},
      {"firepower5", &R::firepower5},
      {"firepower_expend5", &R::firepower_expend5},
      {"strength6", &R::strength6},
      {"strength_expend6", &R::strength_expend6},
      {"firepower6", &R::firepower6},
      {"firepower_expend6", &R::firepower_expend6},
      {"strength7", &R::strength7},
      {"strength_expend7", &R::strength_expend7},
      {"strength8", &R::strength8},
      {"strength_expend8", &R::strength_expend8},
      {"firepower8", &R::firepower8},
      {"firepower_expend8", &R::firepower_expend8},
      {"strength9", &R::strength9},
      {"strength_expend9", &R::strength_expend9},
      {"firepower9", &R::firepower9},
      {"firepower_expend9", &R::firepower_expend9},
  }};
  return kFields;
}

const std::string* armsConfig::Strength(int p_kind) const { return Pick(*this, kStrength, p_kind); }
const std::string* armsConfig::StrengthExpend(int p_kind) const {
  return Pick(*this, kStrengthExpend, p_kind);
}
const std::string* armsConfig::Firepower(int p_kind) const {
  return Pick(*this, kFirepower, p_kind);
}
const std::string* armsConfig::FirepowerExpend(int p_kind) const {
  return Pick(*this, kFirepowerExpend, p_kind);
}

}  // namespace sky
