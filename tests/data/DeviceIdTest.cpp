// The device binding: the game's own id derived from the machine id, or one made once and kept.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/data/DeviceId.h"
#include "tests/data/support/SaveSandbox.h"

namespace sky {
namespace {

using test::SaveSandbox;

TEST(DeviceId, IsDerivedFromTheMachineIdWithoutShowingIt) {
  SaveSandbox sandbox;
  const std::string file = sandbox.dir() + "/machine-id";
  SaveSandbox::Write(file, "3d1219c7c4c5404aaa1f6d2a48adfda4\n");
  const std::string id = DeviceId::Get(file);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(id, "3d1219c7c4c5404aaa1f6d2a48adfda4");
  // From: printf %s skysplit.save-binding.v1 | openssl dgst -sha256 -hmac 3d1219c7c4c5404aaa1f6d2a48adfda4
  // (its first half). Fixed for good: another id would orphan the saves this machine made.
  EXPECT_EQ(id, "9b67f3b2b66b0ce72fc7a6ee6075ab09");
  EXPECT_EQ(DeviceId::Get(file), id) << "stable";
  SaveSandbox::Write(file, "00000000000000000000000000000001\n");
  EXPECT_NE(DeviceId::Get(file), id) << "another machine, another id";
  EXPECT_FALSE(Prefs::Instance().HasKey(DeviceId::kPrefsKey));
}

TEST(DeviceId, WithoutAMachineIdOneIsMadeOnceAndKept) {
  SaveSandbox sandbox;
  const std::string file = sandbox.dir() + "/machine-id";
  // The last text has 32 characters, so the right length without hex digits is not enough.
  for (const char* unusable : {"", "uninitialized\n", "not hex at all, but thirty-two.."}) {
    SaveSandbox::Write(file, unusable);
    EXPECT_FALSE(DeviceId::ReadMachineId(file).has_value()) << unusable;
  }
  const std::string made = DeviceId::Get(sandbox.dir() + "/no-such-file");
  EXPECT_EQ(made.size(), 32u);
  // The file still holds the last unusable text, so the answer has to come from the saved id.
  EXPECT_EQ(DeviceId::Get(file), made) << "the same on the next call";
  // Opening the folder again shows that the id was written there and not just held in memory.
  Prefs::Instance().Open(sandbox.dir());  // as a new run would find it
  EXPECT_EQ(DeviceId::Get(file), made);
  EXPECT_EQ(Prefs::Instance().GetString(DeviceId::kPrefsKey), made);
}

}  // namespace
}  // namespace sky
