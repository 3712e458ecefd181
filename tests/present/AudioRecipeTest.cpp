/*
 * Parses short sound recipes given as text and checks either the error message or the timed notes
 * that come out; no sound is rendered. One table covers refusals, each with the line it must name.
 * The other tests take valid recipes and compare starts, holds, frequencies and total length with
 * values worked out by hand from the tempo.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/synth/RecipeParser.h"

namespace sky::test {
namespace {

// Every recipe gets the same name, t.sfx, which is why the expected messages begin with it.
std::optional<SoundRecipe> Parse(const std::string& p_text, std::string* p_error = nullptr) {
  return RecipeParser::Parse(p_text, "t.sfx", p_error);
}

TEST(AudioRecipeTest, MistakesNameTheRecipeAndTheLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"", "t.sfx:1: the recipe is empty"},
      {"# only a comment\n", "t.sfx:2: the recipe is empty"},
      {"voice wave=sine freq=440 length=1", "t.sfx:1: a recipe starts with a \"sound\" or \"music\" line"},
      {"sound\nsound", "t.sfx:2: a recipe has one"},
      {"sound\nfoo bar", "t.sfx:2: unknown line \"foo\""},
      {"sound\n", "t.sfx:2: the recipe has no voice"},
      {"sound\n\n# a comment\nvoice wave=sinus freq=440 length=1", "t.sfx:4: unknown wave \"sinus\""},
      {"sound\nvoice freq=440 length=1", "t.sfx:2: a voice needs a wave"},
      {"sound\nvoice wave=sine freq=abc length=1", "t.sfx:2: freq=abc is not a number"},
      {"sound\nvoice wave=sine freq=440 length=1 volume=2", "t.sfx:2: unknown key \"volume\""},
      {"sound\nvoice wave=sine freq=440 length=1 sustain=2", "t.sfx:2: sustain=2 is out of range"},
      {"sound\nvoice wave=sine freq=440 freq=500 length=1", "t.sfx:2: freq is given twice"},
      {"sound\nvoice wave=sine freq=440 length=1 loud", "t.sfx:2: \"loud\" is not key=value"},
      {"sound peak=2\nvoice wave=sine freq=440 length=1", "t.sfx:1: peak=2 is out of range"},
      {"sound bars=2\nvoice wave=sine freq=440 length=1", "t.sfx:1: bars belongs to music"},
      {"sound\nvoice wave=sine freq=440 to=880 bend=3 length=1", "t.sfx:2: give either to or bend"},
      {"sound\nvoice wave=sine freq=440 lowpass_to=300 length=1", "t.sfx:2: lowpass_to needs a lowpass"},
      {"sound\nvoice wave=sine freq=440\nvoice wave=sine freq=220 length=1", "t.sfx:2: the voice needs a length"},
      {"sound\nvoice wave=sine length=0.1", "t.sfx:2: the voice needs a freq"},
      {"sound\nvoice wave=sine freq=440 length=20 release=11", "t.sfx:2: release=11 is out of range"},
      {"sound\nvoice wave=sine freq=440 start=25 length=5 release=1", "t.sfx:2: the voice sounds past 30 s"},
      {"sound\nnotes C4:4", "t.sfx:2: notes come after the voice"},
      {"sound\nvoice wave=sine freq=440 length=1\nnotes C4:4", "t.sfx:3: the voice of line 2 plays one tone"},
      {"sound\nvoice wave=square\nnotes", "t.sfx:3: a notes line needs notes"},
      {"sound\nvoice wave=square\nnotes C4:4 H4:4", "t.sfx:3: \"H4\" is not a note"},
      {"sound\nvoice wave=square\nnotes C4:4 C10:4", "t.sfx:3: \"C10\" is not a note"},
      {"sound\nvoice wave=square\nnotes C4", "t.sfx:3: note \"C4\" needs a length"},
      {"sound\nvoice wave=square\nnotes C4:3", "t.sfx:3: \"C4:3\" has no length"},
      {"sound\nvoice wave=square\nnotes C4:4 *0", "t.sfx:3: \"*0\" is not a repeat"},
      {"music\nvoice wave=sine\nnotes C4:4", "t.sfx:1: music needs a tempo"},
      {"music tempo=120 bars=1\nvoice wave=sine\nnotes C4:1 C4:1", "t.sfx:1: the notes run 2 bars, more than bars=1"},
      {"music tempo=120 beats=0\nvoice wave=sine\nnotes C4:1", "t.sfx:1: beats=0 is not a whole number"},
      {"music tempo=100\nvoice wave=sine freq=440", "t.sfx:2: a voice in music needs notes"},
      {"music tempo=100\nvoice wave=sine start=1\nnotes C4:4", "t.sfx:2: music places its notes with rests"},
      {"music tempo=30\nvoice wave=sine\nnotes C4:1 *64\nnotes C4:1 *64", "t.sfx:1: the music runs 1024 s"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.text, &error).has_value()) << c.text;
    // Matching a part of the message leaves its further wording free, while the name, line and
    // cause stay fixed.
    EXPECT_NE(error.find(c.message), std::string::npos) << "recipe:\n" << c.text << "\nsaid: " << error;
  }
}

TEST(AudioRecipeTest, NotesFollowTheTempoWithRestsDotsTripletsAndRepeats) {
  std::string error;
  const auto recipe = Parse(
      "sound tempo=120  # half a second a beat\n"
      "voice wave=square gate=0.5 start=0.25\n"
      "notes A4:4 r:8 C5:8. Bb4:8t *2\n",
      &error);
  ASSERT_TRUE(recipe) << error;
  const std::vector<NoteEvent>& notes = recipe->voices.at(0).notes;
  // Three sounding notes played twice make six events; the rest makes none and only moves the time
  // on.
  ASSERT_EQ(notes.size(), 6u);
  struct Expected {
    double start;
    double hold;
    double hz;
  };
  // One pass in seconds: a quarter 0.5, an eighth rest 0.25, a dotted eighth 0.25 * 1.5 = 0.375
  // and a triplet eighth 0.25 * 2 / 3 = 0.167. The rest belongs to the repeat, so the second pass
  // starts 1.292 s after the first.
  const double round = 0.5 + 0.25 + 0.375 + 0.5 / 3.0;
  // Starts include the voice's own 0.25 s, so C5 comes at 0.25 + 0.5 + 0.25 = 1. Holds are the
  // written lengths times the gate of 0.5, but the gate doesn't move the next start. The fourth
  // row is the first note of the second pass.
  const Expected expected[] = {
      {0.25, 0.25, 440.0},
      {1.0, 0.1875, 523.2511},
      {1.375, 0.5 / 6.0, 466.1638},
      {0.25 + round, 0.25, 440.0},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_NEAR(notes[i].start, expected[i].start, 1e-9) << "note " << i;
    EXPECT_NEAR(notes[i].hold, expected[i].hold, 1e-9) << "note " << i;
    EXPECT_NEAR(notes[i].frequency, expected[i].hz, 1e-3) << "note " << i;
  }
}

TEST(AudioRecipeTest, SharpsEqualFlatsAndOctavesDouble) {
  std::string error;
  const auto recipe =
      Parse("sound\nvoice wave=sine\nnotes A#4:4 Bb4:4 C4:4 C5:4 A0:4  # a comment after a sharp\n", &error);
  ASSERT_TRUE(recipe) << error;
  // The recipe uses # in two ways: inside A#4 it is a sharp, after the last note it opens a
  // comment. Taking the first for a comment would lose every note.
  const std::vector<NoteEvent>& notes = recipe->voices.at(0).notes;
  EXPECT_FLOAT_EQ(notes[0].frequency, notes[1].frequency);
  EXPECT_NEAR(notes[3].frequency / notes[2].frequency, 2.0, 1e-5);
  // A0 lies four octaves below A4, so 440 / 16 = 27.5.
  EXPECT_NEAR(notes[4].frequency, 27.5, 1e-4);
}

TEST(AudioRecipeTest, AToneSlidesToItsTargetAndNoiseNeedsNoPitch) {
  std::string error;
  const auto recipe = Parse(
      "sound\n"
      "voice wave=saw freq=440 to=880 start=0.1 length=0.2\n"
      "voice wave=noise length=0.1\n",
      &error);
  ASSERT_TRUE(recipe) << error;
  // The target pitch is kept as a distance in semitones: 440 to 880 is one octave, 12. The voice's
  // start and length become its single note.
  EXPECT_NEAR(recipe->voices[0].bend, 12.0f, 1e-5f);
  EXPECT_NEAR(recipe->voices[0].notes[0].start, 0.1, 1e-6);
  EXPECT_NEAR(recipe->voices[0].notes[0].hold, 0.2, 1e-6);
  EXPECT_EQ(recipe->voices[1].notes.at(0).frequency, 0.0f) << "white noise";
}

TEST(AudioRecipeTest, MusicRunsWholeBars) {
  struct Case {
    const char* text;
    double seconds;
  };
  // Length is rounded up to whole bars, of four beats unless beats says otherwise. In the first
  // row 5 beats become 8, at 0.5 s each 4 s. In the last the longest voice decides: 4 + 4 + 1 = 9
  // beats become 12, at 1 s each 12 s.
  const Case cases[] = {
      {"music tempo=120\nvoice wave=sine\nnotes C4:1 C4:4", 4.0},      // 5 beats: two bars
      {"music tempo=120 beats=3\nvoice wave=sine\nnotes C4:2.", 1.5},  // one bar of three
      {"music tempo=120 bars=4\nvoice wave=sine\nnotes C4:1", 8.0},    // as long as it says
      {"music tempo=60\nvoice wave=sine\nnotes C4:4\nvoice wave=sine\nnotes r:1 r:1 C4:4", 12.0},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto recipe = Parse(c.text, &error);
    ASSERT_TRUE(recipe) << c.text << ": " << error;
    EXPECT_TRUE(recipe->music);
    EXPECT_NEAR(recipe->length, c.seconds, 1e-9) << c.text;
  }
}

}  // namespace
}  // namespace sky::test
