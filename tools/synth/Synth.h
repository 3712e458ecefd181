#pragma once
// Turns a recipe into sound: each note of each voice rendered from its wave, pitch slide,
// vibrato, filter and envelope, mixed, echoed, and scaled to the recipe's peak. Music is folded
// so what rings past the loop's end sounds at its start, and the loop joins without a seam.
#include <string>
#include <vector>

#include "tools/synth/SoundRecipe.h"

namespace sky {

class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  /// Mono samples in [-1, 1]; empty with p_error set when the recipe makes no sound.
  static std::vector<float> Render(const SoundRecipe& p_recipe, std::string* p_error = nullptr,
                                   int p_rate = kSampleRate);
  /// The largest absolute sample.
  static float Peak(const std::vector<float>& p_samples);

 private:
  static void RenderNote(const RecipeVoice& p_voice, const NoteEvent& p_note, uint32_t p_seed, int p_rate,
                         std::vector<float>& p_mix);
  static void AddEcho(const SoundRecipe& p_recipe, int p_rate, std::vector<float>& p_mix);
  /// Cuts the inaudible end off a sound (so its clip is only as long as it is heard).
  static void TrimTail(float p_peak, int p_rate, std::vector<float>& p_samples);
  /// Seconds the echo rings on after the dry sound ends.
  static double EchoTail(const SoundRecipe& p_recipe);
};

}  // namespace sky
