/*
 * Reads a text recipe into a SoundRecipe: one header line, then voices, each either playing a
 * single tone set by its own keys or followed by lines of notes. Parse feeds the text to
 * ParseLine, which picks the parser for the line's first word, and Finish does the checks that
 * need the whole recipe. The voices and _tones grow in step, the Tone keeping what is needed only
 * during parsing, and notes go to the latest voice. The first failure stores its message through
 * FailAt, and the false it returns stops the parse.
 */
#include "tools/synth/RecipeParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>

namespace sky {
namespace {

constexpr double kLongestSound = 30.0;
constexpr double kLongestMusic = 180.0;

// A key with a numeric value: value points at the field to fill, which must outlive the ApplyKeys
// call, and both limits are allowed values.
struct FloatKey {
  std::string_view name;
  float* value;
  float min;
  float max;
};

// A key this line knows besides its numbers: nullopt when it is not one, else whether its value
// was good (p_problem set when not).
using OtherKey =
    std::function<std::optional<bool>(std::string_view p_key, std::string_view p_value, std::string& p_problem)>;

// The words are views into the line and copy nothing, so the recipe text must stay alive while
// they are used.
std::vector<std::string_view> Words(std::string_view p_line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < p_line.size()) {
    while (at < p_line.size() && std::isspace(static_cast<unsigned char>(p_line[at]))) ++at;
    size_t end = at;
    while (end < p_line.size() && !std::isspace(static_cast<unsigned char>(p_line[end]))) ++end;
    // Blanks at the end of a line add no empty word, so callers may read a word's first character
    // without a check.
    if (end > at) words.push_back(p_line.substr(at, end - at));
    at = end;
  }
  return words;
}

bool ParseNumber(std::string_view p_text, float& p_out) {
  const char* end = p_text.data() + p_text.size();
  auto [stop, error] = std::from_chars(p_text.data(), end, p_out);
  // The whole text has to be used up, so "1.5x" fails. from_chars accepts "inf" and "nan", which
  // isfinite then refuses.
  return error == std::errc() && stop == end && std::isfinite(p_out);
}

bool ParseWhole(std::string_view p_text, int& p_out) {
  const char* end = p_text.data() + p_text.size();
  auto [stop, error] = std::from_chars(p_text.data(), end, p_out);
  // "8.5" fails because reading stops at the dot; a number too large for an int fails through the
  // error code.
  return error == std::errc() && stop == end;
}

std::optional<Waveform> ParseWave(std::string_view p_name) {
  if (p_name == "sine") return Waveform::Sine;
  if (p_name == "square") return Waveform::Square;
  if (p_name == "saw") return Waveform::Saw;
  if (p_name == "triangle") return Waveform::Triangle;
  if (p_name == "noise") return Waveform::Noise;
  return std::nullopt;
}

/// Applies the key=value words after the first; p_problem says what is wrong when false.
bool ApplyKeys(const std::vector<std::string_view>& p_words, const std::vector<FloatKey>& p_keys,
               std::string_view p_others, const OtherKey& p_other, std::string& p_problem) {
  std::set<std::string_view> seen;
  // Word 0 is the kind of line, so the keys start at 1.
  for (size_t i = 1; i < p_words.size(); ++i) {
    const std::string_view word = p_words[i];
    const size_t eq = word.find('=');
    // Refuses "gain", "=5" and "gain=" alike, so key and value are both non-empty below.
    if (eq == std::string_view::npos || eq == 0 || eq + 1 == word.size()) {
      p_problem = fmt::format("\"{}\" is not key=value", word);
      return false;
    }
    const std::string_view key = word.substr(0, eq);
    const std::string_view value = word.substr(eq + 1);
    if (!seen.insert(key).second) {
      p_problem = fmt::format("{} is given twice", key);
      return false;
    }
    // The line's own keys are asked first. A value means the key was dealt with, well or badly;
    // nullopt passes it on to the number table, even if the callback took note of it.
    if (p_other) {
      if (const std::optional<bool> done = p_other(key, value, p_problem)) {
        if (!*done) return false;
        continue;
      }
    }
    const FloatKey* match = nullptr;
    for (const FloatKey& candidate : p_keys)
      if (candidate.name == key) match = &candidate;
    if (!match) {
      // The message lists the keys this line accepts, the special ones first and then those of the
      // table.
      std::string known(p_others);
      for (const FloatKey& candidate : p_keys) known += (known.empty() ? "" : ", ") + std::string(candidate.name);
      p_problem = fmt::format("unknown key \"{}\" (known: {})", key, known);
      return false;
    }
    // Read into a local, so the field keeps its earlier value when the number is bad or out of
    // range.
    float number = 0.0f;
    if (!ParseNumber(value, number)) {
      p_problem = fmt::format("{}={} is not a number", key, value);
      return false;
    }
    if (number < match->min || number > match->max) {
      p_problem = fmt::format("{}={} is out of range ({} to {})", key, value, match->min, match->max);
      return false;
    }
    *match->value = number;
  }
  return true;
}

// Semitones above C within an octave, by note letter; -1 for what is not a note letter.
int LetterSemitone(char p_letter) {
  static constexpr std::string_view kLetters = "CDEFGAB";
  static constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
  // Both tables share one index: G is at 4 and gives 7. Only capitals match, which leaves a small
  // b free to mean flat.
  const size_t at = kLetters.find(p_letter);
  return at == std::string_view::npos ? -1 : kSemitones[at];
}

/// Beats in a length such as "8", "4.", "8t"; nothing when it is not one.
std::optional<double> ParseBeats(std::string_view p_text) {
  double factor = 1.0;
  // Marks are taken off the end first, so that what is left is a plain whole number.
  while (!p_text.empty() && (p_text.back() == '.' || p_text.back() == 't')) {
    factor *= p_text.back() == '.' ? 1.5 : 2.0 / 3.0;
    p_text.remove_suffix(1);
  }
  int division = 0;
  if (!ParseWhole(p_text, division)) return std::nullopt;
  if (division != 1 && division != 2 && division != 4 && division != 8 && division != 16 && division != 32)
    return std::nullopt;
  // A beat is a quarter note: "4." is 1 x 1.5 = 1.5 beats and "8t" is 0.5 x 2/3, a third of a
  // beat.
  return 4.0 / division * factor;
}

}  // namespace

