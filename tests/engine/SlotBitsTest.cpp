// The update passes find their components through SlotBits::ForEach: a slot it skips is a
// component that silently stops running, one it invents is a call on a component that should rest.
#include "engine/scene/SlotBits.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace sky {
namespace {

// Every set slot below p_end, as a pass walks them.
std::vector<size_t> Walk(const SlotBits& p_bits, size_t p_end) {
  std::vector<size_t> found;
  p_bits.ForEach(p_end, [&](size_t p_slot) { found.push_back(p_slot); });
  return found;
}

std::vector<size_t> Expected(const std::set<size_t>& p_on, size_t p_end) {
  std::vector<size_t> expected;
  for (size_t slot : p_on)
    if (slot < p_end) expected.push_back(slot);
  return expected;
}

TEST(SlotBits, AWalkFindsExactlyTheSetSlotsAcrossWordsAndGroups) {
  // Slots either side of a word (64) and of a group of words (4,096), far apart and close.
  const std::set<size_t> on = {0, 63, 64, 127, 4095, 4096, 4097, 9000, 12287};
  SlotBits bits;
  for (size_t i = 0; i < 12288; ++i) bits.PushBack(on.count(i) > 0);
  for (size_t end : {12288, 12287, 9001, 9000, 4097, 4096, 128, 64, 63, 1, 0})
    EXPECT_EQ(Walk(bits, end), Expected(on, end)) << "below " << end;
}

TEST(SlotBits, AWalkSeesWhatEachCallChangesAhead) {
  SlotBits bits;
  for (size_t i = 0; i < 9000; ++i) bits.PushBack(i == 5 || i == 6 || i == 70 || i == 8000);
  std::vector<size_t> found;
  bits.ForEach(9000, [&](size_t p_slot) {
    found.push_back(p_slot);
    if (p_slot == 5) {
      bits.Set(6, false);     // the next in its word goes to rest
      bits.Set(63, true);     // the last of the word wakes
      bits.Set(70, false);    // the only one of the next word goes
      bits.Set(4200, true);   // a word of a later group wakes
      bits.Set(2, true);      // behind the walk: not this time
    }
  });
  EXPECT_EQ(found, (std::vector<size_t>{5, 63, 4200, 8000}));
}

TEST(SlotBits, ClearingTheLastBitOfAWordHidesItAndSettingShowsItAgain) {
  SlotBits bits;
  for (size_t i = 0; i < 10000; ++i) bits.PushBack(false);
  bits.Set(70, true);
  bits.Set(8200, true);
  bits.Set(70, false);
  EXPECT_EQ(Walk(bits, 10000), (std::vector<size_t>{8200}));
  bits.Set(8200, false);
  EXPECT_TRUE(Walk(bits, 10000).empty());
  bits.Set(71, true);
  bits.Set(71, true);
  EXPECT_EQ(Walk(bits, 10000), (std::vector<size_t>{71}));
}

TEST(SlotBits, ShrinkDropsTheSlotsPastTheNewEnd) {
  SlotBits bits;
  for (size_t i = 0; i < 9000; ++i) bits.PushBack(i == 10 || i == 4100 || i == 8999);
  bits.Shrink(4101);
  EXPECT_EQ(Walk(bits, bits.size()), (std::vector<size_t>{10, 4100}));
  bits.Shrink(4100);
  // Grown again, the slots past the old end start clear.
  for (size_t i = bits.size(); i < 9000; ++i) bits.PushBack(false);
  EXPECT_EQ(Walk(bits, bits.size()), (std::vector<size_t>{10}));
}

}  // namespace
}  // namespace sky
