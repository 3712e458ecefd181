// The audio manager: sounds pooled by name (at most five of a name at once), the music player
// and the two switches kept in the preferences.
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/WaveFile.h"
#include "game/fx/Sound.h"
#include "tests/game/FxTestScene.h"

namespace sky::test {
namespace {

// Checks the audio manager through what it leaves behind: its playing and pooled lists, the
// children of the God node, the preferences, and the starts and volumes counted by the fixture's
// device. Sounds go from playing to the pool as game time passes, so the tests step frames past a
// clip's length before looking at the pool. The later tests cover the single music source, its
// switch and mute, and music whose file arrives after it was asked for.
class FxAudioTest : public FxTestScene {
 protected:
  // Gives 0 when the clip does not load. Tests that wait for a fraction of the length assert on it
  // first, since a zero would turn the wait into almost nothing.
  static float LengthOf(const char* p_name) {
    AudioClip* clip = AudioClip::Load(std::string("Audio/") + p_name);
    return clip ? clip->length() : 0.0f;
  }
  // Returns a copy, so a result kept across later plays still shows the old order. A name with no
  // list yet also reads as empty; a test that must tell the two apart asks audio->playing()
  // itself.
  std::vector<Sound*> Playing(const char* p_name) const {
    const std::vector<Sound*>* list = audio->playing(p_name);
    return list ? *list : std::vector<Sound*>{};
  }
  std::vector<Sound*> Pooled(const char* p_name) const { return audio->pooled(p_name); }
};

TEST_F(FxAudioTest, SoundSwitchOffPlaysNothingAndPersists) {
  // The switches are inverted: 1 is off and 0 is on.
  audio->SetAudioSwitch(1);
  EXPECT_EQ(Prefs::Instance().GetInt("audioSwitch"), 1);
  audio->Play("Sound_money");
  ASSERT_NE(audio->playing("Sound_money"), nullptr) << "the playing list is made before the switch is read";
  EXPECT_TRUE(Playing("Sound_money").empty());
  EXPECT_EQ(device().starts, 0);
  EXPECT_EQ(god->childCount(), 0);

  audio->SetAudioSwitch(0);
  audio->Play("Sound_money");
  EXPECT_EQ(Playing("Sound_money").size(), 1u);
}

TEST_F(FxAudioTest, FinishedSoundGoesToThePoolAndIsReplayedWithoutBuilding) {
  const float length = LengthOf("Sound_money");
  ASSERT_GT(length, 0.0f) << "the build cooks the shipped sounds";
  audio->Play("Sound_money");
  ASSERT_EQ(Playing("Sound_money").size(), 1u);
  Sound* first = Playing("Sound_money")[0];
  EXPECT_EQ(first->node()->name(), "Sound_money");
  EXPECT_EQ(first->node()->parent(), god);

  // The extra 0.05 s is three frames at 60 per second, enough for the recycle at the clip's end to
  // have run.
  Seconds(length + 0.05f);
  EXPECT_TRUE(Playing("Sound_money").empty());
  ASSERT_EQ(Pooled("Sound_money").size(), 1u);

  audio->Play("Sound_money");
  EXPECT_EQ(Playing("Sound_money"), std::vector<Sound*>{first});
  EXPECT_TRUE(Pooled("Sound_money").empty());
  EXPECT_EQ(god->childCount(), 1) << "no second object for the same sound";
  EXPECT_TRUE(first->source()->isPlaying());
}

TEST_F(FxAudioTest, SixthQuickPlayReusesTheOldestPlayingSound) {
  const float length = LengthOf("bome3");
  ASSERT_GT(length, 0.2f);
  // No frame passes between the five plays, so none can finish and be pooled before the limit is
  // reached.
  for (int i = 0; i < 5; ++i) audio->Play("bome3", 0.3f);
  const std::vector<Sound*> five = Playing("bome3");
  ASSERT_EQ(five.size(), 5u);
  EXPECT_EQ(god->childCount(), 5);
  Seconds(length * 0.5f);
  const int startsBefore = device().starts;

  audio->Play("bome3", 0.3f);
  // The reused sound moves from the front of the list to the back, which keeps the list ordered
  // oldest first: 0 1 2 3 4 becomes 1 2 3 4 0.
  EXPECT_EQ(Playing("bome3"), (std::vector<Sound*>{five[1], five[2], five[3], five[4], five[0]}));
  EXPECT_TRUE(Pooled("bome3").empty());
  EXPECT_EQ(god->childCount(), 5) << "the oldest was restarted, nothing built";
  EXPECT_EQ(device().starts, startsBefore + 1);

  // The restarted sound runs its whole clip again from now: its first recycle was cancelled.
  Seconds(length * 0.5f + 0.05f);
  // The four untouched sounds are now 0.05 s past their end, while the restarted one has run only
  // about half its clip.
  EXPECT_EQ(Playing("bome3"), std::vector<Sound*>{five[0]});
  EXPECT_EQ(Pooled("bome3"), (std::vector<Sound*>{five[1], five[2], five[3], five[4]}));
  Seconds(length * 0.5f);
  EXPECT_TRUE(Playing("bome3").empty());
}

TEST_F(FxAudioTest, PooledSoundKeepsTheVolumeItWasBuiltWith) {
  audio->Play("bome3", 0.3f);
  Sound* built = Playing("bome3")[0];
  Seconds(LengthOf("bome3") + 0.05f);
  ASSERT_EQ(Pooled("bome3").size(), 1u);

  audio->Play("bome3", 1.0f);
  ASSERT_EQ(Playing("bome3"), std::vector<Sound*>{built});
  EXPECT_FLOAT_EQ(built->source()->volume(), 0.3f);
  // The device records the volume from both Play and SetVolume, so a 1.0 sent either way as the
  // last request would show here.
  EXPECT_FLOAT_EQ(device().lastVolume, 0.3f);
}

TEST_F(FxAudioTest, SoundBuiltUnderAnEmitterIsForgottenWithIt) {
  Node* emitter = scene().CreateNode("emitter");
  audio->Play("Sound_money", emitter);
  ASSERT_EQ(Playing("Sound_money").size(), 1u);
  EXPECT_EQ(Playing("Sound_money")[0]->node()->parent(), emitter);

  scene().Destroy(emitter);
  Frames(1);
  EXPECT_TRUE(Playing("Sound_money").empty());
  // Waits past the moment the sound would have been recycled, as a recycle still pending must not
  // put the destroyed object into the pool.
  Seconds(LengthOf("Sound_money") + 0.05f);
  EXPECT_TRUE(Pooled("Sound_money").empty()) << "a destroyed sound is never handed out again";
  audio->Play("Sound_money");
  EXPECT_EQ(Playing("Sound_money").size(), 1u);
}

TEST_F(FxAudioTest, NameWithoutAClipPlaysNothingAndSaysSoOnce) {
  audio->Play("no_such_sound");
  audio->Play("no_such_sound");
  EXPECT_TRUE(Playing("no_such_sound").empty());
  EXPECT_EQ(god->childCount(), 0);
  size_t lines = 0;
  // Counts occurrences of the name rather than log lines, so a message naming it twice would count
  // as two.
  for (size_t at = log.find("no_such_sound"); at != std::string::npos; at = log.find("no_such_sound", at + 1)) ++lines;
  EXPECT_EQ(lines, 1u);
}

TEST_F(FxAudioTest, PlayBGWithTheClipAlreadyOnDoesNotRestart) {
  audio->PlayBG("bgmusic");
  AudioSource* music = audio->musicSource();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->node(), god);
  ASSERT_NE(music->clip(), nullptr);
  EXPECT_TRUE(music->loop());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(device().starts, 1);