// On failure the message goes to p_error, which may be null, and nothing is returned, not even the
// part read so far.
std::optional<SoundRecipe> RecipeParser::Parse(std::string_view p_text, const std::string& p_name,
                                               std::string* p_error) {
  RecipeParser parser(p_name);
  size_t at = 0;
  bool ok = true;
  while (ok && at <= p_text.size()) {
    // find gives npos on the last line, and min turns that into the end of the text.
    const size_t end = std::min(p_text.find('\n', at), p_text.size());
    ++parser._line;
    ok = parser.ParseLine(p_text.substr(at, end - at));
    at = end + 1;
  }
  if (ok) ok = parser.Finish();
  if (!ok) {
    if (p_error) *p_error = parser._error;
    return std::nullopt;
  }
  // The move is needed: a member of a local is not moved on its own when returned, so the recipe
  // would be copied.
  return std::move(parser._recipe);
}

bool RecipeParser::ParseLine(std::string_view p_line) {
  // A comment starts with a '#' that begins a word: inside a word it is a sharp (F#5).
  for (size_t at = p_line.find('#'); at != std::string_view::npos; at = p_line.find('#', at + 1)) {
    if (at == 0 || std::isspace(static_cast<unsigned char>(p_line[at - 1]))) {
      p_line = p_line.substr(0, at);
      break;
    }
  }
  const std::vector<std::string_view> words = Words(p_line);
  if (words.empty()) return true;
  const std::string_view what = words.front();
  // Comes before the test for a header, so that the first header gets through and a second one
  // gets its own message from ParseHeader.
  if (what == "sound" || what == "music") return ParseHeader(words, what == "music");
  if (!_hasHeader) return Fail("a recipe starts with a \"sound\" or \"music\" line");
  if (what == "voice") return ParseVoice(words);
  if (what == "notes") return ParseNotes(words);
  return Fail(fmt::format("unknown line \"{}\" (a line is sound, music, voice or notes)", what));
}

