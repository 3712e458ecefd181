/*
 * Turns short recipe texts into sample buffers and measures the result: length in seconds, pitch
 * from zero crossings, loudness as root mean square, and peak. The synthesis tests mostly go
 * through one helper that parses the text and renders it, reporting a failure at either step, and
 * then look at time windows chosen to fall inside or outside the expected sound. The wave file
 * test works on encoded bytes instead. The last two tests read the assets folder, so they depend
 * on the shipped recipes as well as on the code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/audio/AudioFileInfo.h"
#include "engine/io/Files.h"
#include "tools/synth/RecipeParser.h"
#include "tools/synth/Synth.h"
#include "engine/io/WaveFile.h"

namespace sky::test {
namespace {

// A double, so dividing a sample count by it keeps the fraction of a second.
constexpr double kRate = Synth::kSampleRate;

// Uses EXPECT because ASSERT compiles only in a function that returns void. A recipe that does not
// parse gives an empty buffer, and the calling test carries on with it.
std::vector<float> Render(const std::string& p_text) {
  std::string error;
  const auto recipe = RecipeParser::Parse(p_text, "t.sfx", &error);
  EXPECT_TRUE(recipe) << error;
  if (!recipe) return {};
  std::vector<float> samples = Synth::Render(*recipe, &error);
  EXPECT_FALSE(samples.empty()) << error;
  return samples;
}

double Seconds(const std::vector<float>& p_samples) { return p_samples.size() / kRate; }

/// Upward zero crossings in [p_from, p_to) seconds, per second: the pitch of a plain tone.
double Pitch(const std::vector<float>& p_samples, double p_from, double p_to) {
  int crossings = 0;
  const size_t last = std::min(p_samples.size(), static_cast<size_t>(p_to * kRate));
  // Starts one past the first sample, since each step looks back at the one before. At 440 Hz the
  // window 0.05 to 0.45 s holds about 176 crossings, and 176 / 0.4 gives 440.
  for (size_t i = static_cast<size_t>(p_from * kRate) + 1; i < last; ++i)
    if (p_samples[i - 1] < 0.0f && p_samples[i] >= 0.0f) ++crossings;
  // One crossing more or less at the window's edges shifts the result by 1 / length: 2.5 Hz for
  // 0.4 s, which is why the callers allow a few hertz.
  return crossings / (p_to - p_from);
}

double Rms(const std::vector<float>& p_samples, double p_from, double p_to) {
  double sum = 0.0;
  const size_t first = static_cast<size_t>(p_from * kRate);
  const size_t last = std::min(p_samples.size(), static_cast<size_t>(p_to * kRate));
  for (size_t i = first; i < last; ++i) sum += p_samples[i] * p_samples[i];
  // A window that starts past the end of the samples gives 0; without the test the unsigned
  // subtraction would wrap or the division would be by zero.
  return last > first ? std::sqrt(sum / (last - first)) : 0.0;
}

TEST(AudioSynthTest, AToneLastsItsLengthAndReleaseAndPeaksWhereAsked) {
  const std::vector<float> tone = Render("sound peak=0.5\nvoice wave=sine freq=440 length=0.5 release=0.1\n");
  // The release fades to silence; what is under -60 dB at the very end is trimmed.
  EXPECT_GT(Seconds(tone), 0.55);
  EXPECT_LE(Seconds(tone), 0.6 + 1.0 / kRate);
  EXPECT_NEAR(Synth::Peak(tone), 0.5f, 1e-6f);
  EXPECT_NEAR(Pitch(tone, 0.05, 0.45), 440.0, 5.0);
  EXPECT_LT(std::abs(tone.front()), 0.01f) << "starts from silence, no click";
  EXPECT_LT(std::abs(tone.back()), 0.001f) << "ends in silence";
}

TEST(AudioSynthTest, EveryWaveSoundsAtItsPitch) {
  for (const char* wave : {"sine", "square", "saw", "triangle"}) {
    const std::vector<float> tone =
        Render(std::string("sound\nvoice wave=") + wave + " freq=220 length=0.5 decay=0 sustain=1\n");
    EXPECT_NEAR(Pitch(tone, 0.05, 0.45), 220.0, 5.0) << wave;
    EXPECT_NEAR(Synth::Peak(tone), 0.8f, 1e-6f) << wave << " at the default peak";
  }
}

TEST(AudioSynthTest, PitchSlidesAnOctaveOverTheSlideTime) {
  const std::vector<float> slide = Render("sound\nvoice wave=sine freq=300 to=600 slide=0.2 length=0.6\n");
  // In 20 ms there are about six cycles at 300 Hz, so a single crossing is worth 50 Hz; hence the
  // wide margin. The later window is 0.25 s long, where one crossing is worth 4 Hz.
  EXPECT_NEAR(Pitch(slide, 0.0, 0.02), 300.0, 60.0);
  EXPECT_NEAR(Pitch(slide, 0.3, 0.55), 600.0, 10.0) << "stays at the target after the slide";
}

TEST(AudioSynthTest, NotesPlayInTurnAndRestsAreSilent) {
  // Two beats a second: A4 for the first half second, a rest, then A5.
  const std::vector<float> line = Render("sound tempo=120\nvoice wave=sine gate=1 release=0.01\nnotes A4:4 r:4 A5:4\n");
  // The windows keep 50 ms away from the note borders, so the 10 ms release of A4, over by about
  // 0.51 s, does not count against the silence of the rest.
  EXPECT_NEAR(Pitch(line, 0.05, 0.45), 440.0, 8.0);
  EXPECT_LT(Rms(line, 0.55, 0.95), 1e-4);
  EXPECT_NEAR(Pitch(line, 1.05, 1.45), 880.0, 8.0);
}

TEST(AudioSynthTest, EchoRepeatsTheSoundLater) {
  // The dry sound takes 0.03 + 0.01 = 0.04 s, so its repeats should fill 0.2 to 0.24 s and 0.4 to
  // 0.44 s, the two windows measured below. With a feedback of 0.5 the second is weaker, so its
  // threshold is half the first.
  const std::vector<float> dry = Render("sound\nvoice wave=sine freq=880 length=0.03 release=0.01\n");
  const std::vector<float> wet =
      Render("sound echo=0.2 feedback=0.5 mix=0.5\nvoice wave=sine freq=880 length=0.03 release=0.01\n");
  EXPECT_LT(Seconds(dry), 0.05);
  EXPECT_GT(Rms(wet, 0.2, 0.24), 0.1) << "the first repeat";
  EXPECT_GT(Rms(wet, 0.4, 0.44), 0.05) << "fed back into a second";
  EXPECT_LT(Rms(wet, 0.1, 0.18), 1e-4) << "nothing between the sound and its echo";
}

TEST(AudioSynthTest, NoiseIsTheSameOnEveryBuildAndDiffersBySeed) {
  const std::string one = "sound\nvoice wave=noise length=0.05 seed=1\n";
  // Compared sample for sample with no tolerance: the noise must follow from the recipe's seed,
  // not from a clock or from generator state left behind by an earlier render.
  EXPECT_EQ(Render(one), Render(one));
  EXPECT_NE(Render(one), Render("sound\nvoice wave=noise length=0.05 seed=2\n"));
}

TEST(AudioSynthTest, MusicIsExactlyItsLoopAndWhatRingsPastTheEndSoundsAtTheStart) {
  // One bar of two seconds: three beats of rest, then a note held to the end, ringing on 0.4 s.
  const std::vector<float> loop =
      Render("music tempo=120 bars=1\nvoice wave=sine gate=1 release=0.4\nnotes r:4 r:4 r:4 A4:4\n");
  // Four beats at 120 per minute are exactly 2 s, so the release adds no samples. The note sounds
  // from 1.5 to 2 s and its 0.4 s tail is mixed into 0 to 0.4 s, which leaves 0.5 to 1.4 s silent.
  EXPECT_EQ(loop.size(), static_cast<size_t>(2.0 * kRate));
  EXPECT_GT(Rms(loop, 0.0, 0.1), 0.05) << "the tail wrapped round to the start";
  EXPECT_LT(Rms(loop, 0.5, 1.4), 1e-4);
  // Across the seam the wave goes on as if the loop were one: no step bigger than the tone's own.
  float biggestStep = 0.0f;
  // The largest jump between neighbours serves as the yardstick for the jump from the last sample
  // to the first, which is what a player hears when it repeats. The extra 1 percent is for
  // rounding.
  for (size_t i = 1; i < loop.size(); ++i) biggestStep = std::max(biggestStep, std::abs(loop[i] - loop[i - 1]));
  EXPECT_LE(std::abs(loop.front() - loop.back()), biggestStep * 1.01f);
}

TEST(AudioSynthTest, ARecipeThatMakesNoSoundIsAnError) {
  const auto recipe = RecipeParser::Parse("sound\nvoice wave=sine freq=440 length=0.1 gain=0\n", "mute.sfx", nullptr);
  // Zero gain is valid to the parser, so the failure has to come from rendering. The name handed
  // to Parse must travel with the recipe, as the error text below begins with it.
  ASSERT_TRUE(recipe);
  std::string error;
  EXPECT_TRUE(Synth::Render(*recipe, &error).empty());
  EXPECT_EQ(error, "mute.sfx: the recipe makes no sound");
}

TEST(AudioSynthTest, WaveFilesHoldTheSamplesAtTheirLength) {
  const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
  const std::string bytes = WaveFile::Encode(samples, 44100);
  // A 44-byte header followed by two bytes a sample: 44 + 12 = 56 bytes for the six samples.
  ASSERT_EQ(bytes.size(), 44u + 2u * samples.size());
  auto sample = [&](size_t p_i) {
    // The cast to uint8_t stops a byte of 0x80 or more from being sign-extended where char is
    // signed. Low byte first: 0x00 then 0x40 reads back as 0x4000, or 16384.
    const unsigned low = static_cast<uint8_t>(bytes[44 + 2 * p_i]);
    const unsigned high = static_cast<uint8_t>(bytes[45 + 2 * p_i]);
    return static_cast<int16_t>(low | high << 8);
  };
  // The scale is 32767 both ways: 0.5 gives 16383.5, rounded away from zero to 16384, and -1 gives
  // -32767, not -32768.
  EXPECT_EQ(sample(1), 16384);
  EXPECT_EQ(sample(2), -16384);
  EXPECT_EQ(sample(3), 32767);
  EXPECT_EQ(sample(4), -32767);
  EXPECT_EQ(sample(5), 32767) << "clipped";
  EXPECT_NEAR(*AudioFileInfo::Length(bytes), 6.0f / 44100.0f, 1e-7f);
}

// Each sound the game plays by name, and its music.
const char* const kGameSounds[] = {
    "bgmusic", "Prop", "bome3", "Laser_Shoot2_", "WuQi002Bomb", "Sound_biubiulaser", "Sound_spinportal",
    "Sound_laser", "Sound_Novafire1", "Sound_powerCharmboom", "Sound_LightningExplosion", "Sound_money",
    "Sound_death", "Sound_ui_dianji", "Sound_open", "Sound_button_04", "Sound_ui_01", "Sound_maichu",
};

TEST(AudioSynthTest, EverySoundTheGamePlaysHasARecipe) {
  // EXPECT keeps the loop going, so one run lists all the missing names.
  for (const char* name : kGameSounds)
    EXPECT_TRUE(Files::Exists(std::string(SKYSPLIT_TEST_ASSETS) + "/Audio/" + name + ".sfx")) << name;
}

TEST(AudioSynthTest, TheShippedRecipesRenderToSoundsOfSensibleLengthAndLevel) {
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(SKYSPLIT_TEST_ASSETS) + "/Audio")) {
    if (entry.path().extension() != ".sfx") continue;
    ++seen;
    const std::string name = entry.path().filename().string();
    std::string error;
    const auto recipe = RecipeParser::Parse(*Files::Read(entry.path().string()), name, &error);
    // ASSERT ends the whole test at the first recipe that fails, because the lines after it
    // dereference the recipe.
    ASSERT_TRUE(recipe) << error;
    const std::vector<float> samples = Synth::Render(*recipe, &error);
    ASSERT_FALSE(samples.empty()) << error;
    const double seconds = Seconds(samples);
    if (recipe->music) {
      EXPECT_GE(seconds, 8.0) << name << ": a loop long enough not to tire";
      EXPECT_LE(seconds, 60.0) << name;
    } else {
      // Sounds are short so the pooled players come back quickly; none drags on.
      EXPECT_GE(seconds, 0.02) << name;
      EXPECT_LE(seconds, 2.0) << name;
    }
    EXPECT_LE(Synth::Peak(samples), 0.9f) << name << ": headroom for sounds that play together";
    EXPECT_GT(Rms(samples, 0.0, seconds), 0.05) << name << ": loud enough to hear";
  }
  // Keeps a nearly empty folder from passing unnoticed: at least as many recipes must have been
  // checked as the 18 names listed above.
  EXPECT_GE(seen, static_cast<int>(std::size(kGameSounds)));
}

}  // namespace
}  // namespace sky::test
