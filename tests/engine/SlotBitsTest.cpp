// The update passes find their components through SlotBits::Next: a slot it skips is a component
// that silently stops running, one it invents is a call on a component that should rest.
#include "engine/scene/SlotBits.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace sky {
namespace {

// Every set slot in [p_from, p_end) found by walking Next, as a pass walks it.
std::vector<size_t> Walk(const SlotBits& p_bits, size_t p_from, size_t p_end) {
  std::vector<size_t> found;
  for (size_t i = p_bits.Next(p_from, p_end); i < p_end; i = p_bits.Next(i + 1, p_end)) found.push_back(i);
  return found;
}

std::vector<size_t> Expected(const std::set<size_t>& p_on, size_t p_from, size_t p_end) {
  std::vector<size_t> expected;
  for (size_t slot : p_on)
    if (slot >= p_from && slot < p_end) expected.push_back(slot);
  return expected;
}

TEST(SlotBits, NextFindsExactlyTheSetSlotsAcrossWordsAndGroups) {
  // Slots either side of a word (64) and of a group of words (4,096), far apart and close.
  const std::set<size_t> on = {0, 63, 64, 127, 4095, 4096, 4097, 9000, 12287};
  SlotBits bits;
  for (size_t i = 0; i < 12288; ++i) bits.PushBack(on.count(i) > 0);
  struct Range {
    size_t from, end;
  };
  for (const Range& r : {Range{0, 12288}, Range{1, 12288}, Range{64, 4096}, Range{65, 4097}, Range{128, 9000},
                         Range{4098, 12287}, Range{9001, 12288}, Range{5000, 5000}})
    EXPECT_EQ(Walk(bits, r.from, r.end), Expected(on, r.from, r.end)) << "range " << r.from << " to " << r.end;
}

TEST(SlotBits, ClearingTheLastBitOfAWordHidesItAndSettingShowsItAgain) {
  SlotBits bits;
  for (size_t i = 0; i < 10000; ++i) bits.PushBack(false);
  bits.Set(70, true);
  bits.Set(8200, true);
  bits.Set(70, false);
  EXPECT_EQ(Walk(bits, 0, 10000), (std::vector<size_t>{8200}));
  bits.Set(8200, false);
  EXPECT_TRUE(Walk(bits, 0, 10000).empty());
  bits.Set(71, true);
  bits.Set(71, true);
  EXPECT_EQ(Walk(bits, 0, 10000), (std::vector<size_t>{71}));
}

TEST(SlotBits, ShrinkDropsTheSlotsPastTheNewEnd) {
  SlotBits bits;
  for (size_t i = 0; i < 9000; ++i) bits.PushBack(i == 10 || i == 4100 || i == 8999);
  bits.Shrink(4101);
  EXPECT_EQ(Walk(bits, 0, bits.size()), (std::vector<size_t>{10, 4100}));
  bits.Shrink(4100);
  // Grown again, the slots past the old end start clear.
  for (size_t i = bits.size(); i < 9000; ++i) bits.PushBack(false);
  EXPECT_EQ(Walk(bits, 0, bits.size()), (std::vector<size_t>{10}));
}

}  // namespace
}  // namespace sky