bool RecipeParser::ParseHeader(const std::vector<std::string_view>& p_words, bool p_music) {
  if (_hasHeader) return Fail("a recipe has one \"sound\" or \"music\" line");
  _hasHeader = true;
  // Kept for Finish, which reports a piece that is too long against this line and not the last
  // one.
  _headerLine = _line;
  _recipe.music = p_music;
  bool hasTempo = false;
  const OtherKey whole = [&](std::string_view p_key, std::string_view p_value,
                             std::string& p_problem) -> std::optional<bool> {
    // Only notes that the tempo was written; the nullopt below still leaves its value to the
    // number table.
    if (p_key == "tempo") hasTempo = true;
    if (p_key != "beats" && p_key != "bars") return std::nullopt;
    int value = 0;
    const int most = p_key == "beats" ? 16 : 64;
    if (!ParseWhole(p_value, value) || value < 1 || value > most) {
      p_problem = fmt::format("{}={} is not a whole number from 1 to {}", p_key, p_value, most);
      return false;
    }
    if (p_key == "beats") {
      _recipe.beatsPerBar = value;
    } else {
      _bars = value;
      _hasBars = true;
    }
    return true;
  };
  const std::vector<FloatKey> keys = {
      {"tempo", &_recipe.tempo, 30.0f, 300.0f}, {"peak", &_recipe.peak, 0.01f, 1.0f},
      {"echo", &_recipe.echoDelay, 0.0f, 1.0f}, {"feedback", &_recipe.echoFeedback, 0.0f, 0.9f},
      {"mix", &_recipe.echoMix, 0.0f, 1.0f},
  };
  std::string problem;
  if (!ApplyKeys(p_words, keys, "beats, bars", whole, problem)) return Fail(problem);
  // These rules wait until every key is read, so the order of keys on the line doesn't matter.
  if (!p_music && _hasBars) return Fail("bars belongs to music");
  if (p_music && !hasTempo) return Fail("music needs a tempo");
  return true;
}

bool RecipeParser::ParseVoice(const std::vector<std::string_view>& p_words) {
  // Voice and tone are filled as locals and stored together at the end, so a line that fails adds
  // neither.
  RecipeVoice voice;
  voice.line = _line;
  Tone tone;
  bool hasWave = false;
  const OtherKey other = [&](std::string_view p_key, std::string_view p_value,
                             std::string& p_problem) -> std::optional<bool> {
    if (p_key == "wave") {
      const std::optional<Waveform> wave = ParseWave(p_value);
      if (!wave) {
        p_problem = fmt::format("unknown wave \"{}\" (sine, square, saw, triangle or noise)", p_value);
        return false;
      }
      voice.wave = *wave;
      hasWave = true;
      return true;
    }
    if (p_key == "seed") {
      int seed = 0;
      if (!ParseWhole(p_value, seed) || seed < 0) {
        p_problem = fmt::format("seed={} is not a whole number of 0 or more", p_value);
        return false;
      }
      voice.seed = static_cast<uint32_t>(seed);
      return true;
    }
    return std::nullopt;
  };
  // The entries point into voice and tone above. freq, to, start and length describe the single
  // tone; the others belong to the voice itself.
  std::vector<FloatKey> keys = {
      {"gain", &voice.gain, 0.0f, 2.0f},
      {"duty", &voice.duty, 0.05f, 0.95f},
      {"attack", &voice.envelope.attack, 0.0f, 10.0f},
      {"decay", &voice.envelope.decay, 0.0f, 10.0f},
      {"sustain", &voice.envelope.sustain, 0.0f, 1.0f},
      {"release", &voice.envelope.release, 0.0f, 10.0f},
      {"bend", &voice.bend, -48.0f, 48.0f},
      {"slide", &voice.slide, 0.0f, 10.0f},
      {"vibrato", &voice.vibratoRate, 0.0f, 30.0f},
      {"depth", &voice.vibratoDepth, 0.0f, 12.0f},
      {"lowpass", &voice.lowpass, 20.0f, 20000.0f},
      {"lowpass_to", &voice.lowpassTo, 20.0f, 20000.0f},
      {"gate", &voice.gate, 0.05f, 1.0f},
      {"freq", &tone.frequency, 20.0f, 20000.0f},
      {"to", &tone.to, 20.0f, 20000.0f},
      {"start", &tone.start, 0.0f, static_cast<float>(kLongestSound)},
      {"length", &tone.length, 0.001f, static_cast<float>(kLongestSound)},
  };
  std::string problem;
  if (!ApplyKeys(p_words, keys, "wave, seed", other, problem)) return Fail(problem);
  if (!hasWave) return Fail("a voice needs a wave (sine, square, saw, triangle or noise)");
  // Here and below a value above zero counts as given. That works for lowpass, lowpass_to, freq
  // and to because their smallest allowed value is 20.
  if (voice.lowpassTo > 0.0f && voice.lowpass <= 0.0f) return Fail("lowpass_to needs a lowpass to start from");
  // Both set the same thing: FinishTone turns to into a bend and would overwrite the one given.
  if (tone.to > 0.0f && voice.bend != 0.0f) return Fail("give either to or bend, not both");
  if (_recipe.music && tone.start > 0.0f) return Fail("music places its notes with rests, not start");
  // The two lists must stay the same length and order, since Finish pairs them by index.
  _recipe.voices.push_back(std::move(voice));
  _tones.push_back(tone);
  return true;
}