  Frames(30);
  audio->PlayBG("bgmusic");
  EXPECT_EQ(device().starts, 1);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(FxAudioTest, MusicSwitchStopsAtOnceAndRestartsFromTheBeginning) {
  audio->PlayBG("bgmusic");
  audio->SetMusicSwitch(1);
  EXPECT_FALSE(audio->musicSource()->isPlaying());
  // The music switch is stored under this exact key, and the next test writes it directly.
  EXPECT_EQ(Prefs::Instance().GetInt("ausicSwitch"), 1);

  audio->SetMusicSwitch(0);
  EXPECT_TRUE(audio->musicSource()->isPlaying());
  // One start from PlayBG and one from switching back on: the music is played anew, not resumed.
  EXPECT_EQ(device().starts, 2);
}

TEST_F(FxAudioTest, MusicStaysSilentWhileTheSwitchIsOffUntilTurnedOn) {
  // Set after SetUp has attached the manager, so the value has to be picked up later than that.
  Prefs::Instance().SetInt("ausicSwitch", 1);
  audio->PlayBG("bgmusic");
  EXPECT_NE(audio->musicSource()->clip(), nullptr) << "the clip is put on the player all the same";
  EXPECT_FALSE(audio->musicSource()->isPlaying());
  audio->SetMusicSwitch(0);
  EXPECT_TRUE(audio->musicSource()->isPlaying());
}

TEST_F(FxAudioTest, MuteSilencesTheMusicWithoutStoppingIt) {
  audio->PlayBG("bgmusic");
  audio->Setmute(true);
  EXPECT_TRUE(audio->musicSource()->mute());
  EXPECT_TRUE(audio->musicSource()->isPlaying());
  audio->Setmute(false);
  EXPECT_FALSE(audio->musicSource()->mute());
}

// The browser's music comes after the start: the level's music starts when its file arrives,
// unless the player has turned music off meanwhile.
TEST_F(FxAudioTest, MusicOnItsWayStartsWhenItArrivesIfMusicIsOn) {
  // The roots belong to a shared instance, so they are kept here and put back at the end for the
  // tests that follow.
  const std::vector<std::string> oldRoots = Resources::Instance().roots();
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("skysplit-later-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Audio");
  // Names two clips whose files do not exist yet. PlayBG below still gets a clip for each, which
  // stays silent until its file is there.
  ASSERT_TRUE(Files::WriteAtomic((root / "later.txt").string(), "Audio/bgmusic_later_on.wav\nAudio/bgmusic_later_off.wav\n"));
  std::vector<std::string> roots = oldRoots;
  roots.push_back(root.string());
  Resources::Instance().SetRoots(roots);
  Frames(1);  // a frame with no music on its way comes first: the waiting starts from quiet
  // The on case has to run first, because the off case leaves the switch at 1.
  for (const bool musicOn : {true, false}) {
    const std::string name = musicOn ? "bgmusic_later_on" : "bgmusic_later_off";
    // The device counts over both passes, so each pass compares with its own starting count.
    const int starts = device().starts;
    audio->PlayBG(name);
    ASSERT_NE(audio->musicSource()->clip(), nullptr) << log;
    Frames(30);
    EXPECT_FALSE(audio->musicSource()->isPlaying()) << name;
    // Turned off after PlayBG, so the switch must be respected at arrival and not only when the
    // music was requested.
    if (!musicOn) audio->SetMusicSwitch(1);
    ASSERT_TRUE(Files::WriteAtomic((root / "Audio" / (name + ".wav")).string(),
                                   WaveFile::Encode(std::vector<float>(44100, 0.0f), 44100)));
    // Called only once the file is completely written, with the same relative path as in
    // later.txt.
    Resources::Instance().Arrived("Audio/" + name + ".wav");
    Frames(1);
    EXPECT_EQ(audio->musicSource()->isPlaying(), musicOn) << name;
    EXPECT_EQ(device().starts - starts, musicOn ? 1 : 0) << name;
    Frames(30);
    EXPECT_EQ(device().starts - starts, musicOn ? 1 : 0) << name << ": started once";
  }
  // Waiting for a listed file must not be logged as a missing clip.
  EXPECT_EQ(log.find("bgmusic_later"), std::string::npos) << log;
  Resources::Instance().SetRoots(oldRoots);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace sky::test
