/*
 * Binds the arms table's columns to the fields of a row and lets callers read the per-kind columns
 * by kind number. Fields lists the setters by column name, while four arrays of member pointers,
 * indexed by kind, serve the accessors. Each accessor hands its array to Pick, which returns a
 * pointer into the row or null. A new kind has to be added to both the field list and the arrays.
 */
#include "game/config/armsConfig.h"

#include <array>

namespace sky {

namespace {

using R = armsConfig;
using TextColumn = std::string R::*;
using KindColumns = std::array<TextColumn, R::kKindCount>;

// Indexed by kind, so the order matters: entry 3 must be strength3. Swapping two entries would
// compile and silently give one kind the other's values.
const KindColumns kStrength = {&R::strength0, &R::strength1, &R::strength2, &R::strength3,
                               &R::strength4, &R::strength5, &R::strength6, &R::strength7,
                               &R::strength8, &R::strength9};
const KindColumns kStrengthExpend = {
    &R::strength_expend0, &R::strength_expend1, &R::strength_expend2, &R::strength_expend3,
    &R::strength_expend4, &R::strength_expend5, &R::strength_expend6, &R::strength_expend7,
    &R::strength_expend8, &R::strength_expend9};
// Kind 7 has no firepower column; its null entry keeps kinds 8 and 9 at their own indexes.
const KindColumns kFirepower = {&R::firepower0, &R::firepower1, &R::firepower2, &R::firepower3,
                                &R::firepower4, &R::firepower5, &R::firepower6, nullptr,
                                &R::firepower8, &R::firepower9};
// Null at kind 7, matching kFirepower, so neither lookup finds a value for that kind.
const KindColumns kFirepowerExpend = {
    &R::firepower_expend0, &R::firepower_expend1, &R::firepower_expend2, &R::firepower_expend3,
    &R::firepower_expend4, &R::firepower_expend5, &R::firepower_expend6, nullptr,
    &R::firepower_expend8, &R::firepower_expend9};

// Shared lookup of the four accessors. The range is checked before the array is indexed, so kinds
// -1 and 10 give null, as does a kind without the column. The result points into p_row and is
// valid only as long as that row is.
const std::string* Pick(const R& p_row, const KindColumns& p_columns, int p_kind) {
  if (p_kind < 0 || p_kind >= R::kKindCount || p_columns[p_kind] == nullptr) return nullptr;
  return &(p_row.*p_columns[p_kind]);
}

}  // namespace

std::span<const ConfigField<armsConfig>> armsConfig::Fields() {
  // 39 is the id plus four columns for each of ten kinds, less the two firepower columns kind 7
  // lacks: 1 + 40 - 2. Change it together with the list.
  static const std::array<ConfigField<R>, 39> kFields = {{
      {"id", Column<&R::id>::Assign},
      {"strength0", Column<&R::strength0>::Assign},
      {"strength_expend0", Column<&R::strength_expend0>::Assign},
      {"firepower0", Column<&R::firepower0>::Assign},
      {"firepower_expend0", Column<&R::firepower_expend0>::Assign},
      {"strength1", Column<&R::strength1>::Assign},
      {"strength_expend1", Column<&R::strength_expend1>::Assign},
      {"firepower1", Column<&R::firepower1>::Assign},
      {"firepower_expend1", Column<&R::firepower_expend1>::Assign},
      {"strength2", Column<&R::strength2>::Assign},
      {"strength_expend2", Column<&R::strength_expend2>::Assign},
      {"firepower2", Column<&R::firepower2>::Assign},
      {"firepower_expend2", Column<&R::firepower_expend2>::Assign},
      {"strength3", Column<&R::strength3>::Assign},
      {"strength_expend3", Column<&R::strength_expend3>::Assign},
      {"firepower3", Column<&R::firepower3>::Assign},
      {"firepower_expend3", Column<&R::firepower_expend3>::Assign},
      {"strength4", Column<&R::strength4>::Assign},
      {"strength_expend4", Column<&R::strength_expend4>::Assign},
      {"firepower4", Column<&R::firepower4>::Assign},
      {"firepower_expend4", Column<&R::firepower_expend4>::Assign},
      {"strength5", Column<&R::strength5>::Assign},
      {"strength_expend5", Column<&R::strength_expend5>::Assign},
      {"firepower5", Column<&R::firepower5>::Assign},
      {"firepower_expend5", Column<&R::firepower_expend5>::Assign},
      {"strength6", Column<&R::strength6>::Assign},
      {"strength_expend6", Column<&R::strength_expend6>::Assign},
      {"firepower6", Column<&R::firepower6>::Assign},
      {"firepower_expend6", Column<&R::firepower_expend6>::Assign},
      {"strength7", Column<&R::strength7>::Assign},
      {"strength_expend7", Column<&R::strength_expend7>::Assign},
      {"strength8", Column<&R::strength8>::Assign},
      {"strength_expend8", Column<&R::strength_expend8>::Assign},
      {"firepower8", Column<&R::firepower8>::Assign},
      {"firepower_expend8", Column<&R::firepower_expend8>::Assign},
      {"strength9", Column<&R::strength9>::Assign},
      {"strength_expend9", Column<&R::strength_expend9>::Assign},
      {"firepower9", Column<&R::firepower9>::Assign},
      {"firepower_expend9", Column<&R::firepower_expend9>::Assign},
  }};
  return kFields;
}

const std::string* armsConfig::Strength(int p_kind) const { return Pick(*this, kStrength, p_kind); }
const std::string* armsConfig::StrengthExpend(int p_kind) const {
  return Pick(*this, kStrengthExpend, p_kind);
}
// Null for kind 7 as well as for a kind out of range, so callers must check before dereferencing.
const std::string* armsConfig::Firepower(int p_kind) const {
  return Pick(*this, kFirepower, p_kind);
}
const std::string* armsConfig::FirepowerExpend(int p_kind) const {
  return Pick(*this, kFirepowerExpend, p_kind);
}

}  // namespace sky
