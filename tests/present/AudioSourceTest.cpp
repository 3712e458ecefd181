/*
 * Plays clips through an AudioSource on a stepped scene and checks what reaches the probe device:
 * which voice runs, how loud, and how often a clip is loaded. The fixture writes silent WAVs into
 * its own resource root, and Step moves the clock by 1/60 s a frame, so an ending is tested by
 * counting frames on either side of the clip's length. Device, resource roots and time scale are
 * global state: the fixture puts back the first two, while a test that changes the time scale has
 * to reset it itself.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Report.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "tests/present/AudioFixture.h"

namespace sky::test {
namespace {

// The base constructor installs the probe device before this one adds the source, so the source
// meets the probe from the start. Both pointers are plain ones and dangle once the node is
// destroyed.
class AudioSourceTest : public AudioFixture {
 protected:
  AudioSourceTest() {
    _node = _scene.CreateNode("Speaker");
    _source = _node->AddComponent<AudioSource>();
  }

  /// A clip of p_seconds, loaded.
  AudioClip* Clip(double p_seconds) {
    // The path gets a fresh number on each call, because a cached path would give back an earlier
    // clip; two calls therefore make two different clips, even of equal length.
    AudioClip* clip = AudioClip::Load(WriteClip(UniquePath("Clip"), p_seconds));
    EXPECT_NE(clip, nullptr) << _log;
    return clip;
  }

  Node* _node;
  AudioSource* _source;
};

TEST_F(AudioSourceTest, ClipKnowsItsNameAndLength) {
  AudioClip* clip = Clip(0.25);
  EXPECT_NEAR(clip->length(), 0.25f, 1e-4f);
  EXPECT_EQ(clip->name().rfind("Clip_", 0), 0u) << clip->name();
  EXPECT_EQ(AudioClip::Load(clip->path()), clip) << "loaded once, the same clip each time";
}

TEST_F(AudioSourceTest, PlaysOnceForTheClipsLengthInRealTime) {
  _source->SetClip(Clip(0.5));
  Time::SetTimeScale(0.0f);  // sound runs on while the game is frozen
  _source->Play();
  EXPECT_TRUE(_source->isPlaying());
  Step(29);  // 0.483 s
  EXPECT_TRUE(_source->isPlaying());
  // 31 frames make 0.517 s, just past the clip's 0.5 s.
  Step(2);
  EXPECT_FALSE(_source->isPlaying());
  // The time scale is shared with later tests in the same run; EXPECT, unlike ASSERT, carries on
  // after a failure, so this line is still reached.
  Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
  _source->SetClip(Clip(0.2));
  _source->SetLoop(true);
  _source->Play();
  // 120 frames are 2 s, ten times round the 0.2 s clip.
  Step(120);
  EXPECT_TRUE(_source->isPlaying());
  _source->Stop();
  EXPECT_FALSE(_source->isPlaying());
  _source->Stop();  // stopping a stopped source is harmless
  EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainStartsFromTheBeginning) {
  _source->SetClip(Clip(0.5));
  _source->Play();
  Step(20);
  _source->Play();
  Step(20);  // 0.67 s after the first start: only the restart keeps it going
  EXPECT_TRUE(_source->isPlaying());
  // 31 frames since the restart, 0.517 s: now the second play is over too.
  Step(11);
  EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStoppingAndUnmuteRestoresTheVolume) {
  _source->SetClip(Clip(1.0));
  _source->SetVolume(0.6f);
  _source->SetMute(true);
  _source->Play();
  EXPECT_TRUE(_source->isPlaying());
  // heard() looks up the last voice started and throws if there is none, so Play has to come
  // first.
  EXPECT_EQ(_probe->heard(), 0.0f) << "a muted source starts silent";
  _source->SetMute(false);
  EXPECT_FLOAT_EQ(_probe->heard(), 0.6f);
  _source->SetMute(true);
  EXPECT_EQ(_probe->heard(), 0.0f);
  EXPECT_TRUE(_source->isPlaying()) << "muting doesn't stop the clip";
  _source->SetVolume(0.3f);
  EXPECT_EQ(_probe->heard(), 0.0f) << "a volume change while muted stays silent";
  _source->SetMute(false);
  EXPECT_FLOAT_EQ(_probe->heard(), 0.3f);
}

TEST_F(AudioSourceTest, VolumeIsHeldBetweenZeroAndOneAndHeardAtOnce) {
  _source->SetClip(Clip(1.0));
  _source->Play();
  _source->SetVolume(2.0f);
  EXPECT_EQ(_source->volume(), 1.0f);
  EXPECT_EQ(_probe->heard(), 1.0f);
  _source->SetVolume(-1.0f);
  EXPECT_EQ(_probe->heard(), 0.0f);
}

TEST_F(AudioSourceTest, HidingStopsAndShowingAgainPlaysOnAwake) {
  _source->SetClip(Clip(1.0));
  _source->Play();
  _node->SetActive(false);
  EXPECT_FALSE(_source->isPlaying());
  _source->Play();
  EXPECT_FALSE(_source->isPlaying()) << "a hidden source stays silent";
  _source->Play();
  // Two refused plays, one line: the second isn't logged again.
  EXPECT_EQ(LogLines("asked to play while hidden"), 1) << _log;
  _node->SetActive(true);
  EXPECT_TRUE(_source->isPlaying()) << "plays on awake, as each time it is shown";
  _source->SetPlayOnAwake(false);
  _node->SetActive(false);
  _node->SetActive(true);
  EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
  _source->SetClip(Clip(1.0));
  _source->Play();
  _source->SetClip(Clip(1.0));
  EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheNodeStopsItsSound) {
  _source->SetClip(Clip(1.0));
  _source->Play();
  // The id is kept aside because the source goes with its node; afterwards the device is asked
  // directly.
  const AudioDevice::VoiceId voice = _probe->lastVoice;
  _scene.Destroy(_node);
  Step(1);
  EXPECT_FALSE(_probe->IsPlaying(voice));
}

TEST_F(AudioSourceTest, ANewDeviceMakesOldVoicesStaleAndReloadsClipsWhenPlayed) {
  AudioClip* clip = Clip(1.0);
  _source->SetClip(clip);
  _source->SetLoop(true);
  _source->Play();
  auto fresh = std::make_unique<ProbeDevice>();
  // The raw pointer is taken before the move empties fresh, and _probe is pointed at the new
  // device so that later checks don't read the replaced one.
  ProbeDevice* second = fresh.get();
  AudioDevice::Install(std::move(fresh));
  _probe = second;
  EXPECT_FALSE(_source->isPlaying()) << "the old device's voice is gone with it";
  _source->Play();
  EXPECT_TRUE(_source->isPlaying());
  EXPECT_EQ(second->loads, 1) << "the clip was loaded on the new device";
  EXPECT_NEAR(clip->length(), 1.0f, 1e-4f);
}

TEST_F(AudioSourceTest, AVoiceFromBeforeANewSceneIsOver) {
  _source->SetClip(Clip(1.0));
  _source->SetLoop(true);
  // Moves the clock on by 1 s first, so that the voice starts at a time ahead of the new scene's
  // 0. Looping rules out that the clip simply ran out.
  Step(60);
  _source->Play();
  const AudioDevice::VoiceId voice = _probe->lastVoice;
  Scene next;  // the clock starts again at 0
  EXPECT_FALSE(_probe->IsPlaying(voice));
}

TEST_F(AudioSourceTest, MissingOrUnsafeClipsAreLoggedOnceAndPlayNothing) {
  const std::string missing = UniquePath("Missing");
  EXPECT_EQ(AudioClip::Load(missing), nullptr);
  EXPECT_EQ(AudioClip::Load(missing), nullptr);
  // LogLines counts occurrences of the text, so the path may stand in the log just once after two
  // failed loads.
  EXPECT_EQ(LogLines(missing), 1) << _log;
  EXPECT_EQ(AudioClip::Load("../Audio/escape"), nullptr);
  EXPECT_EQ(LogLines("refused"), 1) << _log;
  const std::string broken = UniquePath("Broken");
  ASSERT_TRUE(Files::WriteAtomic((_root / (broken + ".wav")).string(), "not a sound"));
  EXPECT_EQ(AudioClip::Load(broken), nullptr);
  EXPECT_EQ(LogLines("not a WAV or Ogg file"), 1) << _log;
  _source->SetClip(nullptr);
  _source->Play();
  EXPECT_FALSE(_source->isPlaying());
}

// A browser fetches its music after the start: a clip listed in later.txt is silent, and says
// nothing, until its file arrives; then it loads and plays.
TEST_F(AudioSourceTest, ClipOnItsWayPlaysOnceItArrives) {
  const std::string late = UniquePath("Late");
  const std::string never = UniquePath("Never");
  ASSERT_TRUE(Files::WriteAtomic((_root / "later.txt").string(), late + ".wav\n" + never + ".ogg\n../escape.wav\n"));
  // The roots are set again because the fixture set them before later.txt existed; the entry that
  // climbs out of the root is reported here.
  Resources::Instance().SetRoots({_root.string()});
  EXPECT_EQ(LogLines("../escape.wav"), 1) << _log;
  AudioClip* clip = AudioClip::Load(late);
  AudioClip* lost = AudioClip::Load(never);
  ASSERT_NE(clip, nullptr) << _log;
  ASSERT_NE(lost, nullptr) << _log;
  EXPECT_TRUE(clip->pending());
  _source->SetClip(clip);
  _source->Play();
  EXPECT_FALSE(_source->isPlaying());
  EXPECT_EQ(_probe->loads, 0);

  // The file is written before Arrived announces it, since the announcement doesn't bring the
  // bytes.
  WriteClip(late, 0.5);
  Resources::Instance().Arrived(never + ".ogg");  // another file: this one is still on its way
  EXPECT_TRUE(clip->pending());
  Resources::Instance().Arrived(late + ".wav");
  EXPECT_FALSE(clip->pending());
  _source->Play();
  EXPECT_TRUE(_source->isPlaying());
  EXPECT_NEAR(clip->length(), 0.5f, 1e-4f);
  EXPECT_EQ(LogLines(late), 0) << _log;

  // Said to have arrived, yet not there: one error, and silence.
  EXPECT_FALSE(lost->pending());
  // Asked twice to show that the failure isn't logged again.
  EXPECT_EQ(lost->DeviceClip(), AudioDevice::kNoClip);
  EXPECT_EQ(lost->DeviceClip(), AudioDevice::kNoClip);
  EXPECT_EQ(LogLines(never), 1) << _log;
}

TEST_F(AudioSourceTest, OggIsPreferredToWavOfTheSameName) {
  const std::string path = WriteClip(UniquePath("Both"), 0.5);
  // 88200 samples at 44100 a second are 2 s against the WAV's 0.5 s, so the length tells which
  // file was picked.
  ASSERT_TRUE(Files::WriteAtomic((_root / (path + ".ogg")).string(), OggBytes(false, 44100, 88200)));
  AudioClip* clip = AudioClip::Load(path);
  ASSERT_NE(clip, nullptr) << _log;
  EXPECT_NEAR(clip->length(), 2.0f, 1e-4f);
}

TEST_F(AudioSourceTest, TemplatesDeclareSourcesThatPlayWhenBuilt) {
  RegisterAudioComponents();
  const std::string clip = WriteClip(UniquePath("Music"), 0.5);
  std::string error;
  auto music =
      Template::Parse("<Node name=\"Music\"><AudioSource clip=\"" + clip + "\" loop=\"true\" volume=\"0.4\"/></Node>",
                      "Test/Music", &error);
  ASSERT_NE(music, nullptr) << error;
  auto quiet = Template::Parse(
      "<Node name=\"Quiet\"><AudioSource clip=\"" + clip + "\" playOnAwake=\"false\" mute=\"true\"/></Node>",
      "Test/Quiet", &error);
  ASSERT_NE(quiet, nullptr) << error;

  AudioSource* playing = _scene.Instantiate(music.get())->GetComponent<AudioSource>();
  ASSERT_NE(playing, nullptr);
  // 1 s, twice the clip's length: without the loop it would be over.
  Step(60);
  EXPECT_TRUE(playing->isPlaying()) << "looping, started as it was built";
  // Read before the quiet source is built, so the last voice is still the music's.
  EXPECT_FLOAT_EQ(_probe->heard(), 0.4f);
  AudioSource* waiting = _scene.Instantiate(quiet.get())->GetComponent<AudioSource>();
  EXPECT_FALSE(waiting->isPlaying());
  EXPECT_TRUE(waiting->mute());

  Report report;
  playing->DescribeAll(report);
  EXPECT_EQ(report.Get("clip")->text, clip.substr(clip.rfind('/') + 1));
  EXPECT_EQ(report.Get("isPlaying")->text, "true");
  EXPECT_EQ(report.Get("loop")->text, "true");
  EXPECT_EQ(report.Get("volume")->text, "0.4");
}

}  // namespace
}  // namespace sky::test
