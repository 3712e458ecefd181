#include "tools/synth/Synth.h"

#include <algorithm>
#include <cmath>

namespace sky {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Shortest edges an envelope gets, so no note starts or ends with a click.
constexpr double kShortestAttack = 0.001;
constexpr double kShortestRelease = 0.003;
// Below this share of the peak (-60 dB) a sound's tail is no longer heard: echo repeats are not
// rendered past it and a sound's clip ends where its tail sinks under it for good.
constexpr double kSilence = 0.001;
// A trimmed tail fades over this long, so the cut makes no click.
constexpr double kTrimFade = 0.005;

// Smooths the jump of a square or saw wave at phase 0 so high notes don't alias into hiss.
double PolyBlep(double p_phase, double p_step) {
  if (p_phase < p_step) {
    const double x = p_phase / p_step;
    return x + x - x * x - 1.0;
  }
  if (p_phase > 1.0 - p_step) {
    const double x = (p_phase - 1.0) / p_step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

class Oscillator {
 public:
  Oscillator(Waveform p_wave, double p_duty, uint32_t p_seed)
      : _wave(p_wave), _duty(p_duty), _random(p_seed * 2654435761u + 1u) {
    _held = NextNoise();
  }

  /// The next sample at p_step cycles per sample.
  double Next(double p_step) {
    const double value = Value(std::min(p_step, 0.5));
    _phase += p_step;
    if (_phase >= 1.0) {
      _phase -= std::floor(_phase);
      if (_wave == Waveform::Noise) _held = NextNoise();
    }
    return value;
  }

 private:
  double Value(double p_step) {
    switch (_wave) {
      case Waveform::Sine: return std::sin(kTwoPi * _phase);
      case Waveform::Triangle: return 1.0 - 4.0 * std::abs(_phase - 0.5);
      case Waveform::Saw: return 2.0 * _phase - 1.0 - PolyBlep(_phase, p_step);
      case Waveform::Square: {
        const double fall = std::fmod(_phase + 1.0 - _duty, 1.0);
        const double square = (_phase < _duty ? 1.0 : -1.0) + PolyBlep(_phase, p_step) - PolyBlep(fall, p_step);
        return square - (2.0 * _duty - 1.0);  // a narrow pulse would otherwise sit off centre
      }
      case Waveform::Noise: return _held;
    }
    return 0.0;
  }

  double NextNoise() {
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return static_cast<double>(_random) / 2147483648.0 - 1.0;
  }

  Waveform _wave;
  double _duty;
  double _phase = 0.0;
  uint32_t _random;
  double _held = 0.0;
};

/// The level of an attack-decay-sustain-release envelope p_time into a note held p_hold seconds.
double EnvelopeLevel(const Envelope& p_envelope, double p_time, double p_hold) {
  const double attack = std::max<double>(p_envelope.attack, kShortestAttack);
  const double release = std::max<double>(p_envelope.release, kShortestRelease);
  auto held = [&](double p_t) {
    if (p_t < attack) return p_t / attack;
    const double intoDecay = p_t - attack;
    if (intoDecay < p_envelope.decay) {
      const double left = 1.0 - intoDecay / p_envelope.decay;
      return p_envelope.sustain + (1.0 - p_envelope.sustain) * left * left;
    }
    return static_cast<double>(p_envelope.sustain);
  };
  if (p_time < p_hold) return held(p_time);
  const double left = 1.0 - std::min((p_time - p_hold) / release, 1.0);
  return held(p_hold) * left * left;
}

double NoteEnd(const RecipeVoice& p_voice, const NoteEvent& p_note) {
  return p_note.start + p_note.hold + std::max<double>(p_voice.envelope.release, kShortestRelease);
}

}  // namespace

std::vector<float> Synth::Render(const SoundRecipe& p_recipe, std::string* p_error, int p_rate) {
  double end = p_recipe.music ? p_recipe.length : 0.0;
  for (const RecipeVoice& voice : p_recipe.voices)
    for (const NoteEvent& note : voice.notes) end = std::max(end, NoteEnd(voice, note));
  std::vector<float> mix(static_cast<size_t>(std::ceil((end + EchoTail(p_recipe)) * p_rate)), 0.0f);
  uint32_t seed = 0;
  for (const RecipeVoice& voice : p_recipe.voices)
    for (const NoteEvent& note : voice.notes) RenderNote(voice, note, voice.seed * 7919u + ++seed, p_rate, mix);
  AddEcho(p_recipe, p_rate, mix);
  if (p_recipe.music) {
    const size_t loop = static_cast<size_t>(std::llround(p_recipe.length * p_rate));
    for (size_t i = loop; i < mix.size(); ++i) mix[i % loop] += mix[i];
    mix.resize(loop);
  }
  const float peak = Peak(mix);
  if (peak <= 0.0f) {
    if (p_error) *p_error = p_recipe.name + ": the recipe makes no sound";
    return {};
  }
  const float scale = p_recipe.peak / peak;
  for (float& sample : mix) sample *= scale;
  if (!p_recipe.music) TrimTail(p_recipe.peak, p_rate, mix);
  return mix;
}

void Synth::TrimTail(float p_peak, int p_rate, std::vector<float>& p_samples) {
  const float floor = static_cast<float>(kSilence) * p_peak;
  size_t end = p_samples.size();
  while (end > 0 && std::abs(p_samples[end - 1]) < floor) --end;
  const size_t fade = std::min(end, static_cast<size_t>(kTrimFade * p_rate));
  end = std::min(p_samples.size(), end + fade);  // the fade sits just past the last heard sample
  p_samples.resize(end);
  for (size_t i = 0; i < fade && i < end; ++i)
    p_samples[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

float Synth::Peak(const std::vector<float>& p_samples) {
  float peak = 0.0f;
  for (float sample : p_samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Synth::RenderNote(const RecipeVoice& p_voice, const NoteEvent& p_note, uint32_t p_seed, int p_rate,
                       std::vector<float>& p_mix) {
  const size_t first = static_cast<size_t>(std::llround(p_note.start * p_rate));
  const size_t count = static_cast<size_t>(std::ceil((NoteEnd(p_voice, p_note) - p_note.start) * p_rate));
  const double slide = p_voice.slide < 0.0f ? p_note.hold : p_voice.slide;
  const double duration = static_cast<double>(count) / p_rate;
  // White noise changes every sample; noise with a pitch holds each value for one cycle.
  const double baseStep = p_note.frequency > 0.0f ? p_note.frequency / p_rate : 1.0;
  Oscillator oscillator(p_voice.wave, p_voice.duty, p_seed);
  double smoothed = 0.0;
  double filtered = 0.0;
  for (size_t i = 0; i < count && first + i < p_mix.size(); ++i) {
    const double t = static_cast<double>(i) / p_rate;
    double semitones = slide > 0.0 ? p_voice.bend * std::min(t / slide, 1.0) : p_voice.bend;
    if (p_voice.vibratoRate > 0.0f) semitones += p_voice.vibratoDepth * std::sin(kTwoPi * p_voice.vibratoRate * t);
    double value = oscillator.Next(baseStep * std::exp2(semitones / 12.0));
    if (p_voice.lowpass > 0.0f) {
      const double to = p_voice.lowpassTo > 0.0f ? p_voice.lowpassTo : p_voice.lowpass;
      const double cutoff = p_voice.lowpass * std::pow(to / p_voice.lowpass, t / duration);
      // Two one-pole stages: a 12 dB/octave slope takes the fizz off noise and narrow pulses.
      const double pull = 1.0 - std::exp(-kTwoPi * cutoff / p_rate);
      smoothed += pull * (value - smoothed);
      filtered += pull * (smoothed - filtered);
      value = filtered;
    }
    p_mix[first + i] += static_cast<float>(value * EnvelopeLevel(p_voice.envelope, t, p_note.hold) * p_voice.gain);
  }
}

void Synth::AddEcho(const SoundRecipe& p_recipe, int p_rate, std::vector<float>& p_mix) {
  const size_t delay = static_cast<size_t>(std::llround(p_recipe.echoDelay * p_rate));
  if (delay == 0 || p_recipe.echoMix <= 0.0f) return;
  // wet[n] = dry[n - delay] + feedback * wet[n - delay]: each repeat quieter than the last.
  std::vector<float> wet(p_mix.size(), 0.0f);
  for (size_t i = delay; i < p_mix.size(); ++i) wet[i] = p_mix[i - delay] + p_recipe.echoFeedback * wet[i - delay];
  for (size_t i = 0; i < p_mix.size(); ++i) p_mix[i] += p_recipe.echoMix * wet[i];
}

double Synth::EchoTail(const SoundRecipe& p_recipe) {
  if (p_recipe.echoDelay <= 0.0f || p_recipe.echoMix <= 0.0f) return 0.0;
  if (p_recipe.echoFeedback <= 0.0f) return p_recipe.echoDelay;
  const double repeats = std::ceil(std::log(kSilence / p_recipe.echoMix) / std::log(p_recipe.echoFeedback));
  return p_recipe.echoDelay * std::clamp(repeats + 1.0, 1.0, 40.0);
}

}  // namespace sky
