// A data directory that stops taking saves: the player is told once, on screen, why; the game
// plays on; the last good save stays byte for byte as it was.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/ui/Text.h"
#include "game/ui/SaveNotice.h"
#include "tests/game/ScreenFixture.h"

namespace sky::test {
namespace {

class SaveNoticeTest : public ScreenFixture {
 protected:
  std::string Reason() const {
    return Find("Canvas/SaveNotice/note/reason")->GetComponent<sky::Text>()->text();
  }
  const SaveNotice& Notice() const { return *Find("Canvas/SaveNotice")->GetComponent<SaveNotice>(); }
};

// The directory is made read-only, and a root test run gives up root first, since root writes
// into a read-only directory anyway. It runs in a child process so that the rest of the suite
// keeps its rights.
TEST_F(SaveNoticeTest, AReadOnlyDataDirectoryIsToldOnceAndTheLastSaveStaysAsItWas) {
  BootToMain();
  const std::string save = GameDataManager::SavePath();
  const auto before = Files::Read(save);
  ASSERT_TRUE(before);
  ASSERT_FALSE(Shown("Canvas/SaveNotice/note")) << "nothing to tell while saves work";

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    bool ready = ::chmod(dir().c_str(), 0555) == 0;
    if (::geteuid() == 0) ready = ready && ::setgid(65534) == 0 && ::setuid(65534) == 0;
    if (!ready) ::_exit(3);
    ASSERT_TRUE(Click("Canvas/View_main/startObj"));
    // Level 1's first lesson stops the game until it is read.
    if (Shown("Canvas/View_teach")) {
      ASSERT_TRUE(Click("Canvas/View_teach/panel/bt"));
    }
    Seconds(2);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(scene().Service<GameDataManager>().Save());
    Frames(1);
    EXPECT_TRUE(Level().leveling) << "the game plays on";
    EXPECT_TRUE(Shown("Canvas/SaveNotice/note"));
    EXPECT_EQ(Reason(), "The data folder is read-only. You can play on; this session will not be kept.");
    Seconds(3);
    EXPECT_EQ(Notice().shown(), 1) << "told once, not at every save";
    RealSeconds(SaveNotice::kShowSeconds);
    EXPECT_FALSE(Shown("Canvas/SaveNotice/note")) << "the notice goes after a while";
    EXPECT_TRUE(Level().leveling);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::chmod(dir().c_str(), 0700);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 3) << "the directory could not be made read-only";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's failures above";
  EXPECT_EQ(Files::Read(save), before);
  EXPECT_FALSE(Files::Exists(save + std::string(Files::kTemporarySuffix)));
}

// Saving works again (space was freed): a later failure is told again.
TEST_F(SaveNoticeTest, AFailureAfterSavesWorkedAgainIsToldAgain) {
  BootToMain();
  GameDataManager& data = scene().Service<GameDataManager>();
  const std::string save = GameDataManager::SavePath();
  const std::string blocker = save + std::string(Files::kTemporarySuffix);
  // A directory where the temporary goes stops the write whoever runs the test.
  auto block = [&] { std::filesystem::create_directories(blocker + "/keep"); };
  auto unblock = [&] { std::filesystem::remove_all(blocker); };
  block();
  EXPECT_FALSE(data.Save());
  EXPECT_FALSE(data.Save());
  EXPECT_EQ(Notice().shown(), 1);
  EXPECT_EQ(Reason(), "The data folder cannot be written. You can play on; this session will not be kept.");
  unblock();
  EXPECT_TRUE(data.Save());
  EXPECT_FALSE(data.saveProblem());
  block();
  EXPECT_FALSE(data.Save());
  EXPECT_EQ(Notice().shown(), 2);
  unblock();
}

}  // namespace
}  // namespace sky::test