bool RecipeParser::ParseNotes(const std::vector<std::string_view>& p_words) {
  if (_recipe.voices.empty()) return Fail("notes come after the voice that plays them");
  const Tone& tone = _tones.back();
  // start is not refused here: in a sound it delays the whole run of notes, as AddNote adds it to
  // each start.
  if (tone.frequency > 0.0f || tone.to > 0.0f || tone.length > 0.0f)
    return Fail(fmt::format("the voice of line {} plays one tone (freq, to, length): it can't also play notes",
                            _recipe.voices.back().line));
  // One past the last note word. In "notes C5:8 E5:8 *4" it drops from 4 to 3, and the two notes
  // are added four times, giving eight.
  size_t last = p_words.size();
  int repeats = 1;
  if (last > 1 && p_words.back().front() == '*') {
    if (!ParseWhole(p_words.back().substr(1), repeats) || repeats < 1 || repeats > 64)
      return Fail(fmt::format("\"{}\" is not a repeat from *1 to *64", p_words.back()));
    --last;
  }
  // Also catches a line holding nothing but a repeat.
  if (last == 1) return Fail("a notes line needs notes, as in C5:8 E5:8 G5:4");
  for (int round = 0; round < repeats; ++round)
    for (size_t i = 1; i < last; ++i)
      if (!AddNote(p_words[i])) return false;
  // Tells FinishTone that this voice needs no single tone. A line made of rests alone counts too,
  // and a further notes line carries on from the beats reached.
  _tones.back().hasNotes = true;
  return true;
}

bool RecipeParser::AddNote(std::string_view p_word) {
  const size_t colon = p_word.find(':');
  if (colon == std::string_view::npos) return Fail(fmt::format("note \"{}\" needs a length, as in C5:8", p_word));
  const std::optional<double> beats = ParseBeats(p_word.substr(colon + 1));
  if (!beats) return Fail(fmt::format("\"{}\" has no length of 1, 2, 4, 8, 16 or 32 (with . or t)", p_word));
  const std::string_view pitch = p_word.substr(0, colon);
  Tone& tone = _tones.back();
  RecipeVoice& voice = _recipe.voices.back();
  const double secondsPerBeat = 60.0 / _recipe.tempo;
  // Uses the beats before this note: at tempo 120 the G5 of "C5:8 E5:8 G5:4" starts after one
  // beat, at 0.5 s.
  const double start = tone.start + tone.beats * secondsPerBeat;
  // Advances before the test for a rest, so a rest takes up its time without adding a note.
  tone.beats += *beats;
  if (pitch == "r") return true;
  const int letter = pitch.empty() ? -1 : LetterSemitone(pitch.front());
  size_t at = 1;
  int accidental = 0;
  // Moves past the sign only when there is one, so the octave is read from the right place: 2 in
  // "Bb3", 1 in "C4".
  if (at < pitch.size() && (pitch[at] == '#' || pitch[at] == 'b')) accidental = pitch[at++] == '#' ? 1 : -1;
  int octave = 0;
  // The octave must be all that remains and lie within 0 to 9, so "C", "C10" and "C4x" are
  // refused.
  if (letter < 0 || !ParseWhole(pitch.substr(at), octave) || octave < 0 || octave > 9)
    return Fail(fmt::format("\"{}\" is not a note (C4, F#5, Bb3 ... or r for a rest)", pitch));
  // C4 becomes 60 and F#5 becomes 6 * 12 + 5 + 1 = 78.
  const int midi = (octave + 1) * 12 + letter + accidental;
  NoteEvent note;
  note.start = start;
  // gate shortens only the sounding part, not the step to the next note: an eighth at tempo 120
  // with gate 0.5 holds 0.125 s of its 0.25 s.
  note.hold = *beats * secondsPerBeat * voice.gate;
  // Equal temperament around A4, number 69, at 440 Hz: 78 is nine semitones higher, about 740 Hz.
  note.frequency = static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
  voice.notes.push_back(note);
  return true;
}

