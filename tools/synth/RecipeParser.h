#pragma once
// Reads a sound recipe: a text of lines; a word that starts with '#' starts a comment.
//
//   sound peak=0.8 echo=0.09 feedback=0.3          (or: music tempo=140 bars=8)
//   voice wave=square freq=988 length=0.06 attack=0.002 decay=0.05 sustain=0.4 release=0.1
//   voice wave=triangle gain=0.4 release=0.08
//   notes C5:8 E5:8 G5:8. r:16 C6:4 *2
//
// A voice plays one tone (freq, length, start in seconds, optionally sliding to `to` Hz) or the
// notes that follow it: a name and octave (A4 is 440 Hz), '#' or 'b', then ':' and the length
// (4 a beat, 8 half a beat, ...; '.' adds half, 't' makes a triplet); r is a rest; a final *N
// plays the line N times. Mistakes are reported with the recipe's name and the line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/SoundRecipe.h"

namespace sky {

class RecipeParser {
 public:
  /// The recipe in p_text, or nothing with p_error as "name:line: what is wrong".
  static std::optional<SoundRecipe> Parse(std::string_view p_text, const std::string& p_name, std::string* p_error);

 private:
  // What a voice line says about a single tone, kept until it is known whether notes follow.
  struct Tone {
    float frequency = -1.0f;
    float to = -1.0f;
    float start = 0.0f;
    float length = -1.0f;
    double beats = 0.0;  // where the next note of this voice starts
    bool hasNotes = false;
  };

  explicit RecipeParser(const std::string& p_name) { _recipe.name = p_name; }

  bool ParseLine(std::string_view p_line);
  bool ParseHeader(const std::vector<std::string_view>& p_words, bool p_music);
  bool ParseVoice(const std::vector<std::string_view>& p_words);
  bool ParseNotes(const std::vector<std::string_view>& p_words);
  bool AddNote(std::string_view p_word);
  bool Finish();
  bool FinishTone(RecipeVoice& p_voice, const Tone& p_tone);
  bool CheckSoundLength();
  bool Fail(const std::string& p_message);
  bool FailAt(int p_line, const std::string& p_message);

  SoundRecipe _recipe;
  std::vector<Tone> _tones;  // one per voice
  bool _hasHeader = false;
  bool _hasBars = false;
  int _bars = 0;
  int _line = 0;
  int _headerLine = 0;
  std::string _error;
};

}  // namespace sky
