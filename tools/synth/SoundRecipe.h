#pragma once
// A sound or a piece of music as its recipe describes it: voices of simple waves shaped by
// envelopes, each playing one tone or a line of notes, mixed and brought to a peak level.
#include <cstdint>
#include <string>
#include <vector>

namespace sky {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

struct Envelope {
  float attack = 0.005f;  // seconds from silence to full
  float decay = 0.05f;    // seconds from full down to the sustain level
  float sustain = 0.7f;   // level held while the note is held, 0 to 1
  float release = 0.05f;  // seconds to silence once the note lets go
};

/// One tone: when it starts, how long it is held (the release follows), at what pitch.
struct NoteEvent {
  double start = 0.0;
  double hold = 0.0;
  float frequency = 0.0f;  // Hz; for noise the rate its value changes at (0: every sample)
};

struct RecipeVoice {
  int line = 0;  // where the recipe declares it, for messages
  Waveform wave = Waveform::Sine;
  float gain = 0.5f;
  float duty = 0.5f;  // share of a square wave's cycle spent high
  Envelope envelope;
  float bend = 0.0f;          // semitones the pitch moves over the slide time
  float slide = -1.0f;        // seconds; negative: over the whole held note
  float vibratoRate = 0.0f;   // Hz
  float vibratoDepth = 0.0f;  // semitones
  float lowpass = 0.0f;       // cutoff in Hz at the note's start, 0: no filter
  float lowpassTo = 0.0f;     // cutoff at the note's end
  float gate = 0.9f;          // share of a score note that is held
  uint32_t seed = 1;          // for noise, so every build sounds the same
  std::vector<NoteEvent> notes;
};

struct SoundRecipe {
  std::string name;
  bool music = false;    // music loops: its length is whole bars and tails wrap to the start
  float tempo = 120.0f;  // beats per minute, for notes
  int beatsPerBar = 4;
  double length = 0.0;     // music: the loop's seconds; sounds end when their last voice does
  float peak = 0.8f;       // the loudest sample after mixing
  float echoDelay = 0.0f;  // seconds; 0: no echo
  float echoFeedback = 0.0f;
  float echoMix = 0.3f;
  std::vector<RecipeVoice> voices;
};

}  // namespace sky