bool RecipeParser::Finish() {
  if (!_hasHeader) return Fail("the recipe is empty: it starts with a \"sound\" or \"music\" line");
  if (_recipe.voices.empty()) return Fail("the recipe has no voice");
  double beats = 0.0;
  for (size_t i = 0; i < _recipe.voices.size(); ++i) {
    if (!FinishTone(_recipe.voices[i], _tones[i])) return false;
    // The voice with the most beats, rests included, decides how many bars are needed.
    beats = std::max(beats, _tones[i].beats);
  }
  if (!_recipe.music) return CheckSoundLength();
  const double secondsPerBeat = 60.0 / _recipe.tempo;
  // Sums of triplets can land a hair above a whole bar, and the small amount taken off keeps ceil
  // from adding an empty one.
  const int needed = static_cast<int>(std::ceil(beats / _recipe.beatsPerBar - 1e-9));
  if (_hasBars && needed > _bars)
    return FailAt(_headerLine, fmt::format("the notes run {} bars, more than bars={}", needed, _bars));
  // A given bars may be more than the notes need; the music then keeps that full length.
  const int bars = _hasBars ? _bars : std::max(needed, 1);
  // 8 bars of 4 beats at tempo 120 make 32 x 0.5 = 16 s.
  _recipe.length = bars * _recipe.beatsPerBar * secondsPerBeat;
  if (_recipe.length > kLongestMusic)
    return FailAt(_headerLine, fmt::format("the music runs {:.0f} s, more than {:.0f}", _recipe.length, kLongestMusic));
  return true;
}

bool RecipeParser::FinishTone(RecipeVoice& p_voice, const Tone& p_tone) {
  // AddNote has already stored this voice's notes, so there is no single tone to add.
  if (p_tone.hasNotes) return true;
  if (_recipe.music) return FailAt(p_voice.line, "a voice in music needs notes");
  if (p_tone.length <= 0.0f) return FailAt(p_voice.line, "the voice needs a length (seconds) or notes");
  // Noise alone may go without a freq; its note then carries a frequency of 0.
  if (p_tone.frequency <= 0.0f && p_voice.wave != Waveform::Noise)
    return FailAt(p_voice.line, "the voice needs a freq (Hz)");
  if (p_tone.to > 0.0f) {
    if (p_tone.frequency <= 0.0f) return FailAt(p_voice.line, "to needs a freq to slide from");
    // Turns the target frequency into semitones from the start: 440 to 880 gives 12, and 880 to
    // 220 gives -24.
    p_voice.bend = static_cast<float>(12.0 * std::log2(p_tone.to / p_tone.frequency));
  }
  NoteEvent note;
  note.start = p_tone.start;
  note.hold = p_tone.length;
  note.frequency = std::max(p_tone.frequency, 0.0f);
  p_voice.notes.push_back(note);
  return true;
}

bool RecipeParser::CheckSoundLength() {
  // The release counts towards the limit: a start of 28 s, a length of 1.5 and a release of 1 make
  // 30.5 s and are refused.
  for (const RecipeVoice& voice : _recipe.voices)
    for (const NoteEvent& note : voice.notes)
      if (note.start + note.hold + voice.envelope.release > kLongestSound)
        return FailAt(voice.line, fmt::format("the voice sounds past {:.0f} s", kLongestSound));
  return true;
}

// For errors in the line being read; checks made after the last line use FailAt when they know a
// better one.
bool RecipeParser::Fail(const std::string& p_message) { return FailAt(_line, p_message); }

// Returns false in every case, so a parser can store the message and stop in one return statement.
// The text reads like "name:3: message".
bool RecipeParser::FailAt(int p_line, const std::string& p_message) {
  _error = fmt::format("{}:{}: {}", _recipe.name, p_line, p_message);
  return false;
}

}  // namespace sky
